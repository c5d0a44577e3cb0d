/*
 * Lists the registered forums with their schedules as stored, without working out a date itself.
 */
#include "patrol/ScheduleCommand.h"

#include <ostream>

#include "patrol/Schedule.h"
#include "store/ForumRegistry.h"

namespace patrol {

int RunSchedule(settings::App& app, const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) {
        err << "schedule takes no arguments\n";
        return 2;
    }
    for (const store::ForumRecord& forum : store::ReadForums(app)) {
        // Only the kind and the sign are needed here, so the days of a monthly forum are not
        // filled in.
        const Schedule schedule = ScheduleOfValue(forum.schedule);
        const char* reading = schedule.kind == ScheduleKind::None ? "-" : schedule.twoStep ? "2-step" : "1-step";
        out << forum.id << '\t' << KindName(schedule.kind) << '\t' << reading << '\t' << forum.nextPatrol << '\n';
    }
    return 0;
}

}  // namespace patrol
