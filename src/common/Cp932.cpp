#include "common/Cp932.h"

#include "common/Cp932Table.h"
#include "common/Text.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace common {
namespace {

constexpr char32_t kLead = 0xFFFFFFFF;  // in the single-byte table: needs a trail byte
constexpr char32_t kByteEscape = 0x10FF00;
constexpr char32_t kPairEscape = 0xF0000;
constexpr std::uint16_t kNoCode = 0xFFFF;  // no CP932 code; 0xFFFF is no valid code
constexpr char32_t kReplacement = 0xFFFD;  // what a byte that is no CP932 shows as

// The UTF-8 of a code point, padded with zero bytes; all zero for none.
using Utf8Bytes = std::array<char, 4>;

Utf8Bytes Utf8Of(char32_t cp) {
    std::string utf8;
    AppendUtf8(utf8, cp);
    Utf8Bytes bytes{};
    std::memcpy(bytes.data(), utf8.data(), utf8.size());
    return bytes;
}

// The length of a UTF-8 sequence by its first byte's high four bits.
constexpr std::array<unsigned char, 16> kUtf8Length{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 3, 4};

struct Tables {
    std::array<char32_t, 256> single{};  // code point, byte escape or kLead
    std::vector<char32_t> pair;          // by lead<<8|trail: code point or pair escape; 0 when none
    std::vector<char32_t> character;     // by lead<<8|trail: the code point, duplicates too; 0 when none
    std::vector<std::uint16_t> encode;   // by BMP code point: byte, lead<<8|trail, or kNoCode
    // The decoder's own copies of single and pair as UTF-8; a lead byte's
    // entry is its byte escape, for when no pair follows.
    std::array<Utf8Bytes, 256> singleUtf8{};
    std::vector<Utf8Bytes> pairUtf8;
    std::array<std::uint64_t, 0x10000 / 64> isPair{};  // a bit by lead<<8|trail: pair is not 0

    bool pairExists(unsigned code) const { return (isPair[code >> 6] >> (code & 63) & 1) != 0; }

    char32_t pairAt(unsigned char lead, unsigned char trail) const { return pair[lead << 8 | trail]; }
};

// Everything comes from the one CP932 table: a decoded code that does not
// encode back to itself (a duplicate code) is escaped instead.
Tables BuildTables() {
    Tables t;
    t.pair.assign(0x10000, 0);
    t.character.assign(0x10000, 0);
    t.encode.assign(0x10000, kNoCode);

    // A character encodes to the lowest code that decodes to it, but where the table says otherwise.
    for (unsigned b = 0; b < 256; ++b)
        if (kCp932Single[b] != kCp932NoCharacter && t.encode[kCp932Single[b]] == kNoCode)
            t.encode[kCp932Single[b]] = static_cast<std::uint16_t>(b);
    for (std::size_t i = 0; i < kCp932PairCount; ++i)
        if (t.encode[kCp932Pairs[i].character] == kNoCode) t.encode[kCp932Pairs[i].character] = kCp932Pairs[i].code;
    for (std::size_t i = 0; i < kCp932EncodingCount; ++i) t.encode[kCp932Encodings[i].character] = kCp932Encodings[i].code;
    const auto canonical = [&t](char32_t cp, unsigned code) { return t.encode[cp] == code; };

    for (unsigned b = 0; b < 256; ++b) {
        const char32_t cp = kCp932Single[b];
        t.single[b] = cp != kCp932NoCharacter && canonical(cp, b) ? cp : kByteEscape + b;
    }
    for (std::size_t i = 0; i < kCp932PairCount; ++i) {
        const unsigned code = kCp932Pairs[i].code;
        const char32_t cp = kCp932Pairs[i].character;
        if (t.single[code >> 8] != kByteEscape + (code >> 8) && t.single[code >> 8] != kLead) continue;
        t.pair[code] = canonical(cp, code) ? cp : kPairEscape + code;
        t.character[code] = cp;
        t.single[code >> 8] = kLead;
    }
    for (unsigned b = 0; b < 256; ++b) t.singleUtf8[b] = Utf8Of(t.single[b] == kLead ? kByteEscape + b : t.single[b]);
    t.pairUtf8.assign(0x10000, Utf8Bytes{});
    for (unsigned code = 0; code < 0x10000; ++code)
        if (t.pair[code] != 0) {
            t.pairUtf8[code] = Utf8Of(t.pair[code]);
            t.isPair[code >> 6] |= std::uint64_t{1} << (code & 63);
        }
    return t;
}

const Tables& GetTables() {
    static const Tables tables = BuildTables();
    return tables;
}

// The CP932 code that gives back cp, or kNoCode.
std::uint16_t CodeOf(const Tables& t, char32_t cp) {
    if (cp < 0x10000) return t.encode[cp];
    if (cp >= kByteEscape && cp <= kByteEscape + 0xFF) {
        const auto b = static_cast<std::uint16_t>(cp - kByteEscape);
        return t.single[b] == kLead || t.single[b] == cp ? b : kNoCode;
    }
    if (cp >= kPairEscape + 0x100 && cp <= kPairEscape + 0xFFFF) {
        const auto code = static_cast<std::uint16_t>(cp - kPairEscape);
        return t.pair[code] == cp ? code : kNoCode;
    }
    return kNoCode;
}

// The character at i, which moves past its bytes.
char32_t NextOf(const Tables& t, std::string_view bytes, std::size_t& i) {
    const auto b = static_cast<unsigned char>(bytes[i++]);
    const char32_t cp = t.single[b];
    if (cp != kLead) return cp;
    const char32_t pair = i < bytes.size() ? t.pairAt(b, static_cast<unsigned char>(bytes[i])) : 0;
    if (pair == 0) return kByteEscape + b;  // only the lead byte is lost; the next may start a character
    ++i;
    return pair;
}

}  // namespace

std::string DecodeCp932(std::string_view bytes) {
    std::string out;
    AppendDecodedCp932(out, bytes);
    return out;
}

void AppendDecodedCp932(std::string& out, std::string_view bytes) {
    const Tables& t = GetTables();
    // Room for the most a byte can become (an escape, four bytes); every
    // character is copied as four bytes, of which only its own are kept.
    const std::size_t start = out.size();
    out.resize(start + 4 * bytes.size());
    char* to = out.data() + start;
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = in + bytes.size();
    while (in != end) {
        const unsigned char b = *in;
        if (b < 0x80) {
            // A run of ASCII eight bytes at a time.
            std::uint64_t eight;
            if (end - in >= 8 && (std::memcpy(&eight, in, 8), (eight & 0x8080808080808080u) == 0)) {
                std::memcpy(to, in, 8);
                in += 8;
                to += 8;
            } else {
                *to++ = static_cast<char>(b);
                ++in;
            }
            continue;
        }
        ++in;
        // Without a pair only the lead byte is lost; the next byte may start a character of its own.
        // (The small table of pairs keeps the next step from waiting on the large one.)
        const unsigned code = in != end ? b << 8 | *in : 0;
        const Utf8Bytes* utf8 = &t.singleUtf8[b];
        if (t.pairExists(code)) {
            utf8 = &t.pairUtf8[code];
            ++in;
        }
        std::memcpy(to, utf8->data(), 4);
        to += kUtf8Length[static_cast<unsigned char>((*utf8)[0]) >> 4];
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
}

char32_t NextCp932(std::string_view bytes, std::size_t& pos) { return NextOf(GetTables(), bytes, pos); }

bool IsCp932Pair(unsigned char lead, unsigned char trail) { return GetTables().pairExists(lead << 8 | trail); }

std::size_t Cp932CharCount(std::string_view bytes) {
    const Tables& t = GetTables();
    std::size_t count = 0;
    for (std::size_t i = 0; i < bytes.size(); ++count) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        i += lead >= 0x80 && i + 1 < bytes.size() && t.pairExists(lead << 8 | static_cast<unsigned char>(bytes[i + 1]))
                 ? 2
                 : 1;
    }
    return count;
}

std::string EncodeCp932(std::string_view utf8) {
    const Tables& t = GetTables();
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        // A malformed byte reads as U+FFFD, which CP932 cannot hold either.
        const std::uint16_t code = CodeOf(t, NextCodePoint(utf8, i));
        if (code == kNoCode) {
            out.push_back('?');
        } else if (code < 0x100) {
            out.push_back(static_cast<char>(code));
        } else {
            out.push_back(static_cast<char>(code >> 8));
            out.push_back(static_cast<char>(code & 0xFF));
        }
    }
    return out;
}

char32_t ShownCodePoint(char32_t cp) {
    if (cp < kPairEscape) return cp;
    const Tables& t = GetTables();
    if (cp >= kByteEscape && cp <= kByteEscape + 0xFF) return CodeOf(t, cp) == kNoCode ? cp : kReplacement;
    if (cp >= kPairEscape + 0x100 && cp <= kPairEscape + 0xFFFF && CodeOf(t, cp) != kNoCode)
        return t.character[cp - kPairEscape];
    return cp;
}

// Escapes lie in the planes whose UTF-8 begins with 0xF3 or 0xF4. (Two
// finds of one byte each run at memchr's speed, a find of either byte a byte at a time.)
bool ShownAsIs(std::string_view utf8) {
    return utf8.find('\xF3') == std::string_view::npos && utf8.find('\xF4') == std::string_view::npos;
}

std::string ShownText(std::string_view utf8) {
    if (ShownAsIs(utf8)) return std::string(utf8);
    std::string shown;
    shown.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::size_t start = pos;
        const char32_t cp = NextCodePoint(utf8, pos);
        const char32_t as = ShownCodePoint(cp);
        if (as == cp)
            shown.append(utf8.substr(start, pos - start));  // as it is, even a malformed byte
        else
            AppendUtf8(shown, as);
    }
    return shown;
}

std::string KeepWrittenCodes(std::string_view original, std::string_view edited) {
    const std::u32string before = ToCodePoints(original), after = ToCodePoints(edited);
    std::size_t head = 0;
    while (head < before.size() && head < after.size() && ShownCodePoint(before[head]) == after[head]) ++head;
    std::size_t tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           ShownCodePoint(before[before.size() - 1 - tail]) == after[after.size() - 1 - tail])
        ++tail;
    return FromCodePoints(before.substr(0, head) + after.substr(head, after.size() - head - tail) +
                          before.substr(before.size() - tail));
}

unsigned PreferredCp932Pair(unsigned code) {
    const Tables& t = GetTables();
    if (code > 0xFFFF || t.pair[code] == 0) return 0;
    const std::uint16_t preferred = t.character[code] < 0x10000 ? t.encode[t.character[code]] : kNoCode;
    return preferred > 0xFF && preferred != kNoCode ? preferred : code;
}

std::optional<UnwritableCharacter> FirstUnwritable(std::string_view utf8) {
    const Tables& t = GetTables();
    UnwritableCharacter at{0, 1, 1};
    for (std::size_t pos = 0; pos < utf8.size();) {
        at.cp = NextCodePoint(utf8, pos);
        if (at.cp == U'\n') {
            ++at.line;
            at.column = 1;
            continue;
        }
        if (at.cp == U'\r') continue;
        const bool byteEscape = at.cp >= kByteEscape && at.cp <= kByteEscape + 0xFF;
        if (CodeOf(t, at.cp) == kNoCode || byteEscape) return at;
        ++at.column;
    }
    return std::nullopt;
}

bool IsEscapeCodePoint(char32_t cp) { return cp >= 0x10000 && CodeOf(GetTables(), cp) != kNoCode; }

bool IsCp932CodePoint(char32_t cp) { return CodeOf(GetTables(), cp) != kNoCode; }

}  // namespace common
