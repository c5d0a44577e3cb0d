/*
 * Checks how a patrolled forum's next date is worked out and stored, against forum.dat and
 * forum.sch in a sandbox with a fixed clock. The parameterised cases write one schedule value,
 * move the forum on and compare whole files, so a change to a neighbouring record shows as well.
 * The remaining tests go straight to the functions that read and write the day marks and to the
 * limit for a first patrol. The date cases must call setToday before the function under test,
 * because its result depends on app.clock.
 */
#include "patrol/PatrolDates.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "patrol/MonthDaysFile.h"
#include "settings/Settings.h"
#include "store/StoreSandbox.h"

namespace patrol {
namespace {

using Lines = std::vector<std::string>;

// ",1" or ",0" for each day 1 to 31.
std::string Marks(std::initializer_list<int> marked) {
    std::string marks;
    for (int day = 1; day <= 31; ++day)
        marks += std::find(marked.begin(), marked.end(), day) != marked.end() ? ",1" : ",0";
    return marks;
}

// For example DaysLine("FPC", {15}) gives the id, the title and 31 marks, 33 fields in all, with
// the 1 in the fifteenth mark.
std::string DaysLine(const std::string& id, std::initializer_list<int> marked) { return id + ",題" + Marks(marked); }

class PatrolDatesTest : public testsupport::StoreSandbox {
protected:
    // The text must be a valid date, since the parse result is dereferenced without a check.
    void setToday(const std::string& date) { app.clock = common::Clock::Fixed({*common::ParseDateText(date)}); }
};

struct NextDateCase {
    // Spliced into the record as it stands, so a text value brings its own quotes: 1, but
    // "\"always\"".
    const char* value;
    const char* today;
    int once;
    // When empty, forum.sch is not written at all.
    std::optional<std::string> daysLine;  // the forum's forum.sch line
    const char* next;
};

class NextDateTest : public PatrolDatesTest, public ::testing::WithParamInterface<NextDateCase> {};

TEST_P(NextDateTest, TheRecordGetsTodayAndTheNextDate) {
    const NextDateCase& c = GetParam();
    setToday(c.today);
    app.settings.junkaionce = c.once;
    // FPC stands between two other forums and starts with dates that match no case, so both of its
    // date fields must be rewritten while A and B stay as they are.
    writeLines(data("forum.dat"), {R"("A","前の会",1,"1997-01-01","1997-01-02")",
                                   std::string(R"("FPC","パソコン通信",)") + c.value + R"(,"none","1990-01-01")",
                                   R"("B","後の会",0,"none","none")"});
    // OTHER comes first with days 1 to 3: taking its line by mistake would turn the 1997-03-31
    // case into 1997-04-01 instead of 1997-05-31.
    if (c.daysLine) writeLines(data("forum.sch"), {DaysLine("OTHER", {1, 2, 3}), *c.daysLine});

    EXPECT_TRUE(MoveNextPatrolDate(app, "FPC"));
    EXPECT_EQ(lines(data("forum.dat")),
              (Lines{R"("A","前の会",1,"1997-01-01","1997-01-02")",
                     std::string(R"("FPC","パソコン通信",)") + c.value + ",\"" + c.today + "\",\"" + c.next + "\"",
                     R"("B","後の会",0,"none","none")"}));
}

// The weekly values add up days: 2 is Sunday, 4 Monday and 128 Saturday, so 130 from Friday
// 1997-12-26 gives Saturday the 27th. Daily wins over weekdays in 7 (1 + 2 + 4), and monthly wins
// in 258 (256 + 2): from 1997-04-15 it gives the marked 16th, not Sunday the 20th. A negative
// value follows the same dates as its positive one.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, NextDateTest,
    ::testing::Values(
        // not patrolled
        NextDateCase{"0", "1997-04-15", 0, {}, "none"}, NextDateCase{"\"always\"", "1997-04-15", 1, {}, "none"},
        // daily: due again the same day unless once a day
        NextDateCase{"1", "1997-04-15", 0, {}, "1997-04-15"}, NextDateCase{"1", "1997-04-15", 1, {}, "1997-04-16"},
        NextDateCase{"-3", "1997-12-31", 1, {}, "1998-01-01"}, NextDateCase{"7", "1996-02-28", 1, {}, "1996-02-29"},
        // weekly: Monday only, patrolled on a Monday (04-14) and on a Tuesday
        NextDateCase{"4", "1997-04-14", 0, {}, "1997-04-21"}, NextDateCase{"4", "1997-04-15", 1, {}, "1997-04-21"},
        // Sunday and Saturday from a Friday across the year's end; Saturday only, two-step, in a leap February
        NextDateCase{"130", "1997-12-26", 0, {}, "1997-12-27"}, NextDateCase{"-128", "2000-02-26", 0, {}, "2000-03-04"},
        NextDateCase{"2", "1997-12-27", 0, {}, "1997-12-28"},
        // monthly: the 31st skips April; the 29th in February of a leap year and not otherwise
        NextDateCase{"256", "1997-03-31", 0, DaysLine("FPC", {31}), "1997-05-31"},
        NextDateCase{"-256", "1996-01-30", 0, DaysLine("FPC", {29}), "1996-02-29"},
        NextDateCase{"256", "1997-01-30", 0, DaysLine("FPC", {29}), "1997-03-29"},
        NextDateCase{"256", "1997-12-20", 0, DaysLine("FPC", {1, 15}), "1998-01-01"},
        NextDateCase{"258", "1997-04-15", 0, DaysLine("FPC", {15, 16}), "1997-04-16"},
        // monthly with no day to go by waits until its schedule is set again
        NextDateCase{"256", "1997-04-15", 0, {}, "none"},
        NextDateCase{"256", "1997-04-15", 0, DaysLine("FPC", {}), "none"},
        NextDateCase{"256", "1997-04-15", 0, std::string("FPC,題"), "none"}));

TEST_F(PatrolDatesTest, AForumNotRegisteredChangesNothing) {
    writeLines(data("forum.dat"), {R"("A","前の会",1,"none","none")"});
    EXPECT_FALSE(MoveNextPatrolDate(app, "GONE"));
    EXPECT_EQ(
        host.messages(),
        (std::vector<ui::Message>{{"更新先のフォーラム情報が存在しません。", "TOVからの悲鳴", ui::Icon::Information}}));
    EXPECT_EQ(lines(data("forum.dat")), Lines{R"("A","前の会",1,"none","none")"});
}

TEST_F(PatrolDatesTest, ShortOrLongDayLinesReadTheirMarks) {
    // SHORT stops after day 2, and the days without a mark count as unmarked. The comma in LONG's
    // title adds a field, so counting the marks from the third column would push day 31 out of the
    // range.
    writeLines(data("forum.sch"), {"SHORT,題,0,1", "LONG,題,名" + Marks({31})});
    MonthDays shortDays{};
    // The index is the day less one, so this is day 2.
    shortDays[1] = true;
    MonthDays longDays{};
    longDays[30] = true;
    EXPECT_EQ(ReadMonthDays(app, "SHORT"), shortDays);
    EXPECT_EQ(ReadMonthDays(app, "LONG"), longDays);
    EXPECT_EQ(ReadMonthDays(app, "NONE"), std::nullopt);
}

TEST_F(PatrolDatesTest, WritingDaysReplacesTheForumsLineAtTheEnd) {
    writeLines(data("forum.sch"), {DaysLine("FPC", {1}), DaysLine("MAC", {2})});
    MonthDays days{};
    days[0] = days[30] = true;
    // The quote in the title is written as a space, and the new line goes after MAC's although
    // FPC's stood first.
    WriteMonthDays(app, "FPC", "パソ\"コン", days);
    EXPECT_EQ(lines(data("forum.sch")), (Lines{DaysLine("MAC", {2}), "FPC,パソ コン" + Marks({1, 31})}));
    EXPECT_EQ(ReadMonthDays(app, "FPC"), days);
}

struct UnreadCase {
    int edit;
    const char* lastPatrol;
    std::optional<std::string> unread;
};

class FirstPatrolTest : public PatrolDatesTest, public ::testing::WithParamInterface<UnreadCase> {};

TEST_P(FirstPatrolTest, OnlyAFirstPatrolIsLimitedToTheLastMonth) {
    const UnreadCase& c = GetParam();
    // One month before 1997-03-31 would be 31 February, so the expected limit falls back to
    // 1997-02-28.
    setToday("1997-03-31");
    app.settings.junkaiedit = c.edit;
    const std::optional<common::Date> unread = FirstPatrolUnreadDate(app, {"FPC", "題", "1", c.lastPatrol, "none"});
    EXPECT_EQ(unread ? std::optional<std::string>(common::DateText(*unread)) : std::nullopt, c.unread);
}

INSTANTIATE_TEST_SUITE_P(Cases, FirstPatrolTest,
                         ::testing::Values(UnreadCase{1, "none", "1997-02-28"}, UnreadCase{1, "1997-03-01", {}},
                                           UnreadCase{0, "none", {}}));

}  // namespace
}  // namespace patrol
