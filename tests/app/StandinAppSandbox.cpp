/*
 * Builds a sandboxed installation around the terminal program copied from the release folder, then
 * points QUILLBAY_SERVICE_DIR at a folder in the same sandbox until the fixture is destroyed.
 */
#include "app/StandinAppSandbox.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "common/Path.h"
#include "common/TextFile.h"
#include "platform/ProgramFiles.h"
#include "settings/SettingsFile.h"
#include "terminal/HostEntry.h"
#include "support/System.h"

namespace testsupport {

using common::JoinPath;

StandinAppSandbox::StandinAppSandbox() {
    std::string terminal = JoinPath(terminalDir(), std::string(platform::kTerminalFileName));
    // Without overwrite_existing, copy_file throws if a terminal file is already in place.
    std::filesystem::copy_file(JoinPath(QUILLBAY_RELEASE_DIR, std::string(platform::kTerminalFileName)), terminal,
                               std::filesystem::copy_options::overwrite_existing);
    common::CopyFile(JoinPath(QUILLBAY_RELEASE_DIR, "quilbay1.scr"), JoinPath(terminalDir(), "quilbay.scr"));
    writeTerminalIni("[HostList]\r\nHOME=1\r\n");
    settings::LoadSettings(app);
    terminal::WriteHostEntry(app);  // the service's host, as Quillbay registers it
    testsupport::SetEnvironment("QUILLBAY_SERVICE_DIR", serviceDir().c_str());
}

StandinAppSandbox::~StandinAppSandbox() { testsupport::UnsetEnvironment("QUILLBAY_SERVICE_DIR"); }

std::string StandinAppSandbox::serviceDir() const { return JoinPath(root(), "service"); }

// The destructor prints nothing, so a test or derived fixture has to call this itself, after its
// checks and while the sandbox still exists.
void StandinAppSandbox::printTranscriptOnFailure() {
    if (::testing::Test::HasFailure()) std::cerr << readFile(JoinPath(terminalDir(), "standin.log"));
}

}  // namespace testsupport
