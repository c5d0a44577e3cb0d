#pragma once
// The roots the pickers' drive lists offer.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The drives on Windows; elsewhere "/", the home folder and the media mounted
// under /media and /mnt that the user may enter.
std::vector<std::string> FileSystemRoots();

// The mount points of a mount table (the text of /proc/mounts) that lie below
// /media or /mnt, in table order, with the table's octal escapes ("\040") decoded.
std::vector<std::string> MediaMountPoints(std::string_view mountTable);

}  // namespace platform
