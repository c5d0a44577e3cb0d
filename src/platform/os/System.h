#pragma once
// What the system decides beside its files: the path separator and local time.
#include <ctime>

namespace os {

#ifdef _WIN32
constexpr char kSeparator = '\\';
#else
constexpr char kSeparator = '/';
#endif

// The moment in the local time zone.
std::tm LocalTime(std::time_t moment);

}  // namespace os
