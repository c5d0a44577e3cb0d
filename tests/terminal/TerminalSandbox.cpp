/*
 * Builds an App on a scripted host, points its settings at the sandbox's folders and writes the
 * terminal's files for the tests. The constructor makes the script folder but no hideterm.ini, so
 * a test has to call writeIni before anything reads that file.
 */
#include "TerminalSandbox.h"

#include <filesystem>

#include "common/Cp932.h"
#include "common/Path.h"
#include "settings/Settings.h"

namespace terminaltest {

using common::JoinPath;

// The class declares host before app, so host exists by the time app is built on it.
TerminalSandbox::TerminalSandbox() : app(host, systemDir()) {
    settings::Settings& s = app.settings;
    useSandboxFolders(s);
    std::filesystem::create_directories(scriptDir());
    app.open.fileEarlierConnection = [](context::App&) { return true; };  // no earlier connection here
}

std::string TerminalSandbox::iniPath() const { return JoinPath(systemDir(), "hideterm.ini"); }
std::string TerminalSandbox::scriptDir() const { return JoinPath(terminalDir(), "script"); }

std::vector<std::string> TerminalSandbox::environmentLines() const {
    return {"[Environment]",
            "ExeDir=" + terminalDir(),
            "LogPath=" + logDir(),
            "UploadPath=" + uploadDir(),
            "DownloadPath=" + downloadDir(),
            "ScriptPath=" + scriptDir() + "/"};
}

// No lines give an empty file; the last line gets its CR LF like the others.
std::string TerminalSandbox::FileBytes(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return common::EncodeCp932(text);
}

void TerminalSandbox::writeIni(const std::vector<std::string>& lines) { writeFile(iniPath(), FileBytes(lines)); }

}  // namespace terminaltest
