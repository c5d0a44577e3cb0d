#pragma once
// Character helpers on UTF-8 text. "Characters" count code points, so a
// double-byte character counts one; "columns" count the width on the service's
// fixed-width screen: 1 for a single-byte character (half-width katakana too),
// 2 for a double-byte one. Positions are 1-based.
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace common {

constexpr std::size_t kAll = static_cast<std::size_t>(-1);

std::size_t CharLength(std::string_view s);
std::string Left(std::string_view s, std::size_t n);
std::string Right(std::string_view s, std::size_t n);
// Characters from position start (1-based; 0 counts as 1) on, n of them at the most.
std::string Mid(std::string_view s, std::size_t start, std::size_t n = kAll);
// Character position (1-based) of the first `what` at or after start; 0 when none
// or when start lies beyond the text. An empty `what` is found at start itself
// while start is at most one past the end.
std::size_t Find(std::string_view s, std::string_view what, std::size_t start = 1);
std::string Trim(std::string_view s);  // half-width blanks (spaces) on both sides; not U+3000
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);

// Columns on the fixed-width screen: 1 for ASCII, half-width katakana and the
// escape of a raw byte, 2 for everything else.
std::size_t ColumnWidth(std::string_view s);
// The characters whose columns lie from column `from` (1-based) for `count` columns;
// a double-byte character cut by either edge is left out.
std::string Columns(std::string_view s, std::size_t from, std::size_t count = kAll);

// The number formed by the leading digits, an optional sign before them and
// blanks (spaces, tabs) before and among them skipped; 0 when there are none.
// Saturates at the limits of long long.
long long NumericValue(std::string_view s);

// Comparison of state words without regard to (ASCII) letter case.
bool SameText(std::string_view a, std::string_view b);
std::string ToLowerAscii(std::string_view s);
std::string ToUpperAscii(std::string_view s);
bool StartsWith(std::string_view s, std::string_view prefix);
// A text with each of %1 to %9 replaced by the value of that place, so that a
// message that carries values stays one literal; %% stands for one %.
std::string FillIn(std::string_view text, std::initializer_list<std::string_view> values);

// Code points of a UTF-8 text (malformed UTF-8 yields U+FFFD per bad byte).
std::u32string ToCodePoints(std::string_view s);
// The code point at byte offset pos, moving pos past it (U+FFFD and one byte
// for a malformed byte); pos must be below s.size().
char32_t NextCodePoint(std::string_view s, std::size_t& pos);
std::string FromCodePoints(std::u32string_view cps);
void AppendUtf8(std::string& out, char32_t cp);
// The UTF-8 bytes of a code point written at `out` (room for 4); returns the
// end of what was written. Invalid code points are written as U+FFFD. Inline:
// the decoder calls it for every character.
inline char* PutUtf8(char* out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        *out++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
        *out++ = static_cast<char>(0xC0 | cp >> 6);
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *out++ = static_cast<char>(0xE0 | cp >> 12);
        *out++ = static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | cp >> 18);
        *out++ = static_cast<char>(0x80 | (cp >> 12 & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

}  // namespace common
