/*
 * Sets up a terminal installation and its service below the sandbox root and runs patrols against
 * them in this process. The constructor writes the settings, copies in the host script and seeds
 * the demo state. A test then uploads instruction files, runs a patrol and reads back the captures
 * and the transcript. These steps are linked only by files on disk, so an upload has to come
 * before the patrol that should use it.
 */
#include "standin/StandinSandbox.h"

#include "common/Path.h"
#include "standin/DemoState.h"
#include "support/ServiceExamples.h"
#include "standin/TerminalProgram.h"
#include "support/System.h"

#include <cstdlib>

namespace standin {

StandinSandbox::StandinSandbox() : m_serviceDir(common::JoinPath(root(), "service")) {
    // UploadPath ends in a slash and the other paths do not, so patrols meet both forms. The
    // script is named in capitals while its file is in lower case, and it has to be found on
    // case-sensitive file systems too.
    common::WriteLines(
        common::JoinPath(systemDir(), "hideterm.ini"),
        {"[Environment]", "ExeDir=" + terminalDir(), "LogPath=" + logDir(), "UploadPath=" + uploadDir() + "/",
         "DownloadPath=" + downloadDir(), "ScriptPath=" + terminalDir(), "[HostList]", "TOVASCII=1", "", "[TOVASCII]",
         "Baudrate=19200", "DialNo=0334510101", "DialNo2=0334510102", "AutoZmodem = yes", "ScriptFile=QUILBAY.SCR"});
    common::CopyFile(common::JoinPath(QUILLBAY_RELEASE_DIR, "quilbay1.scr"),
                     common::JoinPath(terminalDir(), "quilbay.scr"));
    SeedDemoState(state());
    // Saved before it is overwritten. The optional stays empty if the variable was not set, so the
    // destructor knows whether to restore or remove it.
    if (const char* previous = std::getenv("QUILLBAY_SERVICE_DIR")) m_previousServiceDir = previous;
    testsupport::SetEnvironment("QUILLBAY_SERVICE_DIR", m_serviceDir.c_str());
}

StandinSandbox::~StandinSandbox() {
    if (m_previousServiceDir)
        testsupport::SetEnvironment("QUILLBAY_SERVICE_DIR", m_previousServiceDir->c_str());
    else
        testsupport::UnsetEnvironment("QUILLBAY_SERVICE_DIR");
}

void StandinSandbox::upload(const std::string& name, const common::Lines& lines) const {
    common::WriteLines(common::JoinPath(uploadDir(), name), lines);
}

bool StandinSandbox::uploaded(const std::string& name) const {
    return common::FileExists(common::JoinPath(uploadDir(), name));
}

int StandinSandbox::patrol(const char* faults) const {
    TerminalPlaces places{systemDir(), terminalDir(), m_serviceDir};
    return RunHost("\"tovascii\"", places, common::Clock::FromEnvironment(), faults);
}

std::string StandinSandbox::logPath(const std::string& name) const { return common::JoinPath(logDir(), name); }

std::optional<common::Lines> StandinSandbox::captured(const std::string& name) const {
    // nullopt means that there is no file; a capture that exists but is empty gives an empty list.
    if (!common::FileExists(logPath(name))) return std::nullopt;
    return common::ReadLines(logPath(name));
}

common::Lines StandinSandbox::transcript() const {
    return common::ReadLines(common::JoinPath(terminalDir(), "standin.log"));
}

std::map<std::string, common::Lines> StandinSandbox::DocumentedExamples() { return testsupport::DocumentedExamples(); }

}  // namespace standin
