/*
 * Exercises the file layer on real files in a temporary folder: open modes, reading and appending,
 * error codes, folder locks, renaming, syncing and lock files. Operations report failure through a
 * std::error_code, which the tests compare with portable std::errc values. Where the contents
 * matter, the file is read back by path with ReadBytes instead of through the handle under test.
 * Some cases need a Unix-like system, such as the one that writes to /dev/full.
 */
#include "platform/os/File.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/TempDir.h"
#include "support/System.h"

namespace {

using os::File;
using Mode = os::File::Mode;
using platformtest::ReadBytes;

void WriteBytes(const std::string& path, const std::string& bytes) {
    // The temporary stream is closed at the end of the statement, so the bytes can be read by path
    // on return. Binary mode keeps "\r\n" as given.
    std::ofstream(path, std::ios::binary) << bytes;
}

// A read of 0 bytes ends the loop, whether the file has ended or the read has failed, so the error
// is checked afterwards to tell the two apart.
std::string ReadAll(File& file) {
    std::string bytes;
    char piece[3];  // small pieces: reads end where the file ends, not where the buffer does
    std::error_code ec;
    while (const std::size_t got = file.read(piece, sizeof piece, ec)) bytes.append(piece, got);
    EXPECT_FALSE(ec) << ec.message();
    return bytes;
}

TEST(FileTest, EachModeOpensCreatesOrEmptiesAsItSays) {
    const struct {
        Mode mode;
        bool exists;            // the file is there before
        const char* after;      // its bytes after "new" is written; nullptr: the open fails
    } cases[] = {
        {Mode::Write, true, "new"},           {Mode::Write, false, "new"},
        {Mode::Append, true, "oldnew"},       {Mode::Append, false, "new"},
        {Mode::Update, true, "oldnew"},       {Mode::Update, false, nullptr},
        {Mode::UpdateOrCreate, true, "oldnew"}, {Mode::UpdateOrCreate, false, "new"},
    };
    for (const auto& c : cases) {
        // Twice the mode plus the flag gives each row a number of its own in a failure's trace.
        SCOPED_TRACE(static_cast<int>(c.mode) * 2 + c.exists);
        platformtest::TempDir dir;
        const std::string path = dir / "file.txt";
        if (c.exists) WriteBytes(path, "old");
        std::error_code ec;
        File file = File::Open(path, c.mode, ec);
        // Update alone needs an existing file: it must report the missing one and must not leave
        // an empty file behind.
        if (!c.after) {
            EXPECT_EQ(ec, std::errc::no_such_file_or_directory);
            EXPECT_FALSE(file.isOpen());
            EXPECT_FALSE(std::filesystem::exists(path));
            continue;
        }
        ASSERT_FALSE(ec) << ec.message();
        file.write("new", ec);
        EXPECT_FALSE(ec);
        file.close(ec);
        EXPECT_FALSE(ec);
        EXPECT_EQ(ReadBytes(path), c.after);
    }
}

TEST(FileTest, ReadsFromWhereItIsToTheEnd) {
    platformtest::TempDir dir;
    WriteBytes(dir / "file.txt", "line 1\r\nline 2");
    std::error_code ec;
    File file = File::Open(dir / "file.txt", Mode::Read, ec);
    ASSERT_FALSE(ec);
    EXPECT_EQ(file.size(ec), 14u);
    EXPECT_EQ(ReadAll(file), "line 1\r\nline 2");
    file.seek(8, ec);
    EXPECT_EQ(ReadAll(file), "line 2");
    // An updated file reads what is there and appends after it wherever it was read.
    File update = File::Open(dir / "file.txt", Mode::Update, ec);
    update.seek(0, ec);
    char first = 0;
    // The read leaves the position at 1, yet the write that follows must land at the end and not
    // over the second byte.
    EXPECT_EQ(update.read(&first, 1, ec), 1u);
    update.write("!", ec);
    EXPECT_EQ(first, 'l');
    // The handle is still open here, so a write has to reach the file without waiting for close.
    EXPECT_EQ(ReadBytes(dir / "file.txt"), "line 1\r\nline 2!");
    EXPECT_TRUE(update.isRegularFile(ec));
}

TEST(FileTest, FailuresGiveTheSystemsReason) {
    platformtest::TempDir dir;
    std::filesystem::create_directory(dir / "folder");
    std::error_code ec;
    File::Open(dir / "missing.txt", Mode::Read, ec);
    EXPECT_EQ(ec, std::errc::no_such_file_or_directory);
    File::Open(dir / "folder", Mode::Write, ec);
    EXPECT_EQ(ec, std::errc::is_a_directory);
    WriteBytes(dir / "file.txt", "x");
    File::Open(dir / "file.txt", Mode::Folder, ec);
    EXPECT_EQ(ec, std::errc::not_a_directory);

    // On Linux this device can be opened for writing, but each write to it fails as on a full
    // disk. That gives a write error without filling one.
    File full = File::Open("/dev/full", Mode::Write, ec);
    ASSERT_FALSE(ec);
    EXPECT_FALSE(full.isRegularFile(ec));
    full.write("x", ec);
    EXPECT_EQ(ec, std::errc::no_space_on_device);
}

// Both handles belong to one process, so the lock must go with the open handle; a lock owned by
// the process would let the second one succeed as well.
TEST(FileTest, AFolderLockIsHeldByOneHandleUntilItCloses) {
    platformtest::TempDir dir;
    std::error_code ec;
    File first = File::Open(dir.path().string(), Mode::Folder, ec);
    File second = File::Open(dir.path().string(), Mode::Folder, ec);
    ASSERT_FALSE(ec);
    EXPECT_TRUE(first.tryLock());
    EXPECT_FALSE(second.tryLock());
    File moved = std::move(first);  // the lock goes with the handle
    EXPECT_FALSE(first.isOpen());
    EXPECT_FALSE(second.tryLock());
    // Closing releases the lock without a separate unlock, and the second handle can take it at
    // once.
    moved.close(ec);
    EXPECT_TRUE(second.tryLock());
}

TEST(FileTest, RenameOverReplacesTheTargetOrLeavesIt) {
    platformtest::TempDir dir;
    WriteBytes(dir / "new.txt", "new");
    WriteBytes(dir / "target.txt", "old");
    std::error_code ec;
    // A missing source must fail before the target is touched, so the old contents are still
    // there.
    os::RenameOver(dir / "missing.txt", dir / "target.txt", ec);
    EXPECT_EQ(ec, std::errc::no_such_file_or_directory);
    EXPECT_EQ(ReadBytes(dir / "target.txt"), "old");
    os::RenameOver(dir / "new.txt", dir / "target.txt", ec);
    EXPECT_FALSE(ec);
    EXPECT_EQ(ReadBytes(dir / "target.txt"), "new");
    EXPECT_FALSE(std::filesystem::exists(dir / "new.txt"));
}

// Sync takes a path, not an open handle. Folders must work too, since syncing a folder is what
// makes a rename inside it durable on POSIX systems.
TEST(FileTest, SyncTakesAFileOrAFolder) {
    platformtest::TempDir dir;
    WriteBytes(dir / "file.txt", "x");
    std::error_code ec;
    os::Sync(dir / "file.txt", ec);
    EXPECT_FALSE(ec) << ec.message();
    os::Sync(dir.path().string(), ec);
    EXPECT_FALSE(ec) << ec.message();
    os::Sync(dir / "missing.txt", ec);
    EXPECT_EQ(ec, std::errc::no_such_file_or_directory);
}

TEST(FileTest, ALockFileIsItsOwnersAndKnowsWhetherItsNameStillNamesIt) {
    platformtest::TempDir dir;
    const std::string path = dir / "view.lck";
    std::error_code ec;
    File lock = File::Open(path, Mode::PrivateNew, ec);
    ASSERT_FALSE(ec) << ec.message();
    namespace fs = std::filesystem;
    if (testsupport::HasPermissionBits()) {
        // Only the owner may read and write, which is mode 0600; the mask leaves just the nine
        // permission bits for the comparison.
        EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    }
    // PrivateNew insists on creating the file, so of two that try, one fails with file_exists.
    // Private opens the file that is already there.
    File::Open(path, Mode::PrivateNew, ec);
    EXPECT_EQ(ec, std::errc::file_exists);
    File again = File::Open(path, Mode::Private, ec);
    EXPECT_FALSE(ec);
    EXPECT_TRUE(lock.isNamedBy(path));
    // The remaining checks need a removed name to vanish while a handle is open; the skip ends the
    // test here, after the checks that hold everywhere.
    if (testsupport::RunsUnderWine()) GTEST_SKIP() << testsupport::kWineKeepsRemovedNames;
    fs::remove(path);
    EXPECT_FALSE(lock.isNamedBy(path));
    // A new file under the old name is another file. The open handle keeps the removed one in
    // existence, so the two cannot be mistaken for each other.
    WriteBytes(path, "another");
    EXPECT_FALSE(lock.isNamedBy(path));
}

}  // namespace
