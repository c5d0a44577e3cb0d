/*
 * Checks that AppendFile adds bytes at the end of a file, keeps track of its size and last byte
 * and reports what it cannot open, and that TruncateFile cuts a file back. The tests work on real
 * files in a temporary directory and close the AppendFile before reading the bytes back.
 */
#include "platform/AppendFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TempDir.h"
#include "common/TextFile.h"

namespace platform {
namespace {

// The temporary stream closes at the end of the statement, so the bytes are in the file before the
// next call; binary mode keeps CR LF as given.
void WriteBytes(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

TEST(AppendFileTest, AppendsAtTheEndAndTellsTheLastByte) {
    platformtest::TempDir dir;
    const struct {
        const char* before;
        bool endsWithLineFeed;
    } cases[] = {{"", true}, {"old\r\n", true}, {"unended", false}, {"\r", false}};
    // An empty file counts as ending with a line feed, while a lone CR does not.
    for (const auto& c : cases) {
        const std::string path = dir / "file.log";
        WriteBytes(path, c.before);
        AppendFile file;
        ASSERT_TRUE(file.open(path, false)) << c.before;
        EXPECT_EQ(file.size(), std::string(c.before).size()) << c.before;
        EXPECT_EQ(file.endsWithLineFeed(), c.endsWithLineFeed) << c.before;
        file.append("new");
        EXPECT_EQ(file.size(), std::string(c.before).size() + 3) << c.before;
        file.close();
        EXPECT_EQ(platformtest::ReadBytes(path), std::string(c.before) + "new");
    }
}

TEST(AppendFileTest, AMissingFileIsCreatedOnlyWhenAsked) {
    platformtest::TempDir dir;
    AppendFile file;
    // A missing file without create is a plain false, not an exception; a folder in its place
    // throws even then.
    EXPECT_FALSE(file.open(dir / "missing.log", false));
    EXPECT_FALSE(file.isOpen());
    EXPECT_FALSE(std::filesystem::exists(dir / "missing.log"));
    ASSERT_TRUE(file.open(dir / "missing.log", true));
    EXPECT_EQ(file.size(), 0u);
    file.append("a");
    // Moving hands over the open file: the source reports closed, and b lands behind a.
    AppendFile moved = std::move(file);
    EXPECT_FALSE(file.isOpen());
    moved.append("b");
    moved.close();
    EXPECT_EQ(platformtest::ReadBytes(dir / "missing.log"), "ab");
}

TEST(AppendFileTest, WhatCannotBeAppendedToNamesThePathAndTheReason) {
    platformtest::TempDir dir;
    std::filesystem::create_directory(dir / "folder.log");
    const struct {
        std::string path;
        bool create;
        const char* reason;
    } cases[] = {
        {dir / "folder.log", false, "Is a directory"},
        {dir / "folder.log", true, "Is a directory"},
        {dir / "no/such/folder.log", true, "cannot open for writing: No such file or directory"},
    };
    for (const auto& c : cases) {
        AppendFile file;
        try {
            file.open(c.path, c.create);
            ADD_FAILURE() << c.path;
        } catch (const common::FileError& error) {
            EXPECT_EQ(error.path(), c.path);
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
        }
    }
}

TEST(AppendFileTest, TruncateCutsBackAndLeavesAMissingFileAlone) {
    platformtest::TempDir dir;
    WriteBytes(dir / "file.log", "old\r\nnew");
    // 5 is the length of "old\r\n", so the cut removes exactly what follows the line end.
    TruncateFile(dir / "file.log", 5);
    EXPECT_EQ(platformtest::ReadBytes(dir / "file.log"), "old\r\n");
    TruncateFile(dir / "missing.log", 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "missing.log"));
}

}  // namespace
}  // namespace platform
