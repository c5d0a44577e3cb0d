/*
 * Checks a lock kept on a file: who holds it, what a refused attempt reports and when it ends.
 * OnExistingFile needs the file there, OnNewFile needs it absent, and OnFile takes it either way.
 * held() tells whether the attempt worked; problem() stays empty when the file is just missing,
 * already there or busy. Forked children play the other program, since a lock must also end with
 * its process.
 */
#include "platform/FileLock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TempDir.h"
#include "support/System.h"

namespace platform {
namespace {

TEST(FileLockTest, OneHolderAtATimeAndTheFileStaysUntilRemoved) {
    platformtest::TempDir dir;
    const std::string path = dir / "view.lck";
    EXPECT_FALSE(FileLock::OnExistingFile(path).held()) << "no file, no lock";
    EXPECT_EQ(FileLock::OnExistingFile(path).problem(), "");
    EXPECT_NE(FileLock::OnNewFile(dir / "no folder/view.lck").problem(), "") << "what stops it is told";
    FileLock first = FileLock::OnNewFile(path);
    ASSERT_TRUE(first.held());
    EXPECT_FALSE(FileLock::OnNewFile(path).held()) << "the file exists";
    EXPECT_EQ(FileLock::OnNewFile(path).problem(), "");
    // The first lock belongs to this same process, so two attempts shut each other out even within
    // one program.
    EXPECT_FALSE(FileLock::OnExistingFile(path).held()) << "held by another";
    FileLock moved = std::move(first);
    EXPECT_FALSE(first.held());
    EXPECT_FALSE(FileLock::OnExistingFile(path).held()) << "the moved lock is still held";
    // Assigning an empty lock lets go of the one held until now.
    moved = FileLock();
    EXPECT_TRUE(std::filesystem::exists(path)) << "letting go leaves the file";
    FileLock taken = FileLock::OnExistingFile(path);
    ASSERT_TRUE(taken.held());
    taken.removeFile();
    EXPECT_FALSE(taken.held());
    EXPECT_FALSE(std::filesystem::exists(path));
}

// On Windows a program may hold a file open without sharing it: that file is held.
TEST(FileLockTest, AFileAnotherProgramHoldsOpenIsHeld) {
    // Permission bits serve here as the sign of a system other than Windows.
    if (testsupport::HasPermissionBits()) GTEST_SKIP() << "files are held open without sharing on Windows";
    platformtest::TempDir dir;
    const std::string path = dir / "tov.txt";
    { std::ofstream(common::FsPath(path)); }
    {
        const testsupport::FileHeldShut held(path, false);
        EXPECT_TRUE(FileLockHeld(path));
        const FileLock lock = FileLock::OnFile(path);
        EXPECT_FALSE(lock.held());
        EXPECT_EQ(lock.problem(), "") << "busy is no problem to report";
    }
    EXPECT_FALSE(FileLockHeld(path)) << "let go";
}

TEST(FileLockTest, ALockOfAProcessThatEndedCanBeTaken) {
    platformtest::TempDir dir;
    const std::string path = dir / "view.lck";
    if (!testsupport::CanFork()) GTEST_SKIP() << testsupport::kNoFork;
    const long child = testsupport::Fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        FileLock lock = FileLock::OnNewFile(path);
        // The exit status carries the child's result to WaitChild below. Without it, a child that
        // failed to get the lock would make the last check pass as well.
        testsupport::EndChild(lock.held() ? 0 : 1);  // ends without letting go
    }
    ASSERT_EQ(testsupport::WaitChild(child), 0);
    EXPECT_TRUE(FileLock::OnExistingFile(path).held());
}

TEST(FileLockTest, HeldWhileItsHolderLivesAndNotAfterItIsKilled) {
    platformtest::TempDir dir;
    const std::string path = dir / "tov.txt";
    EXPECT_FALSE(FileLockHeld(path)) << "no file";

    if (!testsupport::CanFork()) GTEST_SKIP() << testsupport::kNoFork;
    int ready[2];
    ASSERT_TRUE(testsupport::MakePipe(ready));
    const long holder = testsupport::Fork();
    if (holder == 0) {
        FileLock lock = FileLock::OnFile(path);
        // The byte is sent after the attempt to lock, so the parent's ReadByte waits until the
        // outcome is settled. The child then parks, because the lock would end with it.
        if (!testsupport::WriteByte(ready[1], lock.held() ? 'y' : 'n')) testsupport::EndChild(1);
        testsupport::ParkChild();
    }
    char held = 0;
    ASSERT_TRUE(testsupport::ReadByte(ready[0], held));
    EXPECT_EQ(held, 'y');
    EXPECT_TRUE(FileLockHeld(path));
    EXPECT_FALSE(FileLock::OnFile(path).held()) << "one holder at a time";
    EXPECT_TRUE(FileLockHeld(path)) << "asking does not take it";

    testsupport::KillChild(holder);
    testsupport::CloseFd(ready[0]);
    testsupport::CloseFd(ready[1]);
    EXPECT_FALSE(FileLockHeld(path)) << "the file stays, held by none";

    // The file the killed holder left behind can be locked again, and release() gives up the lock.
    FileLock mine = FileLock::OnFile(path);
    EXPECT_TRUE(mine.held());
    mine.release();
    EXPECT_FALSE(FileLockHeld(path));
}

}  // namespace
}  // namespace platform
