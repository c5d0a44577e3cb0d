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

// The processors this process may run on (fewer than the machine's when it
// was started on some alone); at least 1.
unsigned UsableProcessors();

}  // namespace os
