#pragma once
// The schedule command of the command line; args[0] is the command, the
// settings are loaded by the caller.
//   schedule    one line per registered forum, tab-separated: forum ID,
//               schedule kind (none, daily, weekly, monthly), way of reading
//               (1-step, 2-step, - when not patrolled), next patrol date
//               (yyyy-mm-dd or none)
#include <iosfwd>
#include <string>
#include <vector>

#include "settings/App.h"

namespace patrol {

// 0; 2 when given arguments.
int RunSchedule(settings::App& app, const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace patrol
