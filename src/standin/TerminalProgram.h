#pragma once
// The stand-in terminal program: started with a host argument it runs the
// host's patrol script (Script.h) against the simulated service.
#include <string>
#include <string_view>

#include "common/Clock.h"
#include "standin/ServiceState.h"

namespace standin {

struct TerminalPlaces {
    std::string systemDir;   // hideterm.ini
    std::string programDir;  // variable.txt, phone.txt and the transcript standin.log
    std::string serviceDir;  // the service's state, seeded with the demo state when empty
};

// Exit statuses of a run.
inline constexpr int kRunDone = 0;
inline constexpr int kRunNotConnected = 1;  // no setup, no script or no number: tov.txt never appeared
inline constexpr int kRunRefused = 2;       // the service refused the login
inline constexpr int kRunDropped = 3;       // the line dropped (fault switch)
inline constexpr int kRunFailed = 4;        // a file could not be read or written

// QUILLBAY_SERVICE_DIR when set, else the folder "service" beside the program.
std::string ServiceDirectory(const std::string& programDir);
// The state in `dir`, seeded with the demo state when it has none yet.
ServiceState OpenService(const std::string& dir);

// `faults` is the value of QUILLBAY_STANDIN_FAULTS (may be null).
int RunHost(std::string_view host, const TerminalPlaces& places, const common::Clock& clock, const char* faults);

}  // namespace standin
