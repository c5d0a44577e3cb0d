/*
 * Checks how a base note number and a date become the name of a past-log file, including numbers
 * that have no code and dates that are malformed.
 */
#include "store/PastLog.h"

#include <gtest/gtest.h>

namespace store {
namespace {

// From 1000 on, one character stands for the hundreds: 1234 is 234 past 1000, hence C and 34.
// Letters end at 3599, half-width katakana at 9899.
TEST(PastLogTest, BaseNoteLogCodes) {
    const struct {
        long long number;
        const char* code;
    } cases[] = {
        {0, "000"},    {5, "005"},    {100, "100"},  {999, "999"},  {1000, "A00"},
        {1234, "C34"}, {3599, "Z99"}, {3600, "｡00"}, {3601, "｡01"}, {3700, "｢00"},
        {9899, "ﾟ99"}, {9900, "~00"}, {9999, "~99"}, {10000, ""},   {-1, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(BaseNoteLogCode(c.number), c.code) << c.number;
}

TEST(PastLogTest, PastLogNames) {
    // Year and month follow the code: 123 with 12/01/95 gives 123, 95, 12.
    EXPECT_EQ(PastLogName(123, "12/01/95"), "%1239512.log");
    EXPECT_EQ(PastLogName(1234, "01/05/96"), "%C349601.log");
    EXPECT_EQ(PastLogName(7, "03/10/05"), "%0070503.log");
    EXPECT_EQ(PastLogName(4567, "04/15/97"), "%ｪ679704.log");
    EXPECT_EQ(PastLogName(7, "a/../..b"), "%0070000.log") << "only digits reach the name";
    EXPECT_EQ(PastLogName(7, ""), "%0070000.log");
    EXPECT_EQ(PastLogName(10000, "04/15/97"), "");
}

}  // namespace
}  // namespace store
