// Writes src/common/Cp932Table.cpp: the CP932 mapping as the C library's iconv
// has it, so that every system decodes and encodes with the same table.
//   cp932-table > src/common/Cp932Table.cpp
#include <iconv.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Builds the table by asking iconv about every one-byte and two-byte code, then about every BMP
// code point in the other direction, and prints the result as C++ source on stdout. Converter
// wraps one iconv direction; Utf8 and SoleBmpCodePoint translate between code points and the UTF-8
// that iconv reads and writes. Decoding has to come first, because the encoding pass keeps only
// the characters whose code differs from the lowest one found while decoding.
class Converter {
public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~Converter() {
        // iconv_open reports failure as -1, which is no descriptor to close.
        if (ok()) iconv_close(m_cd);
    }
    // A copy would close the same descriptor a second time.
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    bool ok() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // The whole input converted; nothing when any part of it does not convert.
    std::optional<std::string> operator()(std::string_view in) {
        // Enough for the one character, at most three bytes long, that main passes in; output that
        // did not fit would count as a failed conversion.
        char buffer[16];
        char* inPtr = const_cast<char*>(in.data());
        std::size_t inLeft = in.size();
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        // Puts the descriptor back into its initial state, so that an input which failed before
        // cannot affect this one.
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        // The second call, without input, writes out whatever the converter still holds back. Only
        // -1 is failure; a positive result counts irreversible conversions and is accepted. A lead
        // byte on its own is an incomplete sequence and so gives nothing.
        if (iconv(m_cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) ||
            iconv(m_cd, nullptr, nullptr, &outPtr, &outLeft) == static_cast<std::size_t>(-1))
            return std::nullopt;
        return std::string(buffer, outPtr);
    }

private:
    iconv_t m_cd;
};

// Covers code points below 0x10000 only, as there is no four-byte form. U+3042 becomes E3 81 82.
std::string Utf8(char32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | cp >> 6);
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | cp >> 12);
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

// The BMP code point of a UTF-8 text holding exactly one; nothing else.
std::optional<std::uint16_t> SoleBmpCodePoint(const std::optional<std::string>& utf8) {
    if (!utf8) return std::nullopt;
    const auto& s = *utf8;
    const auto b = [&s](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    if (s.size() == 1 && b(0) < 0x80) return b(0);
    if (s.size() == 2 && (b(0) & 0xE0) == 0xC0) return static_cast<std::uint16_t>((b(0) & 0x1F) << 6 | (b(1) & 0x3F));
    if (s.size() == 3 && (b(0) & 0xF0) == 0xE0)
        return static_cast<std::uint16_t>((b(0) & 0x0F) << 12 | (b(1) & 0x3F) << 6 | (b(2) & 0x3F));
    return std::nullopt;
}

}  // namespace

int main() {
    Converter decode("UTF-8", "CP932");
    Converter encode("CP932", "UTF-8");
    if (!decode.ok() || !encode.ok()) {
        std::fprintf(stderr, "cp932-table: the C library has no CP932 converter\n");
        return 1;
    }
    // U+FFFF is a noncharacter, so it is free to mark "no mapping" and still fits the 16-bit
    // table.
    constexpr unsigned kNone = 0xFFFF;
    std::vector<unsigned> single(256, kNone);
    std::vector<std::pair<unsigned, unsigned>> pairs;  // code, code point
    std::map<unsigned, unsigned> lowest;               // code point: the lowest code decoding to it
    for (unsigned b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        if (const auto cp = SoleBmpCodePoint(decode(std::string_view(&byte, 1)))) {
            single[b] = *cp;
            // emplace keeps the entry already there. Codes are visited in ascending order, single
            // bytes before pairs, so the first one stored is the lowest.
            lowest.emplace(*cp, b);
        }
    }
    for (unsigned lead = 0; lead < 256; ++lead) {
        // A byte that is a character by itself cannot also lead a pair; trying it would only
        // decode two separate characters.
        if (single[lead] != kNone) continue;
        for (unsigned trail = 0; trail < 256; ++trail) {
            const char bytes[2] = {static_cast<char>(lead), static_cast<char>(trail)};
            if (const auto cp = SoleBmpCodePoint(decode(std::string_view(bytes, 2)))) {
                // The lead byte is the high half: 82 A0 becomes 0x82A0. The nested loops leave the
                // pairs sorted by code.
                pairs.emplace_back(lead << 8 | trail, *cp);
                lowest.emplace(*cp, lead << 8 | trail);
            }
        }
    }
    // Where encoding is not the lowest code that decodes to the character.
    std::vector<std::pair<unsigned, unsigned>> exceptions;  // code point, code or kNone
    for (unsigned cp = 0; cp < 0x10000; ++cp) {
        // Surrogates are not characters and have no valid UTF-8 form.
        if (cp >= 0xD800 && cp <= 0xDFFF) continue;
        const auto bytes = encode(Utf8(cp));
        unsigned code = kNone;
        if (bytes && !bytes->empty() && bytes->size() <= 2) {
            code = static_cast<unsigned char>((*bytes)[0]);
            // Joined in the same byte order as the pairs above, so the two codes can be compared
            // directly.
            if (bytes->size() == 2) code = code << 8 | static_cast<unsigned char>((*bytes)[1]);
        }
        const auto found = lowest.find(cp);
        // No entry is needed when both sides are kNone. One is written when the encoder picks a
        // higher code, when it refuses a character that decodes, with kNone as the code, or when
        // it accepts one that no code decodes to.
        if (code != (found == lowest.end() ? kNone : found->second)) exceptions.emplace_back(cp, code);
    }

    std::printf("// Written by tools/Cp932Table.cpp from the C library's CP932 converter; not edited by hand.\n");
    std::printf("#include \"common/Cp932Table.h\"\n\nnamespace common {\n\n");
    std::printf("const std::uint16_t kCp932Single[256] = {");
    // Starts a new row at every eighth value; the comma after the last value is allowed in an
    // initializer.
    for (unsigned b = 0; b < 256; ++b) std::printf("%s0x%04X,", b % 8 ? " " : "\n    ", single[b]);
    std::printf("\n};\n\nconst Cp932Pair kCp932Pairs[] = {");
    for (std::size_t i = 0; i < pairs.size(); ++i)
        std::printf("%s{0x%04X, 0x%04X},", i % 6 ? " " : "\n    ", pairs[i].first, pairs[i].second);
    // The count is left to sizeof in the generated source, so it follows from the array itself.
    std::printf("\n};\nconst std::size_t kCp932PairCount = sizeof kCp932Pairs / sizeof kCp932Pairs[0];\n\n");
    std::printf("const Cp932Encoding kCp932Encodings[] = {");
    for (std::size_t i = 0; i < exceptions.size(); ++i)
        std::printf("%s{0x%04X, 0x%04X},", i % 6 ? " " : "\n    ", exceptions[i].first, exceptions[i].second);
    std::printf("\n};\nconst std::size_t kCp932EncodingCount = sizeof kCp932Encodings / sizeof kCp932Encodings[0];\n");
    std::printf("\n}  // namespace common\n");
    return 0;
}
