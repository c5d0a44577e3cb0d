#pragma once
// The patrol dates of the registered forums: the next date moved on after a
// patrol, and the unread date of a forum's first patrol.
#include <optional>
#include <string_view>

#include "common/Clock.h"
#include "context/App.h"
#include "patrol/Schedule.h"
#include "store/ForumRegistry.h"

namespace patrol {

// The forum's schedule, with the days of forum.sch for a monthly one. A
// monthly forum without a line there has no day marked.
Schedule ScheduleOfForum(const context::App& app, const store::ForumRecord& forum);

// After the forum's capture was filed: field 4 becomes today and field 5 the
// next patrol date (NextPatrolDate, once a day when junkaionce= is 1). A forum
// that is not registered gets the registry's message, and the answer is false.
bool MoveNextPatrolDate(context::App& app, std::string_view forumId);

// What the schedule window stores for a forum: its days in forum.sch when
// monthly, then its record with the schedule value and, as next patrol date,
// the first day from today on that the schedule patrols ("none" when not
// patrolled). False, and nothing stored, when a patrolled schedule has no such
// day (a week or month without a day chosen).
bool StoreSchedule(context::App& app, store::ForumRecord& forum, const Schedule& schedule);

// With junkaiedit= 1, a forum never patrolled before (field 4 "none") is read
// from one month before today instead of from its first note, so that a new
// forum does not bring its whole past home; nothing otherwise. The member's
// own unread date, when given, takes precedence over this one.
std::optional<common::Date> FirstPatrolUnreadDate(const context::App& app, const store::ForumRecord& forum);

}  // namespace patrol
