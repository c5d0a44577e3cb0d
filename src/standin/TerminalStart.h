#pragma once
// The stand-in terminal program as started:
//   hideterm "tovascii"   run the host's patrol script against the simulated service
//   hideterm              a session with the simulated service: on this terminal
//                         when started from one, else in a window of its own
#include <functional>
#include <string>
#include <vector>

#include "common/Clock.h"

namespace standin {

// Opens the session window on the service's state; returns the exit status.
using SessionWindowStart = std::function<int(const std::string& serviceDir, const common::Clock& clock)>;

// `args` are the arguments after the program's name; returns the exit status.
int RunTerminalProgram(const std::vector<std::string>& args, const SessionWindowStart& window);

}  // namespace standin
