#pragma once
// The CP932 mapping, one table for every system (written by tools/Cp932Table.cpp
// from the C library's converter; a test checks that it still agrees).
#include <cstddef>
#include <cstdint>

namespace common {

constexpr std::uint16_t kCp932NoCharacter = 0xFFFF;

struct Cp932Pair {
    std::uint16_t code;  // lead << 8 | trail
    std::uint16_t character;
};

// What a code point encodes to where that is not the lowest code that decodes
// to it; kCp932NoCharacter where it encodes to nothing.
struct Cp932Encoding {
    std::uint16_t character;
    std::uint16_t code;
};

// The character of each single byte, or kCp932NoCharacter.
extern const std::uint16_t kCp932Single[256];
// Every double-byte code that decodes to one character, by code.
extern const Cp932Pair kCp932Pairs[];
extern const std::size_t kCp932PairCount;
extern const Cp932Encoding kCp932Encodings[];
extern const std::size_t kCp932EncodingCount;

}  // namespace common
