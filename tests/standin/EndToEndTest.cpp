// The stand-in program itself, started as the terminal is started: in its
// folder, with the host argument in double quotes.
#include <gtest/gtest.h>

#include "common/Path.h"
#include "platform/Process.h"
#include "platform/ProgramFiles.h"
#include "standin/StandinSandbox.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

#include "standin/DemoState.h"
#include "standin/InstanceLock.h"
#include "standin/Interactive.h"
#include "standin/Session.h"
#include "standin/TerminalProgram.h"
#include "support/System.h"

namespace standin {
namespace {

// Runs the built program as a child process inside the sandbox. Fault switches reach it through an
// environment variable, and its results are read from its exit code and the files it leaves.
class EndToEndTest : public StandinSandbox {
protected:
    // The program is copied into the sandbox's terminal folder, so each test starts its own copy
    // beside its own files. copy_file throws if the target already exists.
    EndToEndTest() {
        m_program = common::JoinPath(terminalDir(), platform::kTerminalFileName);
        std::filesystem::copy_file(common::JoinPath(QUILLBAY_RELEASE_DIR, platform::kTerminalFileName), m_program);
    }
    // The variable belongs to the whole test process, so a value left behind would reach the
    // children of later tests.
    ~EndToEndTest() override { testsupport::UnsetEnvironment("QUILLBAY_STANDIN_FAULTS"); }

    // Starts the program, waits for its end and returns its exit code. Without faults the variable
    // is removed rather than left alone, so an earlier call's switches do not carry over.
    int run(const char* faults = nullptr) {
        if (faults)
            testsupport::SetEnvironment("QUILLBAY_STANDIN_FAULTS", faults);
        else
            testsupport::UnsetEnvironment("QUILLBAY_STANDIN_FAULTS");
        auto process =
            platform::Process::Start(m_program, {"\"tovascii\""}, terminalDir(), platform::WindowStyle::Minimized);
        EXPECT_TRUE(process.started());
        process.wait();
        return process.exitCode();
    }

    // Compares whole lines; a line that merely contains the text does not count.
    bool has(const common::Lines& lines, const std::string& line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    std::string m_program;
};

TEST_F(EndToEndTest, TwoForumsAPostAndAMailThenThePostInTheNextCapture) {
    upload("tovforum.txt", {"FCOMM,FCOMM.log", "-o \"04/05/97\" FCHAT,FCHAT.log", "bye"});
    // A response to note 3 of FCHAT with its text in res1.txt. The second run finds it again as
    // "Note 3" with "RESPONSE: 1 of 1".
    upload("upload.txt", {"FCHAT,R,3,res1.txt"});
    upload("res1.txt", {"私はほうじ茶です。"});
    // Three lines make up one mail: the recipient's id, the subject and the name of the file with
    // the text.
    upload("sendmail.txt", {"QLB00003 ", "オフ会に参加します", "mail1.txt"});
    upload("mail1.txt", {"よろしくお願いします。"});
    ASSERT_EQ(run(), 0);
    EXPECT_FALSE(common::FileExists(logPath("tov.txt")));
    for (const char* capture : {"FCOMM.log", "FCHAT.log", "ascmail.log", "ascinfo.log"})
        EXPECT_TRUE(captured(capture)) << capture;
    // The response was sent in this run but is not in this run's capture; the next capture brings
    // it.
    EXPECT_FALSE(has(*captured("FCHAT.log"), "私はほうじ茶です。"));
    EXPECT_FALSE(uploaded("upload.txt"));
    EXPECT_FALSE(uploaded("sendmail.txt"));
    // Logs in as the recipient on the same service state, to see that the mail arrived there and
    // did not just vanish from the upload folder.
    Session recipient(state(), common::Clock::Fixed({{1997, 4, 16}, 0, 0, 0}));
    ASSERT_TRUE(recipient.login("QLB00003", "guest003"));
    EXPECT_EQ(recipient.send("mail")[3], "Subject: オフ会に参加します");

    // The old captures are removed so that what is found below can only come from the second run.
    for (const char* capture : {"FCOMM.log", "FCHAT.log", "ascmail.log", "ascinfo.log"})
        common::RemoveFile(logPath(capture));
    upload("tovforum.txt", {"FCHAT,FCHAT.log", "bye"});
    ASSERT_EQ(run(), 0);
    auto second = *captured("FCHAT.log");
    auto body = std::find(second.begin(), second.end(), "私はほうじ茶です。");
    // Guards the negative indexes below: body[-5] needs five lines in front of the text.
    ASSERT_GE(body - second.begin(), 5);
    EXPECT_EQ(body[-5], " Note 3 なんでも雑談フォーラム (FCHAT)");
    EXPECT_EQ(body[-4], "[ RESPONSE: 1 of 1 ]");
    EXPECT_TRUE(body[-2].ends_with("Author:QLB12345 (ひろし)"));
}

TEST_F(EndToEndTest, ACrashLeavesTheMarkerBehind) {
    upload("tovforum.txt", {"FCOMM,FCOMM.log", "bye"});
    // Without a place the crash comes before the first capture but after the marker was made.
    EXPECT_EQ(run("crash"), testsupport::AbortStatus());
    EXPECT_TRUE(common::FileExists(logPath("tov.txt")));
    EXPECT_FALSE(captured("FCOMM.log"));

    common::RemoveFile(logPath("tov.txt"));
    // A semicolon joins two switches. This crash waits until the mail is to be read, so FCOMM.log
    // is already complete.
    EXPECT_EQ(run("no-marker;crash=read-mail"), testsupport::AbortStatus());
    EXPECT_FALSE(common::FileExists(logPath("tov.txt"))) << "the marker never appeared";
    EXPECT_TRUE(captured("FCOMM.log")) << "the duties before the crash were done";

    common::RemoveFile(logPath("FCOMM.log"));
    // A number as the place counts capture lines, hence exactly 7 lines in the file.
    EXPECT_EQ(run("crash=7"), testsupport::AbortStatus()) << "in the middle of a capture";
    EXPECT_TRUE(common::FileExists(logPath("tov.txt")));
    EXPECT_EQ(captured("FCOMM.log")->size(), 7u);
}

TEST_F(EndToEndTest, AHungTerminalKeepsRunningAndKeepsItsMarkerAndAnotherOneStaysOut) {
    upload("tovforum.txt", {"FCOMM,FCOMM.log", "bye"});
    // Set for this one start only and removed right after it; the child has received its own copy
    // by then.
    testsupport::SetEnvironment("QUILLBAY_STANDIN_FAULTS", "hang=read-mail");
    auto hung = platform::Process::Start(m_program, {"\"tovascii\""}, terminalDir(), platform::WindowStyle::Minimized);
    testsupport::UnsetEnvironment("QUILLBAY_STANDIN_FAULTS");
    ASSERT_TRUE(hung.started());
    // A failing ASSERT leaves the test by return, and the destructor still ends the child then.
    // ender is declared after hung, so it is destroyed first and its reference is still valid.
    struct Ender {
        platform::Process& process;
        ~Ender() { process.kill(); }
    } ender{hung};  // a hung terminal never ends by itself, whatever fails below
    // The transcript may not exist yet just after the start, so a missing file counts as no lines.
    auto log = [&] {
        return common::FileExists(common::JoinPath(terminalDir(), "standin.log")) ? transcript() : common::Lines{};
    };
    // Waits up to about 5 seconds, 500 times 10 ms, and stops as soon as the hang is reported.
    for (int i = 0; i < 500 && !has(log(), "hang: read-mail"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(has(log(), "hang: read-mail"));
    EXPECT_TRUE(captured("FCOMM.log")) << "the duties before the hang were done";

    // The second run must give up without touching the first one's marker or transcript, which the
    // checks below confirm.
    EXPECT_EQ(run(), kRunNotConnected) << "a second terminal in the same folder";
    EXPECT_FALSE(hung.hasEnded());
    EXPECT_TRUE(common::FileExists(logPath("tov.txt")));
    EXPECT_TRUE(has(transcript(), "hang: read-mail")) << "the running terminal's transcript is left alone";
}

TEST_F(EndToEndTest, ASessionDoesNotStartWhileAnotherTerminalRunsInTheFolder) {
    // The test process holds the lock itself in place of a running terminal. The program is
    // started without a host argument, so this covers the interactive way in.
    InstanceLock running(terminalDir());
    ASSERT_TRUE(running.held());
    auto session = platform::Process::Start(m_program, {}, terminalDir(), platform::WindowStyle::Hidden);
    ASSERT_TRUE(session.started());
    // Bounded to about 5 seconds and followed by kill, because a session that did start could wait
    // for input without end.
    for (int i = 0; i < 500 && !session.hasEnded(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!session.hasEnded()) session.kill();
    EXPECT_EQ(session.exitCode(), kRunNotConnected);
}

TEST_F(EndToEndTest, WithoutHostArgumentTheProgramIsAnInteractiveSession) {
    // Ids and passwords alternate in one stream: a wrong password first, then the right one, then
    // two commands. There is no command to leave, so the end of the input has to close the
    // session.
    std::istringstream in("QLB12345\nwrong\nQLB12345\nquill123\nforums\nread FGAME\n");
    std::ostringstream out;
    auto password = [&](std::string& p) { return static_cast<bool>(std::getline(in, p)); };
    EXPECT_EQ(RunInteractive(in, out, password, state(), common::Clock::FromEnvironment()), 0);
    std::string text = out.str();
    EXPECT_NE(text.find("ユーザーIDかパスワードが違います。"), std::string::npos);
    EXPECT_NE(text.find("ひろし さん、こんにちは。"), std::string::npos);
    EXPECT_NE(text.find("FGAME       ゲームフォーラム"), std::string::npos);
    EXPECT_NE(text.find("[ RESPONSE: 1 of 1 ]"), std::string::npos);
    EXPECT_NE(text.find("ご利用ありがとうございました。"), std::string::npos) << "the end of the input leaves";

    // A new login on the same state shows that the notes read interactively were recorded as read.
    Session session(state(), common::Clock::FromEnvironment());
    ASSERT_TRUE(session.login(kDemoMemberId, kDemoPassword));
    EXPECT_EQ(session.send("read FGAME"), common::Lines{"該当する発言はありません。"}) << "what was read counts";
}

}  // namespace
}  // namespace standin
