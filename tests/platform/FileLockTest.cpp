#include "platform/FileLock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TempDir.h"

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
    EXPECT_FALSE(FileLock::OnExistingFile(path).held()) << "held by another";
    FileLock moved = std::move(first);
    EXPECT_FALSE(first.held());
    EXPECT_FALSE(FileLock::OnExistingFile(path).held()) << "the moved lock is still held";
    moved = FileLock();
    EXPECT_TRUE(std::filesystem::exists(path)) << "letting go leaves the file";
    FileLock taken = FileLock::OnExistingFile(path);
    ASSERT_TRUE(taken.held());
    taken.removeFile();
    EXPECT_FALSE(taken.held());
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(FileLockTest, ALockOfAProcessThatEndedCanBeTaken) {
    platformtest::TempDir dir;
    const std::string path = dir / "view.lck";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        FileLock lock = FileLock::OnNewFile(path);
        ::_exit(lock.held() ? 0 : 1);  // ends without letting go
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(FileLock::OnExistingFile(path).held());
}

TEST(FileLockTest, HeldWhileItsHolderLivesAndNotAfterItIsKilled) {
    platformtest::TempDir dir;
    const std::string path = dir / "tov.txt";
    EXPECT_FALSE(FileLockHeld(path)) << "no file";

    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        FileLock lock = FileLock::OnFile(path);
        const char held = lock.held() ? 'y' : 'n';
        if (::write(ready[1], &held, 1) != 1) ::_exit(1);
        for (;;) ::pause();
    }
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    EXPECT_EQ(held, 'y');
    EXPECT_TRUE(FileLockHeld(path));
    EXPECT_FALSE(FileLock::OnFile(path).held()) << "one holder at a time";
    EXPECT_TRUE(FileLockHeld(path)) << "asking does not take it";

    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_FALSE(FileLockHeld(path)) << "the file stays, held by none";

    FileLock mine = FileLock::OnFile(path);
    EXPECT_TRUE(mine.held());
    mine.release();
    EXPECT_FALSE(FileLockHeld(path));
}

}  // namespace
}  // namespace platform
