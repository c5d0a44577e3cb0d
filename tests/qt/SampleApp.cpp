/*
 * Builds an installation in the build folder and hands out one settings::App for it. The first
 * SampleApp() call creates the folders, fills in the settings, copies the two list files and
 * writes hideterm.ini; later calls return the same object, so changes to it are seen by every
 * user.
 */
#include "SampleApp.h"

#include <filesystem>

#include "common/Path.h"
#include "common/TextFile.h"
#include "ui/ScriptedHost.h"

namespace qttest {

namespace {

std::string MakeFolder(const std::string& parent, const char* name) {
    const std::string folder = common::JoinPath(parent, name);
    std::filesystem::create_directories(folder);
    return folder;
}

void Install(settings::App& app, const std::string& root) {
    settings::Settings& s = app.settings;
    // The hideterm folder comes before the three made inside it.
    s.tovdir = MakeFolder(root, "tov");
    s.hidetermdir = MakeFolder(root, "hideterm");
    s.logdir = MakeFolder(s.hidetermdir, "log");
    s.uploaddir = MakeFolder(s.hidetermdir, "upload");
    s.downloaddir = MakeFolder(s.hidetermdir, "download");
    s.userid = "QLB12345";
    for (const char* file : {"tellist.txt", "frmlist.txt"}) {
        common::CopyFile(common::JoinPath(QUILLBAY_RELEASE_DIR, file), app.dataPath(file));
    }
    // Repeats the folders set above, so both have to change together.
    common::WriteLines(common::JoinPath(app.systemDir, "hideterm.ini"),
                       {"[Environment]", "ExeDir=" + s.hidetermdir, "LogPath=" + s.logdir, "UploadPath=" + s.uploaddir,
                        "DownloadPath=" + s.downloaddir, "ScriptPath=" + s.hidetermdir, "[HostList]", "TOVASCII=1", "",
                        "[_NewHost]", "TOVASCII=1", "", "[TOVASCII]", "Baudrate=19200", "DialNo=0334510101",
                        "DialNo2=0334510102", "ScriptFile=QUILBAY.SCR"});
}

}  // namespace

settings::App& SampleApp() {
    // Order matters: app uses host, and Install needs app.
    static const std::string root = std::string(QUILLBAY_BUILD_DIR) + "/screenshots/sample-installation";
    static ui::ScriptedHost host;
    static settings::App app(host, MakeFolder(root, "windows"), common::Clock::Fixed({{1997, 4, 15}}));
    // The static's initialiser makes Install run once.
    [[maybe_unused]] static const bool installed = (Install(app, root), true);
    return app;
}

}  // namespace qttest
