#include "patrol/PatrolDates.h"

#include "common/FileJournal.h"
#include "patrol/MonthDaysFile.h"
#include "settings/Settings.h"

namespace patrol {

Schedule ScheduleOfForum(const context::App& app, const store::ForumRecord& forum) {
    Schedule schedule = ScheduleOfValue(forum.schedule);
    if (schedule.kind == ScheduleKind::Monthly) schedule.days = ReadMonthDays(app, forum.id).value_or(MonthDays{});
    return schedule;
}

bool MoveNextPatrolDate(context::App& app, std::string_view forumId) {
    for (store::ForumRecord& forum : store::ReadForums(app)) {
        if (forum.id != forumId) continue;
        const common::Date today = app.clock.today();
        forum.lastPatrol = common::DateText(today);
        forum.nextPatrol = NextPatrolDate(ScheduleOfForum(app, forum), today, app.settings.junkaionce);
        return store::UpdateForum(app, forum);
    }
    // Not registered (any more): the registry reports it.
    return store::UpdateForum(app, {std::string(forumId), "", "0", "none", "none"});
}

bool StoreSchedule(context::App& app, store::ForumRecord& forum, const Schedule& schedule) {
    const bool patrolled = schedule.kind != ScheduleKind::None;
    const std::optional<common::Date> next = FirstPatrolDay(schedule, app.clock.today());
    if (patrolled && !next) return false;
    forum.schedule = std::to_string(ScheduleValue(schedule));
    // A forum that is not patrolled is never due, which "" would be.
    forum.nextPatrol = patrolled ? common::DateText(*next) : "none";
    // The days and the record together: days without their record would move the next date wrongly.
    common::AsOneTransaction(app.journalPath(), [&] {
        if (schedule.kind == ScheduleKind::Monthly) WriteMonthDays(app, forum.id, forum.title, schedule.days);
        store::UpdateForum(app, forum);
    });
    return true;
}

std::optional<common::Date> FirstPatrolUnreadDate(const context::App& app, const store::ForumRecord& forum) {
    if (!app.settings.junkaiedit || forum.lastPatrol != "none") return std::nullopt;
    return common::AddMonths(app.clock.today(), -1);
}

}  // namespace patrol
