/*
 * Lays out a complete installation on disk for the app tests and sets up an App over a scripted
 * host. The constructor writes the program's files first, then the terminal's, and saves the
 * settings last. Tests can call the write helpers again to replace one file.
 */
#include "app/AppSandbox.h"

#include "app/InstallationFiles.h"
#include "app/Startup.h"
#include "common/Path.h"
#include "context/SettingsFile.h"
#include "platform/ProgramFiles.h"
#include "settings/Settings.h"

namespace testsupport {

using common::JoinPath;

// The header declares host before app, so host is already built when app takes it.
AppSandbox::AppSandbox() : app(host, systemDir()) {
    // Filing what an earlier connection brought registers its information too.
    app.open.fileEarlierConnection = app::ProgramOpeners().fileEarlierConnection;
    app.open.registerInformation = app::ProgramOpeners().registerInformation;
    for (const std::string& name : app::InstallationFileNames(app)) writeFile(JoinPath(programDir(), name), name);
    writeFile(JoinPath(programDir(), "quillbay.hlp"), "@topic 3000 説明\r\n");
    writeFile(JoinPath(terminalDir(), std::string(platform::kTerminalFileName)), "terminal");
    writeFile(JoinPath(terminalDir(), "quilbay.scr"), "patrol script\r\n");
    writeTerminalIni();
    writeVariables("QLB12345");
    writeSettings();
}

std::string AppSandbox::terminalIni() const { return JoinPath(systemDir(), "hideterm.ini"); }

void AppSandbox::writeTerminalIni(const std::string& extraLines) {
    // extraLines follow the last [Environment] key, so they can add keys to that section or open
    // sections of their own, as the default does with [HostList].
    writeFile(terminalIni(), "[Environment]\r\nExeDir=" + terminalDir() + "\r\nLogPath=" + logDir() +
                                 "\r\nUploadPath=" + uploadDir() + "/\r\nDownloadPath=" + downloadDir() +
                                 "\r\nScriptPath=" + terminalDir() + "\r\n" + extraLines);
}

void AppSandbox::writeVariables(const std::string& userId) {
    writeFile(JoinPath(terminalDir(), "variable.txt"), "ASCIINETID=" + userId + "\r\n");
}

void AppSandbox::writeSettings() {
    settings::Settings& s = app.settings;
    useSandboxFolders(s);
    s.userid = "qlb12345";
    settings::ResetLogEnvironmentDefaults(s);
    writeFile(app.iniPath(), "dummy\r\n");
    context::SaveSettings(app);
    // Whatever was shown up to here is dropped, so a test finds only the messages its own steps
    // cause.
    host.clearMessages();
}

}  // namespace testsupport
