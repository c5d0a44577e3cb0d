/*
 * Checks the places where files may be looked for: mount points picked from a mount table given as
 * text, and the roots Drives() finds on the machine running the test. The tests of Drives() look
 * at the path separator and skip themselves on the other kind of system.
 */
#include "platform/Drives.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/os/System.h"

#include <cstdlib>

namespace platform {
namespace {

using Paths = std::vector<std::string>;

TEST(DrivesTest, MediaAreTheMountsBelowMediaAndMnt) {
    // \040 is the table's octal escape for a space. /mnt/cdrom is mounted twice but listed once,
    // /mediaplayer merely begins with the same letters as /media, and a line without a second
    // field is passed over.
    const char* table =
        "/dev/sda1 / ext4 rw 0 0\n"
        "proc /proc proc rw 0 0\n"
        "/dev/sdb1 /media/kaori/USB\\040DISK vfat rw 0 0\n"
        "/dev/sr0 /mnt/cdrom iso9660 ro 0 0\n"
        "/dev/sdc1 /mnt/cdrom iso9660 ro 0 0\n"
        "tmpfs /run/media tmpfs rw 0 0\n"
        "/dev/sdd1 /mediaplayer ext4 rw 0 0\n"
        "broken\n";
    EXPECT_EQ(MediaMountPoints(table), (Paths{"/media/kaori/USB DISK", "/mnt/cdrom"}));
    EXPECT_EQ(MediaMountPoints(""), Paths{});
}

// Windows lists its drives, the system's own among them.
TEST(DrivesTest, WindowsListsItsDriveLetters) {
    if (os::kSeparator != '\\') GTEST_SKIP() << "drive letters are Windows's";
    const Paths roots = Drives();
    // SystemDrive holds the letter and colon, such as "C:", while the listed roots end in a
    // backslash.
    const std::string system = os::EnvironmentValue("SystemDrive") + "\\";
    EXPECT_NE(std::find(roots.begin(), roots.end(), system), roots.end()) << system;
    for (const std::string& root : roots) EXPECT_TRUE(root.size() == 3 && root.substr(1) == ":\\") << root;
}

TEST(DrivesTest, TheRootAndTheHomeFolderComeFirst) {
    if (os::kSeparator != '/') GTEST_SKIP() << "Windows has drive letters, no root folder";
    const Paths roots = Drives();
    ASSERT_GE(roots.size(), 1u);
    EXPECT_EQ(roots[0], "/");
    if (const char* home = std::getenv("HOME"); home && *home) {
        ASSERT_GE(roots.size(), 2u);
        EXPECT_EQ(roots[1], home);
    }
}

}  // namespace
}  // namespace platform
