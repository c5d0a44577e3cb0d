#pragma once
// The drives a drive list offers: the system's drive letters on Windows;
// elsewhere the root, the home folder and the media mounted under /media and
// /mnt that the user may enter.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

std::vector<std::string> Drives();

// The mount points of a mount table (the text of /proc/mounts) that lie below
// /media or /mnt, in table order, with the table's octal escapes ("\040") decoded.
std::vector<std::string> MediaMountPoints(std::string_view mountTable);

}  // namespace platform
