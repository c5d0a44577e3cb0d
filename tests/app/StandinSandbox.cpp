/*
 * Prepares a sandbox with the release folder's terminal program and script, one host in the
 * terminal's settings and the service directory in the environment; its destructor reads the
 * terminal's log if the test failed.
 */
#include "app/StandinSandbox.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "common/Path.h"
#include "common/TextFile.h"
#include "platform/ProgramFiles.h"
#include "settings/SettingsFile.h"
#include "terminal/HostEntry.h"

namespace testsupport {

using common::JoinPath;

StandinSandbox::StandinSandbox() {
    std::string terminal = JoinPath(terminalDir(), std::string(platform::kTerminalFileName));
    std::filesystem::copy_file(JoinPath(QUILLBAY_RELEASE_DIR, std::string(platform::kTerminalFileName)), terminal,
                               std::filesystem::copy_options::overwrite_existing);
    common::CopyFile(JoinPath(QUILLBAY_RELEASE_DIR, "quilbay1.scr"), JoinPath(terminalDir(), "quilbay.scr"));
    writeTerminalIni("[HostList]\r\nHOME=1\r\n");
    settings::LoadSettings(app);
    terminal::WriteHostEntry(app);
    ::setenv("QUILLBAY_SERVICE_DIR", JoinPath(root(), "service").c_str(), 1);
}

// This body runs before the AppSandbox destructor, so the base fixture and its paths are still
// usable when the log is read.
StandinSandbox::~StandinSandbox() {
    if (::testing::Test::HasFailure()) std::cerr << readFile(JoinPath(terminalDir(), "standin.log"));
    ::unsetenv("QUILLBAY_SERVICE_DIR");
}

}  // namespace testsupport
