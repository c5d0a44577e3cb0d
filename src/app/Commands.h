#pragma once
// The commands of the command line, run through the console host.
#include <iosfwd>
#include <string>
#include <vector>

#include "context/App.h"

namespace app {

constexpr int kUsageExit = 2;

// Runs one command with its arguments (args[0] is the command); returns the exit status.
int RunCommand(context::App& app, const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// The usage text with one line per command.
void PrintUsage(std::ostream& out);

}  // namespace app
