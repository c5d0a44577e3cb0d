#pragma once
// The profile command of the command line; args[0] is the command. The
// settings are loaded by the caller.
//   profile ID   the member's fetched profile as the viewer shows it, or,
//                when none is home, a request that the next patrol fetch it
#include <iosfwd>
#include <string>
#include <vector>

#include "context/App.h"

namespace profile {

// 0 when shown or requested; 2 for a missing or unusable ID.
int RunProfile(context::App& app, const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace profile
