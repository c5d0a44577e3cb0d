#pragma once
// The patrol's commands of the command line; args[0] is the command. The
// settings are loaded and the archiver probed by the caller.
//   archive    the monthly past-log run as at the end of a patrol: progress on
//              standard error, the count of logs handled on standard output
#include <iosfwd>
#include <string>
#include <vector>

#include "context/App.h"

namespace patrol {

// 0 when the run was not due or handled every log, 1 when it could not run or
// left logs behind, 2 with arguments.
int RunArchive(context::App& app, const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace patrol
