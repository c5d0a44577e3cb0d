#pragma once
// Paths are UTF-8 texts with the platform's separator; directories are kept
// without a trailing separator and joined with one.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/os/System.h"

namespace common {

constexpr char kSeparator = os::kSeparator;

// A path text as the file system takes it, and back. Every path built from a
// text goes through these: a plain std::string would be read in the ANSI code
// page on Windows, not as UTF-8.
std::filesystem::path FsPath(std::string_view text);
std::string PathText(const std::filesystem::path& path);

// The characters after the last separator (on Windows, or after a drive: "C:name").
std::string FileNamePart(std::string_view path);
// Removes one trailing separator if present; a root stays whole ("/", on Windows "C:\\").
std::string StripTrailingSeparator(std::string_view path);
// On Windows the joined path has backslashes only, a slash in either part included.
std::string JoinPath(std::string_view dir, std::string_view name);
// The same path without regard to letter case or a trailing separator.
bool SamePath(std::string_view a, std::string_view b);
// True when `name` is a plain file name: not empty, no separator of either kind,
// no drive colon, not "." or "..", no control character, at most 255 bytes. Names taken from outside
// input must pass this before they become a path.
bool IsPlainFileName(std::string_view name);
// Case-insensitive (ASCII) match of a file name against a pattern with * and ?
// ("*.LOG"); ? takes one character. As on Windows, a trailing ".*" also matches
// a name without an extension, so "*.*" matches every name.
bool MatchesPattern(std::string_view name, std::string_view pattern);

}  // namespace common
