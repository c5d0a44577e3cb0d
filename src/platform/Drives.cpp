#include "platform/Drives.h"

#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#endif

namespace platform {

std::vector<std::string> Drives() {
    std::vector<std::string> drives;
#ifdef _WIN32
    const DWORD mask = GetLogicalDrives();
    for (int i = 0; i < 26; ++i) {
        if (mask & (1u << i)) drives.push_back(std::string(1, static_cast<char>('A' + i)) + ":\\");
    }
#else
    drives.push_back("/");
    if (const char* home = std::getenv("HOME"); home && *home) drives.push_back(home);
#endif
    return drives;
}

}  // namespace platform
