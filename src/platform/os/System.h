#pragma once
// What the system decides beside its files: the path separator, local time,
// and the C library's fast byte searches where it has them.
#include <cstddef>
#include <ctime>
#include <string>
#include <string_view>

namespace os {

#ifdef _WIN32
constexpr char kSeparator = '\\';
#else
constexpr char kSeparator = '/';
#endif

// The moment in the local time zone.
std::tm LocalTime(std::time_t moment);

// The environment variable's value, as UTF-8; empty when it is not set.
std::string EnvironmentValue(const char* name);

// Where `needle` first stands in `bytes`, or npos.
std::size_t FindBytes(std::string_view bytes, std::string_view needle);
// Where `byte` last stands in `bytes`, or npos.
std::size_t FindLastByte(std::string_view bytes, char byte);

// The processors this process may run on (fewer than the machine's when it
// was started on some alone); at least 1.
unsigned UsableProcessors();

}  // namespace os
