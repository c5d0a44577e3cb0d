#pragma once
// forum.sch in the program directory: the days of each monthly forum, one
// plain-text line per forum:
//   FPC,パソコン通信,1,0,0,...   forum ID, forum name, then day 1 to 31, "1" patrolled
// The day marks are the last 31 fields, so a name holding a comma still reads.
#include <optional>
#include <string_view>

#include "context/App.h"
#include "patrol/Schedule.h"

namespace patrol {

inline constexpr const char* kMonthDaysFile = "forum.sch";

// The days of the forum's first line; nothing when the file or the line is missing.
std::optional<MonthDays> ReadMonthDays(const context::App& app, std::string_view forumId);
// Replaces the forum's lines by one with these days, at the end of the file.
void WriteMonthDays(context::App& app, std::string_view forumId, std::string_view forumName, const MonthDays& days);

}  // namespace patrol
