/*
 * Lists and changes forum registrations and patrol schedules from command-line words. RunSchedule
 * and RunForums choose between a listing and a change by args[1]. Changes check all their words
 * before they touch stored data, then report to out and return an exit code. ParseDays and
 * DaysText are counterparts: the day list that one prints can be given to the other.
 */
#include "patrol/ScheduleCommand.h"

#include <algorithm>
#include <ostream>
#include <sstream>

#include "common/Path.h"
#include "common/Text.h"
#include "patrol/PatrolDates.h"
#include "patrol/Schedule.h"
#include "store/ForumRegistry.h"
#include "store/ForumTorokuWindow.h"
#include "store/LogName.h"
#include "store/StoreCommands.h"
#include "ui/FatalError.h"

namespace patrol {

namespace {

constexpr int kRefused = 1;
constexpr int kUsageError = 2;
constexpr const char* kSetUsage =
    "usage: schedule set FORUM-ID none|daily|weekly DAYS|monthly DAYS [--two-step]\n"
    "  DAYS: weekdays (sun,mon,tue,wed,thu,fri,sat) or days of the month (1-31), comma-separated\n";
// The position is the weekday number and also its bit in Schedule::weekdays, so the order from
// Sunday must stay.
const char* const kWeekdayNames[] = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};

const char* Reading(const Schedule& schedule) {
    // The kind is tested first, so a forum that is not patrolled shows "-" whatever twoStep holds.
    return schedule.kind == ScheduleKind::None ? "-" : schedule.twoStep ? "2-step" : "1-step";
}

// The days of a weekly or monthly schedule as `schedule set` takes them.
std::string DaysText(const Schedule& schedule) {
    std::string text;
    // The comma goes in front of every day but the first, so the list has none at either end.
    const auto add = [&text](const std::string& day) { text += (text.empty() ? "" : ",") + day; };
    if (schedule.kind == ScheduleKind::Weekly) {
        for (int day = 0; day < 7; ++day)
            if ((schedule.weekdays >> day) & 1) add(kWeekdayNames[day]);
    } else if (schedule.kind == ScheduleKind::Monthly) {
        for (int day = 1; day <= 31; ++day)
            if (schedule.days[day - 1]) add(std::to_string(day));
    }
    return text;
}

// "none", "daily 1-step", "weekly mon,thu 2-step", "monthly 1,15 1-step".
std::string ScheduleWords(const Schedule& schedule) {
    if (schedule.kind == ScheduleKind::None) return KindName(schedule.kind);
    // Empty for a daily schedule, and for a weekly or monthly one with no day marked; the words
    // then go straight from the kind to the way of reading.
    const std::string days = DaysText(schedule);
    return std::string(KindName(schedule.kind)) + (days.empty() ? "" : " " + days) + " " + Reading(schedule);
}

// The days of a comma-separated list; false on a word that is no day, and without a day.
bool ParseDays(const std::string& list, Schedule& schedule) {
    std::istringstream words(list);
    bool any = false;
    // The flag is set in the loop's increment, so only after a word has been accepted. An empty
    // list never enters the loop and gives false. An empty word between two commas is refused
    // below, while a single comma at the end yields no further word and is accepted.
    for (std::string word; std::getline(words, word, ','); any = true) {
        const std::string day = common::ToLowerAscii(common::Trim(word));
        if (schedule.kind == ScheduleKind::Weekly) {
            int found = -1;
            for (int i = 0; i < 7; ++i)
                if (day == kWeekdayNames[i]) found = i;
            if (found < 0) return false;
            // Bits are combined, so order and repeats do not matter: "mon,thu" gives 2 + 16 = 18,
            // and so does "thu,mon,thu".
            schedule.weekdays |= 1 << found;
        } else {
            const long long number = common::NumericValue(day);
            // The digit test refuses signs, decimals and trailing letters however NumericValue
            // reads them. The range test keeps the index below within 0 to 30, so day 31 is the
            // last element.
            if (day.empty() || day.find_first_not_of("0123456789") != std::string::npos || number < 1 || number > 31)
                return false;
            schedule.days[number - 1] = true;
        }
    }
    return any;
}

// The schedule of the words after the forum ID; nothing on a usage error.
std::optional<Schedule> ParseSchedule(std::vector<std::string> words) {
    Schedule schedule;
    // The option is recognised only as the last word. Once it is removed the word counts below are
    // exact: "weekly --two-step" leaves one word and fails for want of days, and "daily 5" fails
    // for having one too many.
    if (!words.empty() && words.back() == "--two-step") {
        schedule.twoStep = true;
        words.pop_back();
    }
    if (words.empty()) return std::nullopt;
    const std::string& kind = words[0];
    if ((kind == "none" || kind == "daily") && words.size() == 1) {
        schedule.kind = kind == "none" ? ScheduleKind::None : ScheduleKind::Daily;
        // Two steps describe how a forum is read, so they contradict "none" and count as a usage
        // error.
        if (schedule.kind == ScheduleKind::None && schedule.twoStep) return std::nullopt;
        return schedule;
    }
    if ((kind == "weekly" || kind == "monthly") && words.size() == 2) {
        schedule.kind = kind == "weekly" ? ScheduleKind::Weekly : ScheduleKind::Monthly;
        if (ParseDays(words[1], schedule)) return schedule;
    }
    return std::nullopt;
}

int SetSchedule(context::App& app, const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // args holds the command, "set", the forum ID and then the schedule words, so four is the
    // least that can be valid. This check also guarantees that args[2] exists further down.
    const std::optional<Schedule> schedule =
        args.size() >= 4 ? ParseSchedule({args.begin() + 3, args.end()}) : std::nullopt;
    if (!schedule) {
        err << kSetUsage;
        return kUsageError;
    }
    const std::string& forumId = args[2];
    if (!store::CheckRegistered(app, forumId, err)) return kRefused;
    for (store::ForumRecord& forum : store::ReadForums(app)) {
        // IDs are compared exactly, and the first matching record ends the loop with a return. The
        // refusal after the loop covers a forum that is not among the records read.
        if (forum.id != forumId) continue;
        try {
            // Never false: a schedule of the command line has a day.
            if (!StoreSchedule(app, forum, *schedule)) return kRefused;
        } catch (const common::FileError& error) {
            ui::ReportFatalError(app.host, error);
            return kRefused;
        }
        out << forumId << ": " << ScheduleWords(*schedule) << ", next patrol " << forum.nextPatrol << '\n';
        return 0;
    }
    return kRefused;
}

int AddForums(context::App& app, const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const std::vector<std::string> ids(args.begin() + 2, args.end());
    // Every ID is checked before the connection is made, so one bad ID stops the whole command
    // with nothing registered.
    for (const std::string& id : ids) {
        if (!common::IsPlainFileName(id) || id.find_first_of(",\"") != std::string::npos) {
            err << id
                << ": フォーラムIDではありません(ファイル名にできない文字やコンマ、引用符は使えません)。何も登録していません。\n";
            return kUsageError;
        }
    }
    // Noted before the online registration, because afterwards a new forum and an old one both
    // count as registered.
    std::vector<std::string> registered;
    for (const std::string& id : ids)
        if (store::IsRegistered(app, id)) registered.push_back(id);
    const std::optional<std::vector<std::string>> failed = store::RegisterForumsOnline(app, ids);
    // Without a list the whole registration came to nothing, so no line per forum is printed. An
    // empty list is different: it means that no forum failed.
    if (!failed) return kRefused;
    for (const std::string& id : ids) {
        // The order of the tests matters. A forum whose information did not arrive is reported as
        // that even if it was registered before; then come the old forums, then the new ones. What
        // remains neither failed nor became registered.
        if (std::find(failed->begin(), failed->end(), id) != failed->end()) {
            out << id << ": ASCII netからフォーラム情報が届かなかったので、登録できませんでした。\n";
        } else if (std::find(registered.begin(), registered.end(), id) != registered.end()) {
            out << id << ": " << store::ForumTitle(app, id)
                << " は登録済みです。ベースノートの一覧を新しくしました(巡回の予定はそのままです)。\n";
        } else if (store::IsRegistered(app, id)) {
            out << common::FillIn("%1: %2 を登録しました。巡回の予定は quillbay schedule set %1 daily などで決めます。\n",
                                  {id, store::ForumTitle(app, id)});
        } else {
            out << id << ": ASCII netにこのフォーラムはありませんでした。\n";
        }
    }
    // The exit code depends on what is registered now: with two IDs of which one is unknown, the
    // other stays registered and the result is still 1.
    for (const std::string& id : ids) {
        if (!store::IsRegistered(app, id)) return kRefused;
    }
    return 0;
}

}  // namespace

int RunSchedule(context::App& app, const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Any "set" goes there whatever the number of words, so that an incomplete one gets the usage
    // text of set alone.
    if (args.size() > 1 && args[1] == "set") return SetSchedule(app, args, out, err);
    if (args.size() != 1) {
        err << "usage: schedule [set FORUM-ID ...]\n" << kSetUsage;
        return kUsageError;
    }
    for (const store::ForumRecord& forum : store::ReadForums(app)) {
        // Kind and way of reading follow from the field's text. The forums listing prints the days
        // too, and therefore uses ScheduleOfForum.
        const Schedule schedule = ScheduleOfValue(forum.schedule);
        out << forum.id << '\t' << KindName(schedule.kind) << '\t' << Reading(schedule) << '\t' << forum.nextPatrol
            << '\n';
    }
    return 0;
}

int RunForums(context::App& app, const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // At least one ID is required here, which AddForums relies on when it takes the IDs from
    // args[2] on. A bare "forums add" falls through to the usage text.
    if (args.size() > 2 && args[1] == "add") return AddForums(app, args, out, err);
    if (args.size() != 1) {
        err << "usage: forums [add FORUM-ID...]\n";
        return kUsageError;
    }
    const store::LogNameTable logNames(app);
    for (const store::ForumRecord& forum : store::ReadForums(app)) {
        out << forum.id << '\t' << logNames.logName(forum.id) << '\t' << forum.title << '\t'
            << ScheduleWords(ScheduleOfForum(app, forum)) << '\t' << forum.lastPatrol << '\t' << forum.nextPatrol
            << '\n';
    }
    return 0;
}

}  // namespace patrol
