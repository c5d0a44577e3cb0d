#include "common/Text.h"

#include <limits>

namespace common {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Byte offset after n more characters from byte offset pos (or the end).
std::size_t Advance(std::string_view s, std::size_t pos, std::size_t n) {
    for (; n > 0 && pos < s.size(); --n) NextCodePoint(s, pos);
    return pos;
}

// The width is decided by code point alone, so U+FFFD from a malformed byte counts 2 columns.
std::size_t CharColumns(char32_t cp) {
    const bool singleByte =
        cp < 0x80 || (cp >= 0xFF61 && cp <= 0xFF9F) || (cp >= 0x10FF00 && cp <= 0x10FFFF);  // escape of one raw byte
    return singleByte ? 1 : 2;
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

// The lead byte gives the length, the first payload bits and the lowest value that needs that
// length. On failure only one byte is passed, so a good character after a broken one is still
// read: the bytes E3 41 give U+FFFD and then A.
char32_t NextCodePoint(std::string_view s, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(s[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    std::size_t length = 0;
    char32_t cp = 0;
    char32_t lowest = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
        lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
        lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
        lowest = 0x10000;
    }
    // Covers stray continuation bytes, leads that begin no valid sequence, and a sequence cut off
    // by the end of the text.
    if (length == 0 || s.size() - pos < length) {
        ++pos;
        return kReplacement;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto c = static_cast<unsigned char>(s[pos + i]);
        if ((c & 0xC0) != 0x80) {
            ++pos;
            return kReplacement;
        }
        cp = cp << 6 | (c & 0x3F);
    }
    // Refuses overlong forms, surrogates and values past the Unicode range. E0 80 80 decodes to 0,
    // below 0x800, and so yields U+FFFD for its first byte.
    if (cp < lowest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return kReplacement;
    }
    pos += length;
    return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
    char bytes[4];
    out.append(bytes, PutUtf8(bytes, cp));
}

std::u32string ToCodePoints(std::string_view s) {
    std::u32string cps;
    for (std::size_t pos = 0; pos < s.size();) cps.push_back(NextCodePoint(s, pos));
    return cps;
}

std::string FromCodePoints(std::u32string_view cps) {
    std::string out;
    for (const char32_t cp : cps) AppendUtf8(out, cp);
    return out;
}

std::size_t CharLength(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < s.size(); ++n) NextCodePoint(s, pos);
    return n;
}

std::string Left(std::string_view s, std::size_t n) { return std::string(s.substr(0, Advance(s, 0, n))); }

// Needs the full length first, since it cuts by skipping characters from the front: 2 of 5
// characters means skipping 3. With n at or above the length the whole text comes back.
std::string Right(std::string_view s, std::size_t n) {
    const std::size_t length = CharLength(s);
    return std::string(s.substr(Advance(s, 0, length > n ? length - n : 0)));
}

std::string Mid(std::string_view s, std::size_t start, std::size_t n) {
    const std::size_t from = Advance(s, 0, start > 0 ? start - 1 : 0);
    return std::string(s.substr(from, Advance(s, from, n) - from));
}

// Searches by bytes, then steps the character index up to the match. In a text of three 3-byte
// characters, the second is found at byte 3 and reported as 2.
std::size_t Find(std::string_view s, std::string_view what, std::size_t start) {
    if (start == 0) start = 1;
    std::size_t pos = 0;
    std::size_t index = 1;
    for (; index < start && pos < s.size(); ++index) NextCodePoint(s, pos);
    // The walk ran out of text before reaching start. For "ab", start 3 still passes, one past the
    // end, while start 4 returns 0.
    if (index < start) return 0;
    if (what.empty()) return start;
    for (std::size_t found = s.find(what, pos); found != std::string_view::npos; found = s.find(what, pos)) {
        for (; pos < found; ++index) NextCodePoint(s, pos);
        if (pos == found) return index;
        // The match began inside a malformed sequence; go on from the next character.
    }
    return 0;
}

std::string LTrim(std::string_view s) {
    const std::size_t first = s.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(s.substr(first));
}

std::string RTrim(std::string_view s) {
    const std::size_t last = s.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string() : std::string(s.substr(0, last + 1));
}

std::string Trim(std::string_view s) { return RTrim(LTrim(s)); }

std::size_t ColumnWidth(std::string_view s) {
    std::size_t columns = 0;
    for (std::size_t pos = 0; pos < s.size();) columns += CharColumns(NextCodePoint(s, pos));
    return columns;
}

// A character is kept only when both its first and last column lie inside the range. With widths
// 1, 2, 1 the characters start at columns 1, 2 and 4; asking for 2 columns from column 3 gives
// only the last one.
std::string Columns(std::string_view s, std::size_t from, std::size_t count) {
    const std::size_t first = from > 0 ? from : 1;
    // Avoids wrap-around when count is kAll or close to it. A count of 0 from column 1 makes last
    // 0, so the loop takes nothing.
    const std::size_t last = count > kAll - first ? kAll : first + count - 1;
    std::string out;
    std::size_t column = 1;
    for (std::size_t pos = 0; pos < s.size() && column <= last;) {
        const std::size_t begin = pos;
        const std::size_t width = CharColumns(NextCodePoint(s, pos));
        if (column >= first && column + width - 1 <= last) out.append(s.substr(begin, pos - begin));
        column += width;
    }
    return out;
}

// Collects the magnitude unsigned and applies the sign at the end. Blanks after the sign and
// between digits are skipped, and any other character stops the scan: "- 1 2x3" gives -12.
long long NumericValue(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    std::size_t i = 0;
    while (i < s.size() && blank(s[i])) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';

    using Magnitude = unsigned long long;
    // The negative range reaches one further than the positive one.
    const Magnitude limit = negative ? Magnitude(std::numeric_limits<long long>::max()) + 1
                                     : Magnitude(std::numeric_limits<long long>::max());
    Magnitude value = 0;
    for (; i < s.size() && (blank(s[i]) || (s[i] >= '0' && s[i] <= '9')); ++i) {
        if (blank(s[i])) continue;
        const auto digit = static_cast<Magnitude>(s[i] - '0');
        // The test comes before the multiplication, so the value cannot overflow. Once at the
        // limit it stays there, whatever digits follow.
        value = value > (limit - digit) / 10 ? limit : value * 10 + digit;
    }
    if (!negative) return static_cast<long long>(value);
    // The negative limit does not fit in a positive long long, so it is returned directly instead
    // of being negated.
    return value == limit ? std::numeric_limits<long long>::min() : -static_cast<long long>(value);
}

bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    }
    return true;
}

std::string ToLowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = LowerAscii(c);
    return out;
}

std::string ToUpperAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = UpperAscii(c);
    return out;
}

bool StartsWith(std::string_view s, std::string_view prefix) { return s.starts_with(prefix); }

std::string FillIn(std::string_view text, std::initializer_list<std::string_view> values) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const std::size_t place = static_cast<std::size_t>(next - '1');
        if (text[i] == '%' && next == '%') {
            out += '%';
            ++i;
        } else if (text[i] == '%' && next >= '1' && next <= '9' && place < values.size()) {
            out += values.begin()[place];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace common
