#include "common/Path.h"

#include "common/Text.h"

#include <algorithm>

namespace common {

std::filesystem::path FsPath(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string PathText(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

namespace {

// Windows takes either slash; elsewhere a backslash is an ordinary character.
bool IsSeparator(char c) { return c == kSeparator || c == '/'; }

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The position after the UTF-8 character that starts at i, so that ? takes one
// character, not one byte.
std::size_t NextChar(std::string_view s, std::size_t i) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    return i;
}

bool Matches(std::string_view name, std::string_view pattern) {
    std::size_t n = 0, p = 0;
    std::size_t starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && pattern[p] == '?') {
            ++p;
            n = NextChar(name, n);
        } else if (p < pattern.size() && LowerAscii(pattern[p]) == LowerAscii(name[n])) {
            ++p;
            ++n;
        } else if (starP != std::string_view::npos) {
            // Let the last * take one more character and try again.
            p = starP + 1;
            n = starN = NextChar(name, starN);
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

// The length of a drive ("C:") at the path's start, on Windows; 0 for none.
std::size_t DriveLength(std::string_view path) {
    if constexpr (kSeparator == '/') return 0;
    const bool letter = !path.empty() && ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
    return letter && path.size() >= 2 && path[1] == ':' ? 2 : 0;
}

}  // namespace

std::string FileNamePart(std::string_view path) {
    std::size_t i = path.size();
    while (i > DriveLength(path) && !IsSeparator(path[i - 1])) --i;
    return std::string(path.substr(i));
}

std::string StripTrailingSeparator(std::string_view path) {
    // A root stays whole ("/", "C:\\"): without its separator it would mean a current folder.
    if (path.size() > DriveLength(path) + 1 && IsSeparator(path.back())) path.remove_suffix(1);
    return std::string(path);
}


std::string JoinPath(std::string_view dir, std::string_view name) {
    std::string joined(dir);
    if (!joined.empty() && !IsSeparator(joined.back())) joined += kSeparator;
    joined += name;
    // Where both slashes separate, the path is written with the system's own.
    if constexpr (kSeparator != '/') std::replace(joined.begin(), joined.end(), '/', kSeparator);
    return joined;
}

bool IsPlainFileName(std::string_view name) {
    // A folder entry holds NAME_MAX (255) bytes, and a file is rewritten or
    // copied through a companion beside it ("x.tmp", "x.jtmp"): the name
    // leaves room for the longest suffix.
    constexpr std::size_t kLongestName = 255 - 5;
    if (name.empty() || name == "." || name == ".." || name.size() > kLongestName) return false;
    for (char c : name) {
        auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || c == ':' || u < 0x20 || u == 0x7F) return false;
    }
    return true;
}

bool MatchesPattern(std::string_view name, std::string_view pattern) {
    if (Matches(name, pattern)) return true;
    // As on Windows, a trailing ".*" also matches a name without an extension,
    // so "*.*" takes every name.
    return pattern.ends_with(".*") && Matches(name, pattern.substr(0, pattern.size() - 2));
}

bool SamePath(std::string_view a, std::string_view b) {
    return SameText(StripTrailingSeparator(a), StripTrailingSeparator(b));
}

}  // namespace common
