// quillbay.ini damaged: loading it ends the program or asks, never crashes;
// settings loaded and saved load again the same.
// The program directory it names is kept inside the sandbox, since loading
// creates the data folders there.
#include "FuzzSandbox.h"
#include "common/Path.h"
#include "context/SettingsFile.h"
#include "terminal/TerminalSettings.h"
#include "ui/ScriptedHost.h"

namespace {

// The input with every tovdir line pointing at the sandbox's program directory.
std::string WithProgramDir(std::string_view bytes, const std::string& programDir) {
    std::string out;
    while (!bytes.empty()) {
        std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end == std::string_view::npos ? bytes.size() : end + 1);
        bytes.remove_prefix(line.size());
        if (line.starts_with("tovdir="))
            out += "tovdir=" + programDir + "\r\n";
        else
            out += line;
    }
    return out;
}

// The windows and steps that loading may open do nothing here; the download
// folder is taken from the terminal as the program takes it.
void OpenNothing(context::App& app) {
    app.open.communicationSettings = [](context::App&, bool) {};
    app.open.directorySettings = [](context::App&) {};
    app.open.copyInstallationFiles = [](context::App&) {};
    app.open.repairOldData = [](context::App&, const std::string&) {};
    app.open.terminalDownloadDirectory = terminal::TakeDownloadDirectory;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::Sandbox& box = fuzz::Sandbox::Get();
    box.clearProgramDir();
    fuzz::Sandbox::writeFile(common::JoinPath(box.systemDir, "hideterm.ini"),
                             "[Environment]\r\nDownloadPath=" + box.downloadDir + "/\r\n");
    ui::ScriptedHost host;
    context::App app(host, box.systemDir);
    OpenNothing(app);
    fuzz::Sandbox::writeFile(app.iniPath(), WithProgramDir(fuzz::Bytes(data, size), box.programDir));
    for (int i = 0; i < 8; ++i) host.answer(i % 2 ? ui::Answer::No : ui::Answer::Yes);
    fuzz::Run([&] {
        context::LoadSettings(app);
        context::SaveSettings(app);
        ui::ScriptedHost again;
        context::App reloaded(again, box.systemDir);
        OpenNothing(reloaded);
        context::LoadSettings(reloaded);
        if (context::FormatSettings(reloaded) != context::FormatSettings(app)) std::abort();
    });
    box.checkContained();
    return 0;
}
