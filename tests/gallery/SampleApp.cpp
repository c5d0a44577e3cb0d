/*
 * Builds the one App that the gallery's sample windows share, over a folder tree written to disk
 * on first use. SampleApp asks SampleRoot for the root folder, makes the App on it and then runs
 * Install, which sets the folder settings and fills the folders with files. Function-local statics
 * hold the root, the host and the App, so later calls return the same objects. The root is either
 * a folder named by the environment or one from ProcessFolder, which keeps a list of its folders
 * for removal at exit.
 */
#include "SampleApp.h"

#include <cstdlib>
#include <filesystem>
#include <random>
#include <system_error>
#include <vector>

#include "common/Path.h"
#include "common/TextFile.h"
#include "settings/Settings.h"
#include "ui/ScriptedHost.h"

namespace gallery {

namespace {

// Leaves an existing folder as it is, so a named root can be used again. A folder that cannot be
// made throws, since no error_code is passed.
std::string MakeFolder(const std::string& parent, const char* name) {
    const std::string folder = common::JoinPath(parent, name);
    std::filesystem::create_directories(folder);
    return folder;
}

// The order matters: hidetermdir must be set before LOG, UPLOAD and DOWNLOAD are made under it,
// and logdir before the capture is copied there.
void Install(context::App& app, const std::string& root) {
    settings::Settings& s = app.settings;
    s.tovdir = MakeFolder(root, "TOV");
    s.hidetermdir = MakeFolder(root, "HIDETERM");
    s.logdir = MakeFolder(s.hidetermdir, "LOG");
    s.uploaddir = MakeFolder(s.hidetermdir, "UPLOAD");
    s.downloaddir = MakeFolder(s.hidetermdir, "DOWNLOAD");
    s.userid = "QLB12345";
    settings::ResetLogEnvironmentDefaults(s);
    s.fonttype = "system";  // as loading any settings file leaves it
    for (const char* file : {"tellist.txt", "frmlist.txt"}) {
        common::CopyFile(common::JoinPath(QUILLBAY_RELEASE_DIR, file), app.dataPath(file));
    }
    // A patrol's capture of three forums, and an outbox with posts and mail waiting.
    common::CopyFile(std::string(QUILLBAY_TEST_DATA) + "/store/split/capture.log",
                     common::JoinPath(s.logdir, "FPC.log"));
    common::WriteLines(app.dataPath("comment.dat"),
                       {R"("FPC","BASE","モデムの初期化",0,"noup","1997-04-14","base1.txt","")",
                        R"("FPC","RES","Re: 巡回の設定",12,"noup"," ","res1.txt"," ")"});
    common::WriteLines(app.dataPath("email.dat"), {R"("QLB00001","mail1.txt","打ち合わせの件","nosend","1997-04-14")"});
    // The folder values are taken from the settings made above, so the ini file and the App name
    // the same folders wherever the root lies.
    common::WriteLines(common::JoinPath(app.systemDir, "hideterm.ini"),
                       {"[Environment]", "ExeDir=" + s.hidetermdir, "LogPath=" + s.logdir, "UploadPath=" + s.uploaddir,
                        "DownloadPath=" + s.downloaddir, "ScriptPath=" + s.hidetermdir, "[HostList]", "TOVASCII=1", "",
                        "[_NewHost]", "TOVASCII=1", "", "[TOVASCII]", "Baudrate=19200", "DialNo=0334510101",
                        "DialNo2=0334510102", "ScriptFile=QUILBAY.SCR"});
}

// The folders made by ProcessFolder, removed at the end of the process.
struct ProcessFolders {
    std::vector<std::string> paths;
    ~ProcessFolders() {
        // With an error_code, remove_all reports a failure instead of throwing. An exception
        // leaving this destructor would terminate the process while it exits.
        std::error_code ec;
        for (const std::string& path : paths) std::filesystem::remove_all(path, ec);
    }
};

}  // namespace

std::string ProcessFolder(const std::string& name) {
    static ProcessFolders folders;
    // The random number at the end keeps two processes that ask for the same name at the same time
    // in different folders.
    const std::string path = std::string(QUILLBAY_BUILD_DIR) + "/screenshots/" + name + "-" +
                             std::to_string(std::random_device{}());
    std::filesystem::create_directories(path);
    folders.paths.push_back(path);
    return path;
}

const std::string& SampleRoot() {
    static const std::string root = [] {
        const char* named = std::getenv("QUILLBAY_SAMPLE_ROOT");
        // An empty variable counts as unset. A folder named by the variable never enters the list
        // in ProcessFolder, so it stays after the process ends.
        return named && *named ? std::string(named) : ProcessFolder("sample-installation");
    }();
    return root;
}

context::App& SampleApp() {
    const std::string& root = SampleRoot();
    // Statics are destroyed in reverse order of construction, so the App goes before the host it
    // was given, and the folders from ProcessFolder are removed after both.
    static ui::ScriptedHost host;
    // The clock stands at 15 April 1997, so dates shown in the windows do not change with the day
    // of the run.
    static context::App app(host, MakeFolder(root, "WINDOWS"), common::Clock::Fixed({{1997, 4, 15}}));
    // Install returns nothing, so the comma expression supplies the value that lets a static run
    // it once. If Install throws, the static stays unset and the next call tries again.
    [[maybe_unused]] static const bool installed = (Install(app, root), true);
    return app;
}

}  // namespace gallery
