/*
 * Runs StartConnection and WaitForConnection against a shell script that plays the terminal
 * program. The script creates a marker file to say it is connected and removes it to say the
 * connection is over; the wait follows that marker and the process itself. The two sides keep in
 * step through the files "go" and "seen", which the fixture's poll callback writes and the script
 * waits for. The tests cover a normal end, ends without notice, a cancelled wait and a terminal
 * that cannot start.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "TerminalSandbox.h"
#include "common/Path.h"
#include "common/TextFile.h"
#include "platform/ProgramFiles.h"
#include "terminal/Terminal.h"
#include "support/System.h"

namespace terminal {
namespace {

using common::JoinPath;

// Stands in for the terminal program: a shell script with the program's name.
class ConnectionTest : public terminaltest::TerminalSandbox {
protected:
    // Writes the script at the place and under the name StartConnection looks for. The body can
    // use $marker, $go and $seen; their paths stand in single quotes so that spaces in them do no
    // harm.
    void writeTerminal(const std::string& body) {
        const std::string path = JoinPath(terminalDir(), std::string(platform::kTerminalFileName));
        writeFile(path, "#!/bin/sh\nmarker='" + marker() + "'\ngo='" + signal("go") + "'\nseen='" + signal("seen") +
                            "'\n" + body);
        // Without the execute permission the script could not be started as a program.
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    }
    std::string marker() const { return JoinPath(logDir(), "tov.txt"); }
    // The fake terminal connects once the wait has polled and holds its marker
    // until the wait has seen it, so that no poll can miss a phase.
    std::string signal(const char* name) const { return JoinPath(root(), name); }
    // The marker appears only after "go", written on a Connecting poll, and what follows in the
    // body runs only after "seen", written on a Connected poll.
    static constexpr const char* kHoldMarker =
        "while [ ! -e \"$go\" ]; do sleep 0.01; done\n: > \"$marker\"\n"
        "while [ ! -e \"$seen\" ]; do sleep 0.01; done\n";

    // Records the phases; says it has seen the connection; gives up after a
    // bounded number of polls so that a fault fails instead of hanging.
    ConnectionEnd wait(platform::Process& process, int maxPolls = 2000) {
        // A phase is recorded only when it changes, so many polls leave a short list such as
        // Connecting, Connected. The signal is written again on each poll, which does no harm
        // because the script only tests that the file exists. The 2000th poll returns false and so
        // cancels the wait. polls runs on through a whole test, so waits in one test share that
        // bound.
        return WaitForConnection(app, process, [&](ConnectionPhase phase) {
            if (phases.empty() || phases.back() != phase) phases.push_back(phase);
            writeFile(signal(phase == ConnectionPhase::Connecting ? "go" : "seen"), "");
            return static_cast<int>(++polls) < maxPolls;
        });
    }

    std::vector<ConnectionPhase> phases;
    std::size_t polls = 0;
};

// Expected when the terminal ends with exit code 0 but has not removed its marker, or never made
// one.
const ui::Message kAbnormalEnd{
    "秀termが接続の終わりを知らせないまま終了しました。ASCII netとの接続は正常に終わらなかったようです。",
    "TOVからの警告", ui::Icon::Exclamation};
// Expected when the terminal ends with a failure code or is killed, whether or not the marker is
// still there.
const ui::Message kDroppedLine{
    "回線が途中で切れたようです!秀termが異常終了しました。届いた分のログは取り込みますが、切れた最後のメッセージは既読にしないので、次の巡回でもう一度取ってきます。",
    "TOVからの警告", ui::Icon::Exclamation};

TEST_F(ConnectionTest, StartsOnTheHostMinimisedInItsFolderAndFollowsTheMarker) {
    if (!testsupport::CanRunShellScripts()) GTEST_SKIP() << testsupport::kNoShell;
    // The script notes its argument count, first argument, folder and window style before it
    // connects, so the file is complete once the wait is over. The argument arrives with its
    // double quotes.
    writeTerminal("printf '%s|%s|%s|%s' \"$#\" \"$1\" \"$(pwd)\" \"$QUILLBAY_WINDOW_STYLE\" > '" + root() + "/args'\n" +
                  kHoldMarker + "rm \"$marker\"\n");
    platform::Process process = StartConnection(app);
    ASSERT_TRUE(process.started());
    EXPECT_EQ(wait(process), ConnectionEnd::Normal);
    EXPECT_EQ(readFile(JoinPath(root(), "args")), "1|\"tovascii\"|" + terminalDir() + "|minimized");
    EXPECT_EQ(phases, (std::vector<ConnectionPhase>{ConnectionPhase::Connecting, ConnectionPhase::Connected}));
    EXPECT_TRUE(host.messages().empty());
    EXPECT_GE(host.yieldCount(), static_cast<int>(polls)) << "window events run on every poll";
}

TEST_F(ConnectionTest, ATerminalThatStaysOpenAfterTheConnectionEndsTheWait) {
    if (!testsupport::CanRunShellScripts()) GTEST_SKIP() << testsupport::kNoShell;
    // exec turns the shell into sleep under the same process, so the kill at the end stops it and
    // leaves no child behind. The removed marker alone ends the wait here.
    writeTerminal(std::string(kHoldMarker) + "rm \"$marker\"\nexec sleep 30\n");
    platform::Process process = StartConnection(app);
    ASSERT_TRUE(process.started());
    EXPECT_EQ(wait(process), ConnectionEnd::Normal);
    EXPECT_FALSE(process.hasEnded());
    process.kill();
}

TEST_F(ConnectionTest, ATerminalThatEndsFirstEndsTheWaitAbnormally) {
    if (!testsupport::CanRunShellScripts()) GTEST_SKIP() << testsupport::kNoShell;
    const struct {
        const char* what;
        std::string body;
        ui::Message told;
    } cases[] = {
        {"never connects", "exit 0\n", kAbnormalEnd},
        {"ends connected, marker left", std::string(kHoldMarker) + "exit 0\n", kAbnormalEnd},
        {"crashes connected, marker left", std::string(kHoldMarker) + "kill -9 $$\n", kDroppedLine},
        {"fails connected, marker left", std::string(kHoldMarker) + "exit 3\n", kDroppedLine},
        {"drops the line, marker removed", std::string(kHoldMarker) + "rm \"$marker\"\nexit 3\n", kDroppedLine},
    };
    for (const auto& c : cases) {
        host.clearMessages();
        // Signals left from the case before would let the next script run straight through its
        // waits, and a poll could miss the connected phase.
        common::RemoveFile(signal("go"));
        common::RemoveFile(signal("seen"));
        writeTerminal(c.body);
        platform::Process process = StartConnection(app);
        ASSERT_TRUE(process.started()) << c.what;
        EXPECT_EQ(wait(process), ConnectionEnd::EndedAbnormally) << c.what;
        EXPECT_FALSE(common::FileExists(marker())) << c.what << ": a leftover marker is removed";
        EXPECT_EQ(host.messages(), std::vector<ui::Message>{c.told}) << c.what;
    }
}

TEST_F(ConnectionTest, ACancelledWaitLeavesTheTerminalAndItsMarkerAlone) {
    if (!testsupport::CanRunShellScripts()) GTEST_SKIP() << testsupport::kNoShell;
    // No hold is needed: the marker appears at once and stays, so a later poll is bound to see it.
    writeTerminal(": > \"$marker\"\nexec sleep 30\n");
    platform::Process process = StartConnection(app);
    ASSERT_TRUE(process.started());
    std::vector<ConnectionPhase> asked;
    auto end = WaitForConnection(app, process, [&](ConnectionPhase phase) {
        asked.push_back(phase);
        // Refusing on Connected cancels the wait. The count is only a stop against hanging, and
        // the check of the last phase below tells the two apart.
        return phase != ConnectionPhase::Connected && asked.size() < 2000;
    });
    EXPECT_EQ(end, ConnectionEnd::Cancelled);
    EXPECT_EQ(asked.back(), ConnectionPhase::Connected);
    EXPECT_TRUE(common::FileExists(marker()));
    EXPECT_FALSE(process.hasEnded());
    EXPECT_TRUE(host.messages().empty());
    process.kill();
}

TEST_F(ConnectionTest, ATerminalThatCannotStartIsReportedWithTheCallersMessage) {
    const ui::Message own{"たぶん秀termがすでに起動しているせいで、秀termが起動できません。秀termを終了してください。",
                          "Quillbay", ui::Icon::None};
    // No script has been written, so both starts fail and the test needs no shell. The first call
    // reports the default message, the second the one handed in.
    EXPECT_FALSE(StartConnection(app).started()) << "no terminal program";
    EXPECT_FALSE(StartConnection(app, own).started());
    EXPECT_EQ(host.messages(), (std::vector<ui::Message>{ConnectionStartFailure(), own}));
    EXPECT_EQ(ConnectionStartFailure(),
              (ui::Message{"既に秀termが起動しているか、秀termのホスト名がtovasciiで登録されていません。",
                           "TOVからの指摘", ui::Icon::Exclamation}));
}

}  // namespace
}  // namespace terminal
