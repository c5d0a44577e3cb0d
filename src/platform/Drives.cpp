/*
 * Collects the places a drive list shows. On Windows they come from the system's drive mask;
 * elsewhere Drives reads /proc/mounts, lets MediaMountPoints pick and decode the media paths, and
 * keeps those the user can enter.
 */
#include "platform/Drives.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace platform {

namespace {

// "\040" and the like stand for a blank or another byte of the path.
std::string DecodeMountPath(std::string_view field) {
    std::string path;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // Needs three octal digits after the backslash; anything else is copied as it stands.
        // "\040" gives 0 * 64 + 4 * 8 + 0 = 32, a blank.
        const bool escape =
            field[i] == '\\' && i + 3 < field.size() &&
            std::all_of(field.begin() + i + 1, field.begin() + i + 4, [](char c) { return c >= '0' && c <= '7'; });
        if (escape) {
            path += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
            i += 3;
        } else {
            path += field[i];
        }
    }
    return path;
}

}  // namespace

std::vector<std::string> MediaMountPoints(std::string_view mountTable) {
    std::vector<std::string> points;
    std::istringstream lines{std::string(mountTable)};
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string device, mountPoint;
        if (!(fields >> device >> mountPoint)) continue;
        std::string path = DecodeMountPath(mountPoint);
        // Tested after decoding. The closing slash in each prefix leaves out /media and /mnt
        // themselves, and a path mounted twice is listed once.
        if ((path.starts_with("/media/") || path.starts_with("/mnt/")) &&
            std::find(points.begin(), points.end(), path) == points.end())
            points.push_back(std::move(path));
    }
    return points;
}

std::vector<std::string> Drives() {
    std::vector<std::string> drives;
#ifdef _WIN32
    const DWORD mask = GetLogicalDrives();
    for (int i = 0; i < 26; ++i) {
        // Bit 0 is drive A, so bit 2 gives "C:\".
        if (mask & (1u << i)) drives.push_back(std::string(1, static_cast<char>('A' + i)) + ":\\");
    }
#else
    drives.push_back("/");
    if (const char* home = std::getenv("HOME"); home && *home) drives.push_back(home);
    std::ifstream mounts("/proc/mounts");
    std::stringstream table;
    // If the table cannot be opened, the text stays empty and no media are added.
    table << mounts.rdbuf();
    for (std::string& point : MediaMountPoints(table.str())) {
        // A folder needs read permission to be listed and execute permission to be entered.
        if (access(point.c_str(), R_OK | X_OK) == 0) drives.push_back(std::move(point));
    }
#endif
    return drives;
}

}  // namespace platform
