/*
 * Checks the starting folders offered for browsing: removable media read from a mount table, and
 * the list that begins with the root and the home folder.
 */
#include "platform/Drives.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace platform {
namespace {

using Paths = std::vector<std::string>;

TEST(DrivesTest, MediaAreTheMountsBelowMediaAndMnt) {
    const char* table =
        "/dev/sda1 / ext4 rw 0 0\n"
        "proc /proc proc rw 0 0\n"
        "/dev/sdb1 /media/kaori/USB\\040DISK vfat rw 0 0\n"
        "/dev/sr0 /mnt/cdrom iso9660 ro 0 0\n"
        "/dev/sdc1 /mnt/cdrom iso9660 ro 0 0\n"
        "tmpfs /run/media tmpfs rw 0 0\n"
        "/dev/sdd1 /mediaplayer ext4 rw 0 0\n"
        "broken\n";
    // \040 stands for a blank, the second /mnt/cdrom is not repeated, and /mediaplayer does not
    // count as below /media.
    EXPECT_EQ(MediaMountPoints(table), (Paths{"/media/kaori/USB DISK", "/mnt/cdrom"}));
    EXPECT_EQ(MediaMountPoints(""), Paths{});
}

TEST(DrivesTest, TheRootAndTheHomeFolderComeFirst) {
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
