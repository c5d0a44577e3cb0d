#include "platform/FileLock.h"

#include <gtest/gtest.h>

#include <filesystem>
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

}  // namespace
}  // namespace platform
