#pragma once
// A forum's patrol schedule, field 3 of its forum.dat record: a signed integer
// whose magnitude is tested in this order:
//   0                 not patrolled
//   odd               every day
//   even below 256    every week, on the weekdays of bits 2 (Sunday) to 128 (Saturday)
//   256 and above     every month, on the days marked in forum.sch
// A negative value reads the forum in two steps (base notes chosen each time).
#include <array>
#include <optional>
#include <string>

#include "common/Clock.h"

namespace patrol {

enum class ScheduleKind { None, Daily, Weekly, Monthly };

// Day d of the month is days[d - 1].
using MonthDays = std::array<bool, 31>;

struct Schedule {
    ScheduleKind kind = ScheduleKind::None;
    bool twoStep = false;
    int weekdays = 0;  // bit w for weekday w, 0 Sunday ... 6 Saturday
    MonthDays days{};  // monthly only
    bool operator==(const Schedule&) const = default;
};

// The schedule of a field-3 text ("always" and other texts without digits: none);
// a monthly schedule's days come from forum.sch.
Schedule ScheduleOfValue(const std::string& value);
// The value stored for a schedule: 0, 1, the weekday bits or 256, negated for two steps.
long long ScheduleValue(const Schedule& schedule);

bool PatrolsOn(const Schedule& schedule, const common::Date& date);
// The first day from `from` on (itself included) the schedule patrols on;
// nothing when it has no such day (not patrolled, no weekday or day marked).
std::optional<common::Date> FirstPatrolDay(const Schedule& schedule, const common::Date& from);

// Field 5 after a patrol on `today`: "none" when not patrolled or when no day
// is marked (the forum waits until its schedule is set again); a daily forum
// is due again today unless it is patrolled at most once a day; weekly and
// monthly forums from tomorrow on.
std::string NextPatrolDate(const Schedule& schedule, const common::Date& today, bool oncePerDay);

// English names for the command line: "none", "daily", "weekly", "monthly".
const char* KindName(ScheduleKind kind);

}  // namespace patrol
