/*
 * Appends text to many log files through one object that holds a limited number of them open.
 * select() makes a file current and returns its size, append() and truncate() then act on that
 * file, and close() comes before the results are read back from disk.
 */
#include "store/PastLogFiles.h"

#include <gtest/gtest.h>

#include "common/TextFile.h"
#include "support/Sandbox.h"

namespace store {
namespace {

class PastLogFilesTest : public testsupport::Sandbox {
protected:
    std::string file(int n) const { return programDir() + "/" + std::to_string(n) + ".log"; }
};

TEST_F(PastLogFilesTest, MoreFilesThanHandlesTakeTheirBytesInOrder) {
    // More than twice the handle limit, so files have to be closed and reopened between rounds
    // without losing their place or their order.
    const int count = static_cast<int>(PastLogFiles::kOpenFiles) * 2 + 3;
    writeFile(file(0), "old\r\n");
    writeFile(file(1), "unended");
    {
        PastLogFiles files;
        for (int round = 0; round < 3; ++round) {
            for (int n = 0; n < count; ++n) {
                files.select(file(n));
                files.append(std::to_string(round));
            }
        }
        // 5 bytes of "old" with its line end plus the three digits make 8; for file 1, 7 bytes, an
        // added CR LF and three digits make 12.
        EXPECT_EQ(files.select(file(0)), 8u);
        EXPECT_EQ(files.select(file(1)), 12u) << "a line end after the unended line";
        files.close();
    }
    EXPECT_EQ(readFile(file(0)), "old\r\n012");
    EXPECT_EQ(readFile(file(1)), "unended\r\n012");
    EXPECT_EQ(readFile(file(count - 1)), "012");
}

TEST_F(PastLogFilesTest, TruncateTakesBackAMessage) {
    writeFile(file(0), "old\r\n");
    PastLogFiles files;
    EXPECT_EQ(files.select(file(0)), 5u);
    files.append("message");
    // The size returned by select() is the point to go back to: 5 + 7 bytes are cut to 5 again.
    files.truncate(5);
    EXPECT_EQ(files.select(file(1)), 0u);
    files.append("message");
    files.truncate(0);
    files.close();
    EXPECT_EQ(readFile(file(0)), "old\r\n");
    EXPECT_FALSE(common::FileExists(file(1))) << "a file the split created goes";
}

}  // namespace
}  // namespace store
