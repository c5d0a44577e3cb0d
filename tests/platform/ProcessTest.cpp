/*
 * Tests starting and watching child processes with small shell scripts. Process::Start gives an
 * object whose started() tells whether the program runs; wait() blocks for the end, hasEnded()
 * only looks, and exitCode() is -1 until an end has been seen. Files in a temporary folder carry
 * data both ways: scripts write what they saw, and a file named "go" lets a waiting script finish.
 */
#include "platform/Process.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sys/wait.h>
#include <thread>

namespace platform {
namespace {

using platformtest::ReadBytes;
using platformtest::TempDir;

Process Shell(const std::string& script, const TempDir& dir, WindowStyle style = WindowStyle::Normal) {
    return Process::Start("/bin/sh", {"-c", script}, dir.path().string(), style);
}

// Bounded so that a fault fails the test instead of hanging it.
template <typename Condition>
bool Eventually(Condition condition) {
    // 20000 rounds of at least 1 ms give a slow machine 20 seconds or more, while a condition that
    // comes true early costs almost nothing.
    for (int i = 0; i < 20000; ++i) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return condition();
}

TEST(Process, RunsInItsWorkingFolderAndReportsTheExitCode) {
    TempDir tmp;
    const auto ours = std::filesystem::current_path();
    Process p = Shell("pwd > where; exit 3", tmp);
    ASSERT_TRUE(p.started());
    // The folder change must happen in the child alone, since the working folder belongs to the
    // whole process.
    EXPECT_EQ(std::filesystem::current_path(), ours);

    p.wait();
    EXPECT_TRUE(p.hasEnded());
    EXPECT_EQ(p.exitCode(), 3);
    EXPECT_EQ(ReadBytes(tmp / "where"), tmp.path().string() + "\n");
}

TEST(Process, HasEndedDoesNotBlockAndReaps) {
    TempDir tmp;
    Process p = Shell("while [ ! -e go ]; do sleep 0.01; done; exit 5", tmp);
    ASSERT_TRUE(p.started());
    // The script cannot end before "go" exists, so this is certain to see a running child.
    EXPECT_FALSE(p.hasEnded());
    EXPECT_EQ(p.exitCode(), -1);

    { std::ofstream(tmp / "go"); }
    ASSERT_TRUE(Eventually([&] { return p.hasEnded(); }));
    EXPECT_EQ(p.exitCode(), 5);
    EXPECT_TRUE(p.hasEnded());
}

TEST(Process, ArgumentsArriveUnsplit) {
    TempDir tmp;
    // With -c, the shell takes "sh" as $0 and the other four as "$@". The brackets show where each
    // one begins and ends, the empty one too.
    Process p = Process::Start("/bin/sh", {"-c", "printf '[%s]' \"$@\" > args", "sh", "a b", "c'd", "$HOME", ""},
                               tmp.path().string(), WindowStyle::Normal);
    ASSERT_TRUE(p.started());
    p.wait();
    EXPECT_EQ(ReadBytes(tmp / "args"), "[a b][c'd][$HOME][]");
}

TEST(Process, PassesTheWindowStyle) {
    const std::pair<WindowStyle, std::string> cases[] = {
        {WindowStyle::Normal, "normal"}, {WindowStyle::Minimized, "minimized"}, {WindowStyle::Hidden, "hidden"}};
    ::setenv("QUILLBAY_WINDOW_STYLE", "stale", 1);
    for (const auto& [style, text] : cases) {
        TempDir tmp;
        Process p =
            Shell("env | grep -c '^QUILLBAY_WINDOW_STYLE=' > count; printf %s \"$QUILLBAY_WINDOW_STYLE\" > style", tmp,
                  style);
        ASSERT_TRUE(p.started());
        p.wait();
        EXPECT_EQ(ReadBytes(tmp / "style"), text);
        // The variable was set to "stale" before, so one line shows that the child's value
        // replaced it and was not added as a second entry.
        EXPECT_EQ(ReadBytes(tmp / "count"), "1\n");
    }
    ::unsetenv("QUILLBAY_WINDOW_STYLE");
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
        {"/bin/sh", tmp / "no-such-folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program + " in " + c.workingDir);
        Process p = Process::Start(c.program, {"-c", "exit 0"}, c.workingDir, WindowStyle::Normal);
        // A program that cannot run is reported by Start itself and not as an exit code of a
        // child. Such an object counts as ended, so a loop that polls hasEnded() stops.
        EXPECT_FALSE(p.started());
        EXPECT_TRUE(p.hasEnded());
        EXPECT_EQ(p.exitCode(), -1);
    }
}

TEST(Process, KillEndsTheChild) {
    TempDir tmp;
    // exec puts sleep in the shell's place, so the kill hits sleep itself and leaves no grandchild
    // running.
    Process p = Shell("exec sleep 1000", tmp);
    ASSERT_TRUE(p.started());
    p.kill();
    EXPECT_TRUE(p.hasEnded());
    // Death by a signal is reported the way shells do it, as 128 plus the signal number; SIGKILL
    // is 9.
    EXPECT_EQ(p.exitCode(), 128 + 9);
}

TEST(Process, MovingHandsOverTheChild) {
    TempDir tmp;
    Process first = Shell("exit 4", tmp);
    Process second = std::move(first);
    EXPECT_FALSE(first.started());  // NOLINT(bugprone-use-after-move)
    ASSERT_TRUE(second.started());
    second.wait();
    EXPECT_EQ(second.exitCode(), 4);
}

TEST(Process, ChildOutlivesTheObject) {
    TempDir tmp;
    {
        Process p = Shell("while [ ! -e go ]; do sleep 0.01; done; echo done > done", tmp);
        ASSERT_TRUE(p.started());
    }
    { std::ofstream(tmp / "go"); }
    // "go" is made only after the object is destroyed, so the script can write "done" only if the
    // destructor left it running.
    EXPECT_TRUE(Eventually([&] { return ReadBytes(tmp / "done") == "done\n"; }));
    // Looked at without reaping: no ended child of ours may stay a zombie.
    EXPECT_TRUE(Eventually([] {
        siginfo_t info{};
        // waitid fails when there are no children left, and si_pid stays 0 when there are some but
        // none has ended. WNOWAIT leaves an ended child in place, so the check cannot clear up
        // what it looks for.
        return ::waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid == 0;
    }));
}

}  // namespace
}  // namespace platform
