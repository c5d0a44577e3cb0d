#pragma once
// patrol [--forum ID ...] [--open-check] [--timeout SECONDS]: the patrol
// button without windows, for cron; --open-check asks whether sent mail was
// read. A progress line per step on standard error, what arrived on standard
// output.
#include <iosfwd>
#include <string>
#include <vector>

#include "context/App.h"

namespace app {

// 0 after a completed patrol; 1 when a named forum is not registered, nothing
// was due, the terminal could not start, the connection did not end normally
// or a capture could not be filed (what came home is filed all the same); 2 on
// a usage error. The settings are loaded by the caller.
int RunPatrol(context::App& app, const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace app
