/*
 * Starts a real helper program through Process and checks what reaches it (working folder,
 * arguments, window style) and what comes back (exit code, state after a kill, a move or a failed
 * start). Apart from the exit code, parent and child talk through files in a TempDir that is also
 * the child's working folder: the child writes a result, or waits for a file the test creates.
 * Because the child runs concurrently, a result is read after wait() or by polling with
 * Eventually.
 */
#include "platform/Process.h"

#include "TempDir.h"
#include "support/System.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace platform {
namespace {

using platformtest::ReadBytes;
using platformtest::TempDir;

// The test program (tests/platform/child), the same on every system.
Process Child(const std::vector<std::string>& args, const TempDir& dir, WindowStyle style = WindowStyle::Normal) {
    // The folder is the child's working folder, so relative names in args, such as "go", resolve
    // inside it.
    return Process::Start(QUILLBAY_PROCESS_CHILD, args, dir.path().string(), style);
}

// Bounded so that a fault fails the test instead of hanging it.
template <typename Condition>
bool Eventually(Condition condition) {
    // With a sleep of at least 1 ms a round, the condition gets at least 20 seconds.
    for (int i = 0; i < 20000; ++i) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A last look, for a condition that came true during the final sleep.
    return condition();
}

TEST(Process, RunsInItsWorkingFolderAndReportsTheExitCode) {
    TempDir tmp;
    const auto ours = std::filesystem::current_path();
    Process p = Child({"where", "where"}, tmp);
    ASSERT_TRUE(p.started());
    EXPECT_EQ(std::filesystem::current_path(), ours);
    p.wait();
    // Compares the folders themselves, not their spelling, since a temporary folder may be reached
    // through a symbolic link.
    EXPECT_TRUE(std::filesystem::equivalent(ReadBytes(tmp / "where"), tmp.path()));

    Process ends = Child({"exit", "3"}, tmp);
    ends.wait();
    EXPECT_TRUE(ends.hasEnded());
    EXPECT_EQ(ends.exitCode(), 3);
}

TEST(Process, HasEndedDoesNotBlockAndReaps) {
    TempDir tmp;
    Process p = Child({"wait", "go", "5"}, tmp);
    ASSERT_TRUE(p.started());
    // Not a race: the child cannot end before "go" exists.
    EXPECT_FALSE(p.hasEnded());
    EXPECT_EQ(p.exitCode(), -1);

    { std::ofstream(tmp / "go"); }
    ASSERT_TRUE(Eventually([&] { return p.hasEnded(); }));
    EXPECT_EQ(p.exitCode(), 5);
    // Asking again once the child is reaped must give the same answer.
    EXPECT_TRUE(p.hasEnded());
}

TEST(Process, ArgumentsArriveUnsplit) {
    TempDir tmp;
    // Blanks, quotes and backslashes as the system's own splitting of a command line meets them.
    const std::vector<std::string> args{
        "a b", "c'd", "$HOME", "", "say \"hi\"", "C:\\dir\\", "tab\tin", "\\\\\"", "end\\ \\", "はなこ テスト"};
    // The first "args" is the child's command, the second the file it writes.
    std::vector<std::string> command{"args", "args"};
    command.insert(command.end(), args.begin(), args.end());
    Process p = Child(command, tmp);
    ASSERT_TRUE(p.started());
    p.wait();
    std::string expected;
    // The brackets show the borders: "a b" split in two would arrive as [a][b], and the empty
    // argument shows as [].
    for (const std::string& arg : args) expected += "[" + arg + "]";
    EXPECT_EQ(ReadBytes(tmp / "args"), expected);
}

TEST(Process, PassesTheWindowStyle) {
    const std::pair<WindowStyle, std::string> cases[] = {
        {WindowStyle::Normal, "normal"}, {WindowStyle::Minimized, "minimized"}, {WindowStyle::Hidden, "hidden"}};
    // The child must see the new value in place of this one, not as a second entry beside it.
    testsupport::SetEnvironment("QUILLBAY_WINDOW_STYLE", "stale");
    for (const auto& [style, text] : cases) {
        TempDir tmp;
        Process p = Child({"style", "style"}, tmp, style);
        ASSERT_TRUE(p.started());
        p.wait();
        EXPECT_EQ(ReadBytes(tmp / "style"), text + " 1") << "set once, to the style";
    }
    testsupport::UnsetEnvironment("QUILLBAY_WINDOW_STYLE");
}

TEST(Process, ProgramsThatCannotRunAreNotStarted) {
    TempDir tmp;
    { std::ofstream(tmp / "plain") << "#!/bin/sh\n"; }  // not executable
    const struct {
        std::string program, workingDir;
    } cases[] = {
        {tmp / "missing", tmp.path().string()},
        {tmp / "plain", tmp.path().string()},
        {tmp.path().string(), tmp.path().string()},  // a folder
        {"", tmp.path().string()},
        {QUILLBAY_PROCESS_CHILD, tmp / "no-such-folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program + " in " + c.workingDir);
        Process p = Process::Start(c.program, {"exit", "0"}, c.workingDir, WindowStyle::Normal);
        EXPECT_FALSE(p.started());
        // A failed start counts as ended, so a loop that polls hasEnded() finishes.
        EXPECT_TRUE(p.hasEnded());
        EXPECT_EQ(p.exitCode(), -1);
    }
}

TEST(Process, KillEndsTheChild) {
    TempDir tmp;
    Process p = Child({"sleep"}, tmp);
    ASSERT_TRUE(p.started());
    p.kill();
    // Asked without a wait() or polling, so the end must already be visible when kill() returns.
    EXPECT_TRUE(p.hasEnded());
    // The shell's convention for death by a signal: 128 plus SIGKILL's 9 gives 137.
    EXPECT_EQ(p.exitCode(), 128 + 9);
}

TEST(Process, MovingHandsOverTheChild) {
    TempDir tmp;
    Process first = Child({"exit", "4"}, tmp);
    Process second = std::move(first);
    EXPECT_FALSE(first.started());  // NOLINT(bugprone-use-after-move)
    ASSERT_TRUE(second.started());
    second.wait();
    EXPECT_EQ(second.exitCode(), 4);
}

TEST(Process, ChildOutlivesTheObject) {
    TempDir tmp;
    {
        // The object goes while the child still waits for "go", so its destructor must neither
        // kill the child nor wait for it; waiting would hang, as "go" is created afterwards.
        Process p = Child({"wait-write", "go", "done"}, tmp);
        ASSERT_TRUE(p.started());
    }
    { std::ofstream(tmp / "go"); }
    // Compares the content, because the file exists, still empty, before the text is written.
    EXPECT_TRUE(Eventually([&] { return ReadBytes(tmp / "done") == "done"; }));
    // Looked at without reaping: no ended child of ours may stay a zombie.
    EXPECT_TRUE(Eventually([] { return testsupport::NoChildLeftUnreaped(); }));
}

}  // namespace
}  // namespace platform
