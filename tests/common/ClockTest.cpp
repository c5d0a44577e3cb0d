/*
 * Checks where the clock takes its time from, how dates are written and parsed, and the calendar
 * arithmetic. The environment tests change QUILLBAY_TODAY and then build a new Clock, while the
 * others need no sandbox. Expected values sit mostly on edges: leap days, month and year ends, and
 * the turn of the two-digit year.
 */
#include "common/Clock.h"

#include "support/Sandbox.h"
#include "support/System.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace common {
namespace {

Date D(int y, int m, int d) { return {y, m, d}; }

class ClockTest : public testsupport::Sandbox {
protected:
    static void setToday(const char* value) { testsupport::SetEnvironment("QUILLBAY_TODAY", value); }
};

TEST_F(ClockTest, EnvironmentFixesTheClock) {
    // The sandbox sets a date alone: midnight of that day.
    Clock clock = Clock::FromEnvironment();
    EXPECT_EQ(DateText(clock.today()), kToday);
    EXPECT_EQ(TimeText(clock.now()), "00:00:00");

    setToday("2000-02-29T23:59:58");
    EXPECT_EQ(Clock::FromEnvironment().now(), (DateTime{D(2000, 2, 29), 23, 59, 58}));
}

TEST_F(ClockTest, MalformedEnvironmentWarnsAndUsesTheSystemClock) {
    // In turn: no date, an impossible day, hour 24, a space where the T belongs, and a month of
    // one digit.
    for (const char* bad : {"tomorrow", "1997-02-30", "1997-04-15T24:00:00", "1997-04-15 10:00:00", "1997-4-15"}) {
        setToday(bad);
        testing::internal::CaptureStderr();
        Date today = Clock::FromEnvironment().today();
        std::string warning = testing::internal::GetCapturedStderr();
        EXPECT_NE(warning.find(bad), std::string::npos) << bad;
        // One newline means that the warning is a single line.
        EXPECT_EQ(std::count(warning.begin(), warning.end(), '\n'), 1) << bad;
        EXPECT_TRUE(IsValidDate(today)) << bad;
        // The malformed dates are all from 1997, so a later year shows that no part of the value
        // was used.
        EXPECT_GT(today.year, 2000) << bad;
    }
}

TEST(ClockFixedTest, FixedClock) {
    Clock clock = Clock::Fixed({D(1997, 4, 15), 9, 5, 7});
    EXPECT_EQ(clock.today(), D(1997, 4, 15));
    EXPECT_EQ(TimeText(clock.now()), "09:05:07");
}

TEST(DateTextTest, FormatsAndParses) {
    EXPECT_EQ(DateText(D(1997, 4, 5)), "1997-04-05");
    EXPECT_EQ(ParseDateText("1997-04-05"), D(1997, 4, 5));
    EXPECT_EQ(ServiceDateText(D(1997, 4, 5)), "04/05/97");
    EXPECT_EQ(ServiceDateText(D(2003, 12, 31)), "12/31/03");

    EXPECT_EQ(ParseServiceDate("04/05/97"), D(1997, 4, 5));
    // These two cases fix the century: years 30 to 99 belong to the 1900s and 00 to 29 to the
    // 2000s.
    EXPECT_EQ(ParseServiceDate("01/01/30"), D(1930, 1, 1));
    EXPECT_EQ(ParseServiceDate("12/31/29"), D(2029, 12, 31));
    EXPECT_EQ(ParseServiceDate("02/29/00"), D(2000, 2, 29));
}

TEST(DateTextTest, RejectsMalformedAndImpossibleDates) {
    // The form is strict: ten characters with digits in fixed places. "+997-04-05" has the right
    // length but would pass a parser that accepts signs, and "1900-02-29" is well formed but 1900
    // had no leap day.
    for (const char* bad : {"", "1997-02-30", "1997-13-01", "1997-00-10", "1997-04-00", "1997-04-5", "1997/04/05",
                            "97-04-05", "1997-04-05x", "19a7-04-05", "1900-02-29", "+997-04-05"})
        EXPECT_EQ(ParseDateText(bad), std::nullopt) << bad;
    for (const char* bad :
         {"", "02/30/97", "13/01/97", "00/10/97", "4/5/97", "04-05-97", "02/29/97", "04/05/1997", "04/05/9x"})
        EXPECT_EQ(ParseServiceDate(bad), std::nullopt) << bad;
}

TEST(CalendarTest, LeapYearsAndMonthLengths) {
    // A century year is a leap year only if 400 divides it, so 2000 is one and 1900 is not.
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_TRUE(IsLeapYear(1996));
    EXPECT_FALSE(IsLeapYear(1997));
    EXPECT_EQ(DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DaysInMonth(2000, 2), 29);
    EXPECT_EQ(DaysInMonth(1997, 4), 30);
    EXPECT_EQ(DaysInMonth(1997, 12), 31);
    EXPECT_FALSE(IsValidDate(D(1997, 2, 29)));
    EXPECT_TRUE(IsValidDate(D(1996, 2, 29)));
}

TEST(CalendarTest, Steps) {
    EXPECT_EQ(AddDays(D(1997, 12, 31), 1), D(1998, 1, 1));
    EXPECT_EQ(AddDays(D(1998, 1, 1), -1), D(1997, 12, 31));
    EXPECT_EQ(AddDays(D(2000, 2, 28), 1), D(2000, 2, 29));
    EXPECT_EQ(AddDays(D(1900, 2, 28), 1), D(1900, 3, 1));
    EXPECT_EQ(AddDays(D(1997, 4, 15), 0), D(1997, 4, 15));
    // No 29 February lies in between, so 365 days make exactly one year.
    EXPECT_EQ(AddDays(D(1997, 4, 15), 365), D(1998, 4, 15));

    // The day is cut back to the length of the target month: 31 January plus one month gives 28
    // February, or 29 in 2000.
    EXPECT_EQ(AddMonths(D(1997, 1, 31), 1), D(1997, 2, 28));
    EXPECT_EQ(AddMonths(D(2000, 1, 31), 1), D(2000, 2, 29));
    EXPECT_EQ(AddMonths(D(1997, 11, 15), 3), D(1998, 2, 15));
    EXPECT_EQ(AddMonths(D(1997, 3, 31), -1), D(1997, 2, 28));
    // Twelve months back is January 1996, and one more crosses into December 1995.
    EXPECT_EQ(AddMonths(D(1997, 1, 15), -13), D(1995, 12, 15));

    EXPECT_EQ(DaysBetween(D(1997, 4, 15), D(1997, 5, 15)), 30);
    EXPECT_EQ(DaysBetween(D(1997, 5, 15), D(1997, 4, 15)), -30);
    // 31 days to 31 January, 29 to the leap day and 1 to 1 March make 61.
    EXPECT_EQ(DaysBetween(D(1999, 12, 31), D(2000, 3, 1)), 61);

    // Weekdays count from Sunday as 0.
    EXPECT_EQ(Weekday(D(1970, 1, 1)), 4);   // Thursday
    EXPECT_EQ(Weekday(D(1997, 4, 13)), 0);  // Sunday
    EXPECT_EQ(Weekday(D(2000, 2, 29)), 2);  // Tuesday
    EXPECT_EQ(Weekday(D(1996, 12, 31)), 2);
}

}  // namespace
}  // namespace common
