#pragma once
// The forums and schedule commands of the command line; args[0] is the
// command, the settings are loaded by the caller.
//   forums      one line per registered forum, tab-separated: forum ID, log
//               name, title, schedule in words ("daily 1-step", "weekly
//               mon,thu 2-step", "none"), last and next patrol date
//   forums add FORUM-ID...
//               the online registration of the forum registration window:
//               one connection fetches their base-note indexes
//   schedule    one line per registered forum, tab-separated: forum ID,
//               schedule kind (none, daily, weekly, monthly), way of reading
//               (1-step, 2-step, - when not patrolled), next patrol date
//               (yyyy-mm-dd or none)
//   schedule set FORUM-ID none|daily|weekly DAYS|monthly DAYS [--two-step]
//               stores a forum's schedule as the schedule window does
#include <iosfwd>
#include <string>
#include <vector>

#include "context/App.h"

namespace patrol {

// 0; 1 when the forum is not registered or a file could not be written; 2 on a usage error.
int RunSchedule(context::App& app, const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// 0; 1 when a forum could not be registered; 2 on a usage error.
int RunForums(context::App& app, const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace patrol
