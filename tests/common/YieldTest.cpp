/*
 * Checks a routine that runs an event callback when the count it is given is a multiple of an
 * interval derived from a setting. It returns whether it did so, and does nothing before a setting
 * is given.
 */
#include "common/Yield.h"

#include <gtest/gtest.h>

namespace common {
namespace {

struct IntervalCase {
    int setting;
    int interval;
};

TEST(YieldTest, RunsEventsOnEveryKthCount) {
    // The rows from 1 to 100 fit 301 - 3 × setting: 50 gives 151. A setting of 150 still gives 1,
    // and 0 or -5 gives 0, which turns yielding off; the modulo below must then be skipped.
    const IntervalCase cases[] = {{100, 1}, {1, 298}, {50, 151}, {0, 0}, {-5, 0}, {150, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        int runs = 0;
        YieldRoutine yield([&] { ++runs; });
        yield.setBackCount(c.setting);
        EXPECT_EQ(yield.interval(), c.interval);

        int expected = 0;
        for (long count = 1; count <= 1000; ++count) {
            bool due = c.interval != 0 && count % c.interval == 0;
            expected += due ? 1 : 0;
            EXPECT_EQ(yield(count), due) << count;
        }
        EXPECT_EQ(runs, expected);
    }
}

TEST(YieldTest, CountZeroYieldsAndUnsetNeverDoes) {
    int runs = 0;
    YieldRoutine yield;
    EXPECT_FALSE(yield(0));  // no events to run yet

    yield.setRunEvents([&] { ++runs; });
    EXPECT_EQ(yield.interval(), 0);
    EXPECT_FALSE(yield(0));  // no setting yet

    yield.setBackCount(1);
    EXPECT_TRUE(yield(0));
    EXPECT_FALSE(yield(1));
    // 596 is twice 298, the interval for setting 1.
    EXPECT_TRUE(yield(596));
    EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace common
