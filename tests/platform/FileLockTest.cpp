// A lock another program holds is seen, and it goes with its holder, also
// when the holder is killed.
#include "platform/FileLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TempDir.h"

namespace platform {
namespace {

TEST(FileLockTest, HeldWhileItsHolderLivesAndNotAfterItIsKilled) {
    platformtest::TempDir dir;
    const std::string path = dir / "tov.txt";
    EXPECT_FALSE(FileLockHeld(path)) << "no file";

    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        FileLock lock(path);
        const char held = lock.held() ? 'y' : 'n';
        if (::write(ready[1], &held, 1) != 1) ::_exit(1);
        for (;;) ::pause();
    }
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    EXPECT_EQ(held, 'y');
    EXPECT_TRUE(FileLockHeld(path));
    EXPECT_FALSE(FileLock(path).held()) << "one holder at a time";
    EXPECT_TRUE(FileLockHeld(path)) << "asking does not take it";

    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_FALSE(FileLockHeld(path)) << "the file stays, held by none";

    FileLock mine(path);
    EXPECT_TRUE(mine.held());
    mine.release();
    EXPECT_FALSE(FileLockHeld(path));
}

}  // namespace
}  // namespace platform
