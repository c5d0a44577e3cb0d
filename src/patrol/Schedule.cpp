/*
 * Turns the stored schedule number into a Schedule and back, and finds patrol dates by trying one
 * day after another. PatrolsOn is the test for a single day, FirstPatrolDay repeats it from a
 * given date, and NextPatrolDate starts that search on the day after a patrol.
 */
#include "patrol/Schedule.h"

#include "common/Text.h"

namespace patrol {

namespace {

constexpr unsigned long long kMonthly = 256;
// Every day marked in any month recurs within this many days (a 31st within two months).
constexpr long kSearchDays = 400;

}  // namespace

Schedule ScheduleOfValue(const std::string& value) {
    const long long number = common::NumericValue(value);
    // The magnitude without overflow, also for the smallest long long.
    const unsigned long long magnitude =
        number < 0 ? 0ULL - static_cast<unsigned long long>(number) : static_cast<unsigned long long>(number);
    Schedule schedule;
    schedule.twoStep = number < 0;
    if (magnitude == 0) {
        schedule.twoStep = false;
    } else if (magnitude % 2 == 1) {
        // Odd is tested before size, so 257 is daily and not monthly, and -3 is daily in two
        // steps.
        schedule.kind = ScheduleKind::Daily;
    } else if (magnitude < kMonthly) {
        schedule.kind = ScheduleKind::Weekly;
        // The shift makes bit w stand for weekday w: 130 becomes 65, bits 0 and 6, Sunday and
        // Saturday.
        schedule.weekdays = static_cast<int>(magnitude >> 1);
    } else {
        // The days stay unmarked here; until the caller fills them in, PatrolsOn is false for
        // every date.
        schedule.kind = ScheduleKind::Monthly;
    }
    return schedule;
}

long long ScheduleValue(const Schedule& schedule) {
    long long value = 0;
    switch (schedule.kind) {
        case ScheduleKind::None:
            return 0;
        case ScheduleKind::Daily:
            value = 1;
            break;
        case ScheduleKind::Weekly:
            // The mask keeps the value even and at most 254, so it cannot be read back as daily or
            // monthly.
            value = static_cast<long long>(schedule.weekdays & 0x7f) << 1;
            break;
        case ScheduleKind::Monthly:
            value = kMonthly;
            break;
    }
    return schedule.twoStep ? -value : value;
}

bool PatrolsOn(const Schedule& schedule, const common::Date& date) {
    switch (schedule.kind) {
        case ScheduleKind::None:
            return false;
        case ScheduleKind::Daily:
            return true;
        case ScheduleKind::Weekly:
            return (schedule.weekdays >> common::Weekday(date)) & 1;
        case ScheduleKind::Monthly:
            return schedule.days[date.day - 1];
    }
    return false;
}

std::optional<common::Date> FirstPatrolDay(const Schedule& schedule, const common::Date& from) {
    common::Date day = from;
    // A marked 31st is passed over in shorter months, not moved to their last day: from 1 April
    // the search ends on 31 May.
    for (long i = 0; i < kSearchDays; ++i, day = common::AddDays(day, 1)) {
        if (PatrolsOn(schedule, day)) return day;
    }
    return std::nullopt;
}

std::string NextPatrolDate(const Schedule& schedule, const common::Date& today, bool oncePerDay) {
    const common::Date tomorrow = common::AddDays(today, 1);
    if (schedule.kind == ScheduleKind::Daily) return common::DateText(oncePerDay ? tomorrow : today);
    // Starting tomorrow keeps a weekly forum patrolled on its Sunday from being due again the same
    // day; it gets the next Sunday.
    const std::optional<common::Date> next = FirstPatrolDay(schedule, tomorrow);
    return next ? common::DateText(*next) : "none";
}

const char* KindName(ScheduleKind kind) {
    switch (kind) {
        case ScheduleKind::None:
            return "none";
        case ScheduleKind::Daily:
            return "daily";
        case ScheduleKind::Weekly:
            return "weekly";
        case ScheduleKind::Monthly:
            return "monthly";
    }
    return "none";
}

}  // namespace patrol
