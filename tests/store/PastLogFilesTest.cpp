/*
 * Checks that text appended to many past logs in turn lands in the right file, although more files
 * are used than are kept open. A file is selected first, which returns its present length, and
 * append and truncate then act on that file. The results are read from disk after close.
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
    // More than twice the number of open files, so by the next round a file's handle has had to
    // serve others and the file must be reopened at its end.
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
        // The 5 bytes of "old" with its line end, plus one digit from each of three rounds.
        EXPECT_EQ(files.select(file(0)), 8u);
        // 7 bytes of text, 2 for the added line end and 3 digits make 12.
        EXPECT_EQ(files.select(file(1)), 12u) << "a line end after the unended line";
        files.close();
    }
    EXPECT_EQ(readFile(file(0)), "old\r\n012");
    EXPECT_EQ(readFile(file(1)), "unended\r\n012");
    EXPECT_EQ(readFile(file(count - 1)), "012");
}

TEST_F(PastLogFilesTest, FilesOfOneNameInTwoFoldersKeepTheirOwnLengths) {
    const std::string folders[] = {programDir() + "/a", programDir() + "/b"};
    for (const std::string& folder : folders) common::CreateFolder(folder);
    writeFile(folders[1] + "/0.log", "old\r\n");
    const int count = static_cast<int>(PastLogFiles::kOpenFiles) * 3;
    {
        PastLogFiles files;
        for (int n = 0; n < count; ++n) {
            for (int f = 0; f < 2; ++f) {
                files.select(folders[f] + "/" + std::to_string(n) + ".log");
                // One x for folder a and two for folder b, so lengths mixed up between files of
                // the same name would differ.
                files.append(std::string(static_cast<std::size_t>(f + 1), 'x'));
            }
        }
        EXPECT_EQ(files.select(folders[0] + "/0.log"), 1u);
        EXPECT_EQ(files.lengthBefore(), 0u);
        EXPECT_EQ(files.select(folders[1] + "/0.log"), 7u);
        // The length before the first append is remembered through the later selects: 5 here,
        // while the file has grown to 7.
        EXPECT_EQ(files.lengthBefore(), 5u);
        EXPECT_EQ(files.select(folders[1] + "/" + std::to_string(count - 1) + ".log"), 2u);
        files.close();
    }
    EXPECT_EQ(readFile(folders[0] + "/0.log"), "x");
    EXPECT_EQ(readFile(folders[1] + "/0.log"), "old\r\nxx");
}

TEST_F(PastLogFilesTest, TruncateTakesBackAMessage) {
    writeFile(file(0), "old\r\n");
    PastLogFiles files;
    EXPECT_EQ(files.select(file(0)), 5u);
    files.append("message");
    // Cutting back to the length that select returned removes just the message.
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
