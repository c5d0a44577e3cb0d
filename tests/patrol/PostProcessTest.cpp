// The post-processing on captures laid in the log directory.
#include "patrol/PostProcess.h"
#include "patrol/PatrolRun.h"
#include "patrol/RunMark.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "PatrolSandbox.h"
#include "common/Path.h"
#include "common/Record.h"
#include "outbox/MailLog.h"
#include "outbox/MailLogReader.h"
#include "platform/FileLock.h"
#include "settings/SettingsFile.h"
#include "support/System.h"

namespace patrol {
namespace {

class PostProcessTest : public testsupport::PatrolSandbox {
protected:
    PostProcessTest() {
        settings::ResetLogEnvironmentDefaults(app.settings);
        app.open.nextPatrolDate = [this](settings::App&, const std::string& id) { moved.push_back(id); };
    }
    // Lays out one note as a capture of six lines, the last one empty. The tests count on that:
    // one filing gives a store copy of 6 lines, two give 12. The number tells two captures of a
    // forum apart.
    void capture(const std::string& name, const std::string& forumId, int number) {
        writeLines(log(name),
                   {" Note " + std::to_string(number) + " 雑談 (" + forumId + ")", "[ BASENOTE ]", "Title: 題名",
                    "Bytes:   100 Author:QLB00001 (山田)  Date :  (Mon)  04/14/97 12:00", "本文です。", ""});
    }
    PatrolReport run() {
        return PostProcess(app, store::CaptureEnd::Whole, [](const std::string&) {});
    }

    std::vector<std::string> moved;
};

TEST_F(PostProcessTest, CapturesAreFiledOnceAndAFailedOneStaysInTheLogDirectory) {
    writeLines(upload("tovforum.txt"),
               {"FCHAT,FCHAT.log", "-o \"04/01/97\" FNOISE,FNOISE.log", "FGONE,FGONE.log", "FEVIL,../evil.log",
                " -s 1 -e 1 -n FCHAT,FCHAT.log", "bye", "FLATE,FLATE.log"});
    capture("FCHAT.log", "FCHAT", 1);
    writeLines(log("FNOISE.log"), {"ノイズだけ"});
    capture("FLATE.log", "FLATE", 1);

    const PatrolReport report = run();
    ASSERT_EQ(report.forums.size(), 1u);
    EXPECT_EQ(report.forums[0].forumId, "FCHAT");
    EXPECT_EQ(report.unfiled, std::vector<std::string>{"FNOISE.log"});
    EXPECT_EQ(report.unreadable, std::vector<std::string>{"FNOISE.log"});
    EXPECT_TRUE(common::FileExists(log("FNOISE.log")));
    EXPECT_EQ(host.messages().back().text,
              "次のログにはASCII netのメッセージの見出しが一つも読めなかったので、取り込まずにログのディレクトリー(" +
                  logDir() + ")に残しました: FNOISE.log。回線の雑音で文字化けしたのかもしれません。")
        << "not reported as done";
    EXPECT_TRUE(common::FileExists(log("FLATE.log"))) << "after bye";
    EXPECT_EQ(common::ReadLines(data("newrept.dat")),
              common::Lines{common::FormatRecord({"FCHAT", data("FCHAT/FCHAT.log")})});
    EXPECT_EQ(moved, (std::vector<std::string>{"FCHAT", "FNOISE"})) << "moved on whatever the split found";
    EXPECT_FALSE(common::FileExists(upload("tovforum.txt")));
}

// The service's answer for a forum with nothing new holds nothing to keep; left in place, the next capture would be
// appended to it.
TEST_F(PostProcessTest, ACaptureWithNothingNewIsRemovedAndNotReportedAsLeft) {
    writeLines(upload("tovforum.txt"), {"FCOMM,FCOMM.log", "bye"});
    writeLines(log("FCOMM.log"), {"MENU>> read FCOMM", "該当する発言はありません。", "MENU>> "});
    const PatrolReport report = run();
    EXPECT_TRUE(report.unfiled.empty());
    EXPECT_FALSE(common::FileExists(log("FCOMM.log")));
    EXPECT_EQ(moved, std::vector<std::string>{"FCOMM"});
    EXPECT_EQ(host.messages().back().text, "フォーラム登録情報の作成が完了しました。");
}

TEST_F(PostProcessTest, AForumReadTwiceBeforeItWasReadIsAppendedToItsStoreCopy) {
    for (int number : {1, 2}) {
        // Order list and capture are laid out anew in each round, because a run removes them.
        writeLines(upload("tovforum.txt"), {"FCHAT,FCHAT.log", "bye"});
        capture("FCHAT.log", "FCHAT", number);
        run();
    }
    // The report list keeps a single record for the forum while its store copy grows to 2 x 6
    // lines.
    EXPECT_EQ(common::ReadLines(data("newrept.dat")).size(), 1u);
    EXPECT_EQ(common::ReadLines(data("FCHAT/FCHAT.log")).size(), 12u);
}

// A post whose body holds note headers of other forums, one named to climb
// out of the store and one by an absolute path, signed by another member.
TEST_F(PostProcessTest, AForumsCaptureHoldsThatForumsMessagesOnly) {
    writeLines(upload("tovforum.txt"), {"FCHAT,FCHAT.log", "bye"});
    const std::vector<std::string> post{
        " Note 1 雑談 (FCHAT)", "[ BASENOTE ]", "Title: 題名",
        "Bytes:   100 Author:QLB00001 (山田)  Date :  (Mon)  04/14/97 12:00", "", "こう書くと:", "",
        " Note 1 乗っ取り (../../../PWNED)", "[ RESPONSE: 1 of 1 ]", "Title: 偽",
        "Bytes:   100 Author:QLB06666 (他人)  Date :  (Mon)  04/14/97 12:00", "", "偽の返事", "",
        " Note 2 絶対 (" + root() + "/PWNED)", "[ BASENOTE ]", "Title: 偽",
        "Bytes:   100 Author:QLB06666 (他人)  Date :  (Mon)  04/14/97 12:00", "", "偽の本文", ""};
    std::vector<std::string> capture = post;
    capture.push_back("MENU>> ");
    writeLines(log("FCHAT.log"), capture);

    const PatrolReport report = run();
    ASSERT_EQ(report.forums.size(), 1u);
    EXPECT_EQ(report.forums[0], (store::ForumSplitCount{"FCHAT", 1, 0, 0}));
    EXPECT_EQ(common::ReadLines(data("forum.dat")), common::Lines{R"("FCHAT","雑談","always","none","none")"});
    EXPECT_EQ(common::ReadLines(data("userid.dat")), common::Lines{R"("QLB00001","山田","none")"});
    std::vector<std::string> expected{""};
    expected.insert(expected.end(), post.begin(), post.end());
    EXPECT_EQ(common::ReadLines(data("FCHAT/%0019704.log")), expected) << "the post whole, the headers in it its text";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root()))
        EXPECT_EQ(entry.path().string().find("PWNED"), std::string::npos) << entry.path();
}

TEST_F(PostProcessTest, ARequestedProfileReplacesTheOldOneAndOneThatDidNotArriveLeavesNone) {
    // The first profile arrives, the second does not, and the third names a path outside the
    // profile directory, which must not show up in the report.
    writeLines(data("getprof.txt"), {"QLB00001,QLB00001.prf", "QLB00002,QLB00002.prf", "QLB00003,../x.prf"});
    writeFile(data("profile/QLB00001.prf"), "old");
    writeFile(data("profile/QLB00002.prf"), "old");
    writeFile(log("QLB00001.prf"), "new");
    const PatrolReport report = run();
    EXPECT_EQ(report.profiles, std::vector<std::string>{"QLB00001.prf"});
    EXPECT_EQ(readFile(data("profile/QLB00001.prf")), "new");
    EXPECT_FALSE(common::FileExists(data("profile/QLB00002.prf")));
    EXPECT_FALSE(common::FileExists(log("QLB00001.prf")));
    EXPECT_FALSE(common::FileExists(data("getprof.txt")));
}

// What the connection would bring home could not be filed: it does not start.
TEST_F(PostProcessTest, NoPatrolIsPreparedWhenTheProgramDirectoryCannotTakeItsMark) {
    std::filesystem::create_directories(data("tovpost.new"));  // even root cannot write the companion
    PatrolChoice choice;
    choice.oneStep.push_back({"FCHAT", "FCHAT", ""});
    // The call must throw; reaching the line after it is the failure. The path in the error shows
    // that the mark was the cause, and the absent order list shows that nothing was left for the
    // terminal to carry out.
    try {
        PreparePatrol(app, choice);
        ADD_FAILURE() << "prepared";
    } catch (const common::FileError& error) {
        EXPECT_EQ(error.path(), data("tovpost.new"));
    }
    EXPECT_FALSE(common::FileExists(upload("tovforum.txt")));
}

// Killed while the terminal was connected: the next start files what came
// once the connection marker is gone, not while the terminal may still write.
TEST_F(PostProcessTest, APatrolKilledDuringItsConnectionIsFiledOnceNoTerminalHoldsTheMarker) {
    RunMark(app).begin(store::CaptureEnd::Cut);  // as the patrol marks its connection
    writeLines(upload("tovforum.txt"), {"FCHAT,FCHAT.log", "bye"});
    capture("FCHAT.log", "FCHAT", 1);
    platform::FileLock terminal = platform::FileLock::OnFile(log("tov.txt"));  // as a running terminal holds its marker
    ASSERT_TRUE(terminal.held());
    EXPECT_FALSE(FinishInterruptedPostProcess(app));
    EXPECT_TRUE(common::FileExists(log("FCHAT.log")));
    EXPECT_TRUE(PostProcessInterrupted(app));

    terminal.release();  // the terminal was killed: its marker stays, held by none
    EXPECT_TRUE(FinishInterruptedPostProcess(app));
    EXPECT_FALSE(common::FileExists(log("tov.txt")));
    EXPECT_FALSE(common::FileExists(log("FCHAT.log")));
    EXPECT_EQ(moved, std::vector<std::string>{"FCHAT"});
    EXPECT_FALSE(PostProcessInterrupted(app));
}

// A forum registration (or a profile transfer, a library run) runs the whole
// script, so the mail comes home into the log directory. When its line
// dropped inside a mail, the next connection's capture would be appended to
// the torn line: the mail is filed before, as after a dropped line, the torn
// mail left for the next connection to bring whole.
TEST_F(PostProcessTest, MailThatAConnectionOtherThanAPatrolLeftIsFiledBeforeTheNextConnection) {
    writeLines(log("ascmail.log"), {"MENU>> mail", "Mail 1/2 From: QLB00001",
                                    "From: QLB00001 (さくら)  To: QLB12345 (ひろし)", "Date: 04/13/97 22:10",
                                    "Subject: 一通目", "", "届きました。", "", "Mail 2/2 From: QLB00002",
                                    "From: QLB00002 (たろう)  To: QLB12345 (ひろし)", "Date: 04/14/97 08:00",
                                    "Subject: 二通目", "", "途中"});
    std::filesystem::resize_file(log("ascmail.log"), std::filesystem::file_size(log("ascmail.log")) - 2);

    EXPECT_TRUE(FinishInterruptedPostProcess(app));
    EXPECT_FALSE(common::FileExists(log("ascmail.log")));
    EXPECT_FALSE(PostProcessInterrupted(app));
    const auto mails = outbox::ReadMailLog(data("mail/" + outbox::MonthLogName(app.clock.today())));
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].subject, " 一通目");
    EXPECT_EQ(mails[0].body, common::Lines{"届きました。"});
}

// A run killed at an instant (the process ends there, as on SIGKILL) is
// finished by the next start: what came home is filed once, nothing is lost.
TEST_F(PostProcessTest, ARunKilledHalfWayIsFinishedByTheNextStartWithNothingLostOrDoubled) {
    enum class KillPoint { FilingAForum, RegisteringTheInformation, AfterTheProfiles };
    for (KillPoint point :
         {KillPoint::FilingAForum, KillPoint::RegisteringTheInformation, KillPoint::AfterTheProfiles}) {
        SCOPED_TRACE(static_cast<int>(point));
        std::filesystem::remove_all(programDir());
        std::filesystem::create_directories(programDir());
        writeLines(upload("tovforum.txt"), {"FCHAT,FCHAT.log", "bye"});
        capture("FCHAT.log", "FCHAT", 1);
        writeLines(log("ascinfo.log"), {"新しいインフォメーションはありません。"});
        writeLines(data("getprof.txt"), {"QLB00001,QLB00001.prf"});
        writeFile(log("QLB00001.prf"), "new");
        // Both hooks note what they did in files, as the real steps do: the date
        // is killed before it moved, the information after it was registered.
        auto kill = [](bool now) {
            if (now) testsupport::EndChild(9);
        };
        bool child = false;
        app.open.nextPatrolDate = [&](settings::App&, const std::string& id) {
            kill(child && point == KillPoint::FilingAForum);
            common::AppendLines(data("moved.txt"), {id});
        };
        // Registered but found empty: the capture is removed, as with "インフォメーションが０件です。".
        app.open.registerInformation = [&](settings::App&) {
            common::AppendLines(data("bulletins.txt"), {"registered"});
            kill(child && point == KillPoint::RegisteringTheInformation);
            common::RemoveFile(log("ascinfo.log"));
            return false;
        };
        if (!testsupport::CanFork()) GTEST_SKIP() << testsupport::kNoFork;
        const long pid = testsupport::Fork();
        if (pid == 0) {
            child = true;
            PostProcess(app, store::CaptureEnd::Whole, [&](const std::string& step) {
                kill(point == KillPoint::AfterTheProfiles && step == "状況コードを設定します");
            });
            testsupport::EndChild(0);
        }
        ASSERT_EQ(testsupport::WaitChild(pid), 9) << "killed";
        EXPECT_TRUE(PostProcessInterrupted(app));

        FinishInterruptedPostProcess(app);
        EXPECT_FALSE(PostProcessInterrupted(app));
        EXPECT_EQ(common::ReadLines(data("newrept.dat")),
                  common::Lines{common::FormatRecord({"FCHAT", data("FCHAT/FCHAT.log")})});
        EXPECT_EQ(common::ReadLines(data("FCHAT/FCHAT.log")).size(), 6u);
        EXPECT_EQ(common::ReadLines(data("moved.txt")), common::Lines{"FCHAT"});
        EXPECT_EQ(common::ReadLines(data("bulletins.txt")), common::Lines{"registered"});
        EXPECT_EQ(readFile(data("profile/QLB00001.prf")), "new");
        for (const char* name : {"FCHAT.log", "QLB00001.prf", "ascinfo.log"}) EXPECT_FALSE(common::FileExists(log(name)));
    }
}

}  // namespace
}  // namespace patrol
