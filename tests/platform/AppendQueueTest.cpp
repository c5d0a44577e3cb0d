/*
 * Checks that AppendQueue writes the pieces of each file in the order they were queued, and that a
 * failed write comes back to the caller. Writing is apart from queuing, so the tests look at the
 * files or at errors only after wait().
 */
#include "platform/AppendQueue.h"

#include <gtest/gtest.h>

#include <fstream>

#include "TempDir.h"
#include "common/TextFile.h"

namespace platform {
namespace {

TEST(AppendQueueTest, WritesEachFileInTheOrderQueued) {
    platformtest::TempDir dir;
    std::ofstream(dir / "old.log", std::ios::binary) << "old\r\n";
    AppendFile old;
    ASSERT_TRUE(old.open(dir / "old.log", false));
    {
        AppendQueue queue(16);  // smaller than one piece: every append waits for the one before
        // The open file moves into the queue with its first piece. Later appends give just the
        // path and must still land behind that piece, so the file ends up as "old\r\na0,1,2,...".
        queue.append(dir / "old.log", "a", false, std::move(old));
        for (int round = 0; round < 50; ++round) {
            for (const char* name : {"one.log", "two.log", "old.log"})
                queue.append(dir / name, std::to_string(round) + ",", round % 7 == 0);
        }
        queue.wait();
    }
    std::string expected;
    for (int round = 0; round < 50; ++round) expected += std::to_string(round) + ",";
    EXPECT_EQ(platformtest::ReadBytes(dir / "one.log"), expected);
    EXPECT_EQ(platformtest::ReadBytes(dir / "two.log"), expected);
    EXPECT_EQ(platformtest::ReadBytes(dir / "old.log"), "old\r\na" + expected);
}

TEST(AppendQueueTest, TheFirstErrorReachesTheCallerAndStopsTheWriting) {
    platformtest::TempDir dir;
    AppendQueue queue(1 << 20);
    const std::string missing = dir / "no/such/folder.log";
    queue.append(missing, "lost", false);
    EXPECT_THROW(
        {
            try {
                queue.wait();
            } catch (const common::FileError& error) {
                EXPECT_EQ(error.path(), missing);
                throw;
            }
        },
        common::FileError);
    // The error stays with the queue: a later append to a good path and a second wait() throw it
    // too.
    EXPECT_THROW(queue.append(dir / "after.log", "not written", true), common::FileError);
    EXPECT_THROW(queue.wait(), common::FileError);
    EXPECT_FALSE(common::FileExists(dir / "after.log"));
}

}  // namespace
}  // namespace platform
