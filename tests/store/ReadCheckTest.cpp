/*
 * Checks which responses a split lets into the store, judged against the last response recorded
 * for each base note in a forum's nnncheck.dat. check() decides and updates the record,
 * forgetLast() takes back the latest update, and end() writes the files and makes the next check()
 * read them afresh. The dates compared are turned into keys that sort as text, and
 * MovesReadState() screens out header values that cannot be true.
 */
#include "store/ReadCheck.h"

#include <gtest/gtest.h>

#include "common/TextFile.h"
#include "store/StoreSandbox.h"

namespace store {
namespace {

TEST(ReadCheckDateKeyTest, YearsRunFrom1930To2029) {
    EXPECT_EQ(ReadCheckDateKey("12/02/95"), "1995-12-02");
    EXPECT_EQ(ReadCheckDateKey("03/10/05"), "2005-03-10");
    // As plain text "12/31/99" sorts after "01/01/00"; the keys 1999-12-31 and 2000-01-01 compare
    // in date order.
    EXPECT_LT(ReadCheckDateKey("12/31/99"), ReadCheckDateKey("01/01/00"));
    EXPECT_EQ(ReadCheckDateKey("1997-04-15"), "1997-04-15");
    EXPECT_EQ(ReadCheckDateKey(""), "");
}

class ReadCheckTest : public testsupport::StoreSandbox {
protected:
    ReadCheckTest() : names(app), check(app, names) {}

    // Declared before check because members are built in declaration order and check's constructor
    // is given names.
    LogNameTable names;
    ReadCheck check;
};

// The steps run on one object, so each depends on those before it. A response is stored when its
// number is higher than the recorded one or its date is later: response 2 of 03/01/97 passes after
// 1 of 04/16/97 on its number alone, and its older date then becomes the record.
TEST_F(ReadCheckTest, ASequenceOfMessages) {
    const struct {
        const char* forum;
        long long number;
        const char* date;
        const char* response;
        bool stored;
    } steps[] = {
        {"FPC", 12, "04/15/97", "0", true},                                        // a base note always
        {"FPC", 12, "04/15/97", "1", true},  {"FPC", 12, "04/15/97", "1", false},  // the same response again
        {"FPC", 12, "04/16/97", "1", true},                                        // the same number, a later date
        {"FPC", 12, "04/16/97", "0", true},  {"FPC", 13, "04/10/97", "4", true},
        {"FPC", 12, "04/16/97", "1", false},  // back to 12: its record says 1 of 04/16/97
        {"FPC", 12, "03/01/97", "2", true},  {"MAC", 12, "04/16/97", "1", true},  // another forum, another folder
    };
    for (const auto& s : steps)
        EXPECT_EQ(check.check(s.forum, s.number, s.date, s.response), s.stored)
            << s.forum << " " << s.number << " " << s.date << " " << s.response;
    check.end();
    EXPECT_EQ(lines(data("FPC/nnncheck.dat")),
              (std::vector<std::string>{R"(" 12"," 2","03/01/97")", R"(" 13"," 4","04/10/97")"}));
    EXPECT_EQ(lines(data("MAC/nnncheck.dat")), std::vector<std::string>{R"(" 12"," 1","04/16/97")"});
}

TEST_F(ReadCheckTest, RecordsOfEarlierSplitsDecide) {
    // The first record has no leading spaces and is still understood; end() writes it back with
    // them.
    writeLines(data("FPC/nnncheck.dat"), {R"("5","0","01/01/90")", R"(" 9"," 3","04/01/97")"});
    EXPECT_TRUE(check.check("FPC", 5, "04/01/97", "1")) << "a reset record lets every response in again";
    EXPECT_FALSE(check.check("FPC", 9, "04/01/97", "3"));
    // Both the lower number and the earlier date speak against this one; in the next check the
    // later date alone is enough.
    EXPECT_FALSE(check.check("FPC", 9, "03/01/97", "2"));
    EXPECT_TRUE(check.check("FPC", 9, "04/02/97", "3"));
    check.end();
    EXPECT_EQ(lines(data("FPC/nnncheck.dat")),
              (std::vector<std::string>{R"(" 5"," 1","04/01/97")", R"(" 9"," 3","04/02/97")"}));
}

TEST_F(ReadCheckTest, EndReadsTheFilesAgainNextTime) {
    EXPECT_TRUE(check.check("FPC", 5, "04/01/97", "3"));
    check.end();
    // This changes the file behind the object's back. Had check still held its old record of
    // response 3, the second check would refuse it.
    ResetReadChecks(data("FPC"), {5});
    EXPECT_TRUE(check.check("FPC", 5, "04/01/97", "3")) << "the reset between two splits counts";
    check.end();
    EXPECT_EQ(lines(data("FPC/nnncheck.dat")), std::vector<std::string>{R"(" 5"," 3","04/01/97")"});
}

TEST_F(ReadCheckTest, TheLastResponseOfACutCaptureIsForgotten) {
    writeLines(data("FPC/nnncheck.dat"), {R"(" 9"," 3","04/01/97")"});
    const struct {
        const char* what;
        long long number;
        const char* response;
        std::vector<std::string> left;
    } cases[] = {
        {"a base note already on record", 9, "4", {R"(" 9"," 3","04/01/97")"}},
        {"a base note new to the file", 7, "1", {R"(" 9"," 3","04/01/97")"}},
    };
    // Each case leaves the file as it found it, so the next starts from the same record: note 9
    // goes back from 4 to 3, and note 7 loses its new record altogether.
    for (const auto& c : cases) {
        EXPECT_TRUE(check.check("FPC", c.number, "04/02/97", c.response)) << c.what;
        check.forgetLast();
        check.end();
        EXPECT_EQ(lines(data("FPC/nnncheck.dat")), c.left) << c.what;
    }
    EXPECT_TRUE(check.check("FPC", 9, "04/02/97", "4"));
    EXPECT_TRUE(check.check("FPC", 9, "04/02/97", "5"));
    check.forgetLast();
    check.end();
    EXPECT_EQ(lines(data("FPC/nnncheck.dat")), std::vector<std::string>{R"(" 9"," 4","04/02/97")"})
        << "only the last response is taken back";
}

TEST(MovesReadStateTest, OnlyResponsesThatCanBeTrue) {
    const std::string today = common::DateText({1997, 4, 15});
    EXPECT_TRUE(MovesReadState("[ RESPONSE: 12 of 12 ]", "04/15/97", today));
    EXPECT_TRUE(MovesReadState("[ RESPONSE: 5 ]", "04/15/97", today)) << "no count to compare";
    EXPECT_FALSE(MovesReadState("[ RESPONSE: 13 of 12 ]", "04/15/97", today));
    EXPECT_FALSE(MovesReadState("[ RESPONSE: 1 of 12 ]", "04/16/97", today));
    // The year 29 is read as 2029, which lies after today; read as 1929 it would pass.
    EXPECT_FALSE(MovesReadState("[ RESPONSE: 1 of 12 ]", "12/31/29", today));
}

TEST_F(ReadCheckTest, BaseNotesAloneWriteNothing) {
    EXPECT_TRUE(check.check("FPC", 5, "04/01/97", "0"));
    check.end();
    EXPECT_FALSE(common::FileExists(data("FPC/nnncheck.dat")));
}

}  // namespace
}  // namespace store
