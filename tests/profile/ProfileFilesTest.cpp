/*
 * Checks the rules for birth dates, the text shown for a fetched profile, and the files behind the
 * user's own profile and the requests for others. The first three tests are tables run against
 * plain functions. The rest use a sandboxed application and compare files on disk, because
 * requests and arrived profiles pass between steps as files: a request line names a file, the file
 * turns up in the log folder, and TakeOverFetchedProfiles moves it to the fetched folder.
 */
#include "profile/ProfileFiles.h"

#include <gtest/gtest.h>

#include "ProfileSandbox.h"
#include "common/Path.h"

namespace profile {
namespace {

TEST(CheckBirthDateTest, JudgesEachDate) {
    struct Case {
        long long year, month, day;
        const char* expected;
    };
    // "err" means a part is out of its range: year 1900 to 2000, month 1 to 12, day 1 to 31. "ill"
    // means each part is in range but the month has no such day. 1900 is no leap year, being
    // divisible by 100 but not by 400, while 2000 is one, so 29 February differs between them.
    const Case cases[] = {
        {1964, 2, 29, "ok"},  {1965, 2, 29, "ill"},  {1964, 2, 30, "ill"}, {2000, 2, 29, "ok"},
        {1900, 2, 29, "ill"}, {1900, 1, 1, "ok"},    {2000, 12, 31, "ok"}, {1899, 12, 31, "err"},
        {2001, 1, 1, "err"},  {1970, 4, 31, "ill"},  {1970, 4, 30, "ok"},  {1970, 1, 31, "ok"},
        {1970, 0, 10, "err"}, {1970, 13, 10, "err"}, {1970, 5, 0, "err"},  {1970, 5, 32, "err"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
        EXPECT_EQ(CheckBirthDate(c.year, c.month, c.day), c.expected);
    }
}

TEST(CheckBirthDateTest, ReadsFourDigitsOfYearAndTwoOfMonthAndDay) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // The text must have all eight digits: "1964229" lacks the zero of the month and is "err", not
    // 29 February.
    const Case cases[] = {
        {"19640229", "ok"},  {"19650229", "ill"}, {"19640230", "ill"}, {"18991231", "err"},
        {"20010101", "err"}, {"1964229", "err"},  {"", "err"},         {"abcdefgh", "err"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CheckBirthDateText(c.text), c.expected);
    }
}

TEST(ShownProfileTextTest, LeavesOutTheFirstTwoLinesAndThePrompts) {
    struct Case {
        const char* what;
        common::Lines lines;
        const char* expected;
    };
    // The first two lines go whatever they hold, as "a" and "b" show. A prompt is recognised with
    // spaces around it and anywhere in the text. Each line that stays ends in CR LF, the last one
    // too.
    const Case cases[] = {
        {"a profile", {"PROF QLB00002", "", "ハンドル: 花子", "趣味: 囲碁"}, "ハンドル: 花子\r\n趣味: 囲碁\r\n"},
        {"prompts",
         {"a", "b", "一", "  <リターンキーを押してください>  ", "二", "<リターンキーを押してください>"},
         "一\r\n二\r\n"},
        {"two lines only", {"a", "b"}, ""},
        {"empty", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ShownProfileText(c.lines), c.expected);
    }
}

class ProfileFilesTest : public profiletest::ProfileSandbox {};

TEST_F(ProfileFilesTest, OwnProfileRoundTrips) {
    // Without a profile file the result is an empty optional, not a profile of blanks.
    EXPECT_FALSE(ReadOwnProfile(app));
    OwnProfile written;
    for (int i = 0; i < kItems; ++i) written.items[i] = "項目" + std::to_string(i + 1);
    // The first and the last of the thirteen items, to catch an index that is off by one. Index i
    // is stored as line number i + 1, so shown[12] becomes "13,y".
    written.shown[0] = written.shown[12] = true;
    WriteOwnProfile(app, written);
    const common::Lines shown = common::ReadLines(ShownItemsPath(app));
    // Stops the test here on a wrong count, as the indexes below would run past the end.
    ASSERT_EQ(shown.size(), 13u);
    EXPECT_EQ(shown[0], "1,y");
    EXPECT_EQ(shown[1], "2,n");
    EXPECT_EQ(shown[12], "13,y");
    const std::optional<OwnProfile> read = ReadOwnProfile(app);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->items, written.items);
    EXPECT_EQ(read->shown, written.shown);
}

TEST_F(ProfileFilesTest, ShortFilesReadAsEmptyItemsAndNothingPublic) {
    // Two of thirteen lines, and no file of shown items at all. Missing items read as empty and
    // missing marks as not public.
    common::WriteLines(ProfilePath(app), {"山田太郎", "やまだたろう"});
    const std::optional<OwnProfile> read = ReadOwnProfile(app);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->items[1], "やまだたろう");
    EXPECT_EQ(read->items[12], "");
    EXPECT_EQ(read->shown, (std::array<bool, kItems>{}));
}

TEST_F(ProfileFilesTest, ARequestIsPendingOnceAdded) {
    EXPECT_FALSE(HasProfileRequest(app, "QLB00002"));
    AddProfileRequest(app, "QLB00002");
    EXPECT_TRUE(HasProfileRequest(app, "QLB00002"));
    // A prefix of the pending ID must not match; the whole ID is compared.
    EXPECT_FALSE(HasProfileRequest(app, "QLB0000"));
    EXPECT_EQ(common::ReadLines(RequestsPath(app)), (common::Lines{"QLB00002,QLB00002.prf"}));
}

TEST_F(ProfileFilesTest, TakeOverReplacesArrivedProfilesAndDropsMissingOnes) {
    common::CreateFolder(FetchedFolder(app));
    const std::string folder = FetchedFolder(app);
    // QLB00002 has an old copy here and a new one in the log folder, so the new one wins. QLB00003
    // was requested too but nothing arrived, so its old copy goes.
    common::WriteLines(common::JoinPath(folder, "QLB00002.prf"), {"old"});
    common::WriteLines(common::JoinPath(folder, "QLB00003.prf"), {"old"});
    common::WriteLines(common::JoinPath(logDir(), "QLB00002.prf"), {"new"});
    common::WriteLines(data("outside.prf"), {"kept"});  // where ../ would reach
    // The third line has no comma and the fourth names a path outside the folder. Both are passed
    // over, and the sound lines still take effect.
    common::WriteLines(RequestsPath(app),
                       {"QLB00002,QLB00002.prf", "QLB00003,QLB00003.prf", "damaged", "X,../outside.prf"});
    TakeOverFetchedProfiles(app);
    EXPECT_EQ(common::ReadLines(common::JoinPath(folder, "QLB00002.prf")), (common::Lines{"new"}));
    EXPECT_FALSE(common::FileExists(common::JoinPath(logDir(), "QLB00002.prf")));
    EXPECT_FALSE(common::FileExists(common::JoinPath(folder, "QLB00003.prf")));
    EXPECT_TRUE(common::FileExists(data("outside.prf")));
    // Taking over leaves the request file in place.
    EXPECT_TRUE(common::FileExists(RequestsPath(app)));
}

// Damaged lines of getprof.txt before a sound one: QLB00002's profile arrives whatever precedes it.
TEST_F(ProfileFilesTest, DamagedRequestsLeaveTheArrivedProfile) {
    const std::string longName = std::string(300, 'Q') + ".prf";
    // The first case makes the request appear twice. By the second line the file has already left
    // the log folder, and that must not count as a missing profile and delete the copy just
    // stored. The second case asks for a name of 304 bytes, more than the 255 that common file
    // systems allow, and the resulting error must not stop the loop.
    const common::Lines cases[] = {{"QLB00002,QLB00002.prf"}, {"X," + longName}};
    for (const common::Lines& damaged : cases) {
        // Put back for each case, because the take-over moves the file away.
        common::WriteLines(common::JoinPath(logDir(), "QLB00002.prf"), {"new"});
        common::Lines requests = damaged;
        requests.push_back("QLB00002,QLB00002.prf");
        common::WriteLines(RequestsPath(app), requests);
        // The name is returned once, even when it was requested twice.
        EXPECT_EQ(TakeOverFetchedProfiles(app), std::vector<std::string>{"QLB00002.prf"}) << damaged[0];
        EXPECT_EQ(common::ReadLines(common::JoinPath(FetchedFolder(app), "QLB00002.prf")), (common::Lines{"new"}))
            << damaged[0];
    }
}

}  // namespace
}  // namespace profile
