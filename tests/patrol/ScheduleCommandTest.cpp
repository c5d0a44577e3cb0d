/*
 * Runs the schedule and forums commands against a sandbox store and checks exit status, printed
 * text and the files left behind. A test writes forum.dat, calls RunSchedule or RunForums with the
 * command's words, then reads the streams and files back. Kind, weekdays and step are held as one
 * number in forum.dat, while the days of a monthly schedule stand in forum.sch, so setting one
 * concerns both files. Status 0 means done, 1 an unregistered forum and 2 words the command does
 * not accept.
 */
#include "patrol/ScheduleCommand.h"

#include <gtest/gtest.h>

#include <sstream>

#include "common/FileJournal.h"
#include "common/TextFile.h"
#include "support/FileSizeLimit.h"
#include "store/StoreSandbox.h"

namespace patrol {
namespace {

class ScheduleCommandTest : public testsupport::StoreSandbox {
protected:
    std::ostringstream out, err;
};

TEST_F(ScheduleCommandTest, PrintsEachForumsKindReadingAndNextDate) {
    // The third field holds the schedule: "always" for none, 1 for daily, a sum of weekday bits
    // for weekly, 256 for monthly, with a minus sign for two steps. So -130 is -(128 + 2), weekly
    // in two steps. The damaged line is left out of the listing and does not change the status.
    writeLines(data("forum.dat"),
               {R"("LOG","ログから","always","none","none")", R"("DAY","毎日",1,"1997-04-14","1997-04-15")",
                R"("WK","毎週",-130,"none","1997-04-19")", R"("MTH","毎月",256,"none","1997-05-01")", "damaged"});
    EXPECT_EQ(RunSchedule(app, {"schedule"}, out, err), 0);
    EXPECT_EQ(out.str(),
              "LOG\tnone\t-\tnone\n"
              "DAY\tdaily\t1-step\t1997-04-15\n"
              "WK\tweekly\t2-step\t1997-04-19\n"
              "MTH\tmonthly\t1-step\t1997-05-01\n");
    EXPECT_EQ(RunSchedule(app, {"schedule", "extra"}, out, err), 2);
    EXPECT_TRUE(err.str().starts_with("usage: schedule [set FORUM-ID ...]\n")) << err.str();
}

TEST_F(ScheduleCommandTest, ForumsPrintsEachScheduleInWords) {
    // Sunday counts 2, Monday 4 and Thursday 32, so 36 = 4 + 32 reads as mon,thu. IDX pairs Sunday
    // with 1997-04-16, a Wednesday: the date is printed as stored, not worked out from the
    // schedule.
    writeLines(data("forum.dat"),
               {R"("FPC.MAC","Mac の広場","always","none","none")", R"("IDX","索引",-2,"1997-04-14","1997-04-16")",
                R"("WK","毎週",36,"none","1997-04-17")", R"("MTH","毎月",-256,"none","1997-05-01")",
                R"("DAY","毎日",1,"none","1997-04-15")"});
    // The number 256 says no more than monthly. After ID and name stand 31 flags for days 1 to 31;
    // the 1s in the first and fifteenth places give "1,15".
    writeLines(data("forum.sch"), {"MTH,毎月,1,0,0,0,0,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"});
    EXPECT_EQ(RunForums(app, {"forums"}, out, err), 0);
    EXPECT_EQ(out.str(),
              "FPC.MAC\tFPCMAC\tMac の広場\tnone\tnone\tnone\n"
              "IDX\tIDX\t索引\tweekly sun 2-step\t1997-04-14\t1997-04-16\n"
              "WK\tWK\t毎週\tweekly mon,thu 1-step\tnone\t1997-04-17\n"
              "MTH\tMTH\t毎月\tmonthly 1,15 2-step\tnone\t1997-05-01\n"
              "DAY\tDAY\t毎日\tdaily 1-step\tnone\t1997-04-15\n");
    EXPECT_EQ(RunForums(app, {"forums", "extra"}, out, err), 2);
}

// What the schedule window stores, from the command line; today is Tuesday 1997-04-15.
TEST_F(ScheduleCommandTest, SetStoresTheScheduleAsTheWindowDoes) {
    // One record carries through the cases, so a set overwrites what the one before it left. The
    // fourth field, 1997-04-01, must come through unchanged.
    writeLines(data("forum.dat"), {R"("FCOMM","通信","always","1997-04-01","none")"});
    // The next patrol is the first matching day, today included: daily and tue give the 15th,
    // mon,thu gives Thursday the 17th. April has no 31st, so 31,1 gives May 1; the days are
    // printed in ascending order.
    const struct {
        std::vector<std::string> words;
        std::string record, printed;
    } cases[] = {
        {{"daily"}, R"("FCOMM","通信",1,"1997-04-01","1997-04-15")", "FCOMM: daily 1-step, next patrol 1997-04-15\n"},
        {{"weekly", "mon,THU", "--two-step"},
         R"("FCOMM","通信",-36,"1997-04-01","1997-04-17")",
         "FCOMM: weekly mon,thu 2-step, next patrol 1997-04-17\n"},
        {{"weekly", "tue"},
         R"("FCOMM","通信",8,"1997-04-01","1997-04-15")",
         "FCOMM: weekly tue 1-step, next patrol 1997-04-15\n"},
        {{"monthly", "31,1"},
         R"("FCOMM","通信",256,"1997-04-01","1997-05-01")",
         "FCOMM: monthly 1,31 1-step, next patrol 1997-05-01\n"},
        {{"none"}, R"("FCOMM","通信",0,"1997-04-01","none")", "FCOMM: none, next patrol none\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words.front());
        std::vector<std::string> args{"schedule", "set", "FCOMM"};
        args.insert(args.end(), c.words.begin(), c.words.end());
        out.str("");
        EXPECT_EQ(RunSchedule(app, args, out, err), 0) << err.str();
        EXPECT_EQ(out.str(), c.printed);
        EXPECT_EQ(common::ReadLines(data("forum.dat")), common::Lines{c.record});
    }
    // The last case set none, yet the flags for days 1 and 31 from the monthly case remain:
    // clearing a schedule stores 0 in forum.dat and leaves the days alone.
    EXPECT_EQ(common::ReadLines(data("forum.sch")),
              common::Lines{"FCOMM,通信,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1"});
}

TEST_F(ScheduleCommandTest, SetRefusesAnUnregisteredForumAndWordsThatAreNoSchedule) {
    const std::string record = R"("FCOMM","通信","always","none","none")";
    writeLines(data("forum.dat"), {record});
    // FNOPE comes with valid words, so its status 1 is due to the forum. The other cases name a
    // registered forum, so it is the words that are refused.
    const struct {
        std::vector<std::string> args;
        int status;
        std::string error;
    } cases[] = {
        {{"schedule", "set", "FNOPE", "daily"}, 1, "FNOPE: 登録されていないフォーラムです。"},
        {{"schedule", "set", "FCOMM"}, 2, "usage: schedule set"},
        {{"schedule", "set", "FCOMM", "hourly"}, 2, "usage: schedule set"},
        {{"schedule", "set", "FCOMM", "weekly"}, 2, "usage: schedule set"},
        {{"schedule", "set", "FCOMM", "weekly", "mon,funday"}, 2, "usage: schedule set"},
        {{"schedule", "set", "FCOMM", "monthly", "0"}, 2, "usage: schedule set"},
        {{"schedule", "set", "FCOMM", "monthly", "32"}, 2, "usage: schedule set"},
        {{"schedule", "set", "FCOMM", "monthly", "1,,2"}, 2, "usage: schedule set"},
        {{"schedule", "set", "FCOMM", "weekly", ""}, 2, "usage: schedule set"},
        {{"schedule", "set", "FCOMM", "daily", "extra"}, 2, "usage: schedule set"},
        {{"schedule", "set", "FCOMM", "none", "--two-step"}, 2, "usage: schedule set"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back());
        err.str("");
        EXPECT_EQ(RunSchedule(app, c.args, out, err), c.status);
        EXPECT_TRUE(err.str().starts_with(c.error)) << err.str();
    }
    EXPECT_EQ(common::ReadLines(data("forum.dat")), common::Lines{record}) << "nothing changed";
    EXPECT_TRUE(host.messages().empty());
}

// forum.sch and forum.dat change together: a failure after the days are written
// (here a disk that fills at forum.dat) leaves both as they were.
TEST_F(ScheduleCommandTest, ASetThatFailsHalfWayChangesNeitherFile) {
    if (!testsupport::FileSizeLimit::Available()) GTEST_SKIP() << testsupport::FileSizeLimit::kNone;
    const common::Lines forums = {R"("FCOMM","通信",256,"1997-04-01","1997-05-01")",
                                  R"("FCHAT","雑談フォーラム",1,"1997-04-01","1997-04-15")",
                                  R"("FBOOK","本と雑誌のフォーラム",1,"1997-04-01","1997-04-15")"};
    writeLines(data("forum.dat"), forums);
    const common::Lines days = {"FCOMM,通信,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"};
    writeLines(data("forum.sch"), days);
    // The limit of 100 bytes has to fall between the two sizes: forum.sch still fits and forum.dat
    // does not, which puts the failure after the days are written. Keep this in mind when changing
    // the records above.
    ASSERT_LT(readFile(data("forum.sch")).size(), 100u);
    ASSERT_GT(readFile(data("forum.dat")).size(), 100u);
    host.answer(ui::Answer::Yes);  // the fatal-error question: stop
    try {
        testsupport::FileSizeLimit full(100);
        RunSchedule(app, {"schedule", "set", "FCOMM", "monthly", "15"}, out, err);
    } catch (const ui::ProgramEnd&) {}
    // The size limit ended with the try block, so recovery can write the files back in full.
    common::FileJournal::Recover(app.journalPath());  // as the next start does
    EXPECT_EQ(common::ReadLines(data("forum.sch")), days);
    EXPECT_EQ(common::ReadLines(data("forum.dat")), forums);
}

// An ID that no instruction file or folder name can carry is refused before any connection.
TEST_F(ScheduleCommandTest, ForumsAddRefusesWhatIsNoForumId) {
    writeLines(data("forum.dat"), {R"("FCOMM","通信","always","none","none")"});
    // FOK is well formed and goes first, yet forum.dat must not gain it: one bad ID stops the
    // whole command.
    for (const std::string& id :
         std::vector<std::string>{"..", "../FX", "F/X", "F,X", "F\"X", "", std::string(300, 'F')}) {
        err.str("");
        EXPECT_EQ(RunForums(app, {"forums", "add", "FOK", id}, out, err), 2) << id;
        EXPECT_EQ(
            err.str(),
            id +
                ": フォーラムIDではありません(ファイル名にできない文字やコンマ、引用符は使えません)。何も登録していません。\n");
    }
    EXPECT_EQ(common::ReadLines(data("forum.dat")), common::Lines{R"("FCOMM","通信","always","none","none")"});
    EXPECT_TRUE(host.messages().empty()) << "no connection was tried";
}

}  // namespace
}  // namespace patrol
