#include "common/Cp932.h"
#include "common/Text.h"

#include "support/Bytes.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace common {
namespace {

using testsupport::Hex;
using testsupport::SameBytes;

std::string Utf8(char32_t cp) {
    std::string out;
    AppendUtf8(out, cp);
    return out;
}

// Decoding then encoding gives back the bytes, and the decoded text is valid UTF-8.
::testing::AssertionResult SurvivesRoundTrip(const std::string& bytes) {
    const std::string text = DecodeCp932(bytes);
    if (FromCodePoints(ToCodePoints(text)) != text)
        return ::testing::AssertionFailure() << "decoding " << Hex(bytes) << " gave malformed UTF-8 " << Hex(text);
    return SameBytes(EncodeCp932(text), bytes) << " (decoded as " << Hex(text) << ")";
}

TEST(Cp932RoundTrip, EverySingleByteAndEveryBytePair) {
    for (unsigned first = 0; first < 256; ++first) {
        const std::string single(1, static_cast<char>(first));
        ASSERT_TRUE(SurvivesRoundTrip(single));
        for (unsigned second = 0; second < 256; ++second)
            ASSERT_TRUE(SurvivesRoundTrip(single + static_cast<char>(second)));
    }
}

TEST(Cp932RoundTrip, RandomByteStrings) {
    std::mt19937 random(932);
    std::uniform_int_distribution<int> length(0, 40);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int n = 0; n < 5000; ++n) {
        std::string bytes(static_cast<std::size_t>(length(random)), '\0');
        for (char& c : bytes) c = static_cast<char>(byte(random));
        ASSERT_TRUE(SurvivesRoundTrip(bytes));
    }
}

TEST(Cp932RoundTrip, DuplicateCodesInText) {
    // NEC-selected IBM extension, NEC row 13 duplicate, IBM extension duplicates,
    // each between ordinary characters.
    for (const char* duplicate : {"\xED\x40", "\x87\x90", "\xFA\x4A", "\xFA\x54", "\xEE\xF9"})
        EXPECT_TRUE(SurvivesRoundTrip(std::string("\x93\xFA") + duplicate + "a" + duplicate));
}

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::string text;
};

TEST(Cp932Decode, KnownCodes) {
    const DecodeCase cases[] = {
        {"double-byte text", "\x93\xFA\x96\x7B\x8C\xEA", "日本語"},
        {"ASCII", "Note 12", "Note 12"},
        {"backslash stays", "C:\\tov", "C:\\tov"},
        {"tilde stays", "~", "~"},
        {"half-width katakana", "\xB1\xDF", "\uFF71\uFF9F"},
        {"wave dash", "\x81\x60", "\uFF5E"},
        {"NEC row 13, canonical", "\x87\x54", "\u2160"},
        {"IBM extension, canonical", "\xFA\x40", "\u2170"},
        {"user-defined area", "\xF0\x40\xF9\xFC", "\uE000\uE757"},
        {"invalid single byte", "\x80\xA0\xFD\xFF", Utf8(0x10FF80) + Utf8(0x10FFA0) + Utf8(0x10FFFD) + Utf8(0x10FFFF)},
        {"NEC-selected duplicate", "\xED\x40", Utf8(0xFED40)},
        {"NEC row 13 duplicate", "\x87\x90", Utf8(0xF8790)},
        {"lone lead byte at the end", "a\x82", "a" + Utf8(0x10FF82)},
        {"lead byte before a line end", "\x82\r\n", Utf8(0x10FF82) + "\r\n"},
        {"lead byte before katakana", "\x86\xB1", Utf8(0x10FF86) + "\uFF71"},
        {"unassigned pair", "\x85\x40", Utf8(0x10FF85) + "@"},
        {"lead byte before a character", "\x85\x82\xA0", Utf8(0x10FF85) + "あ"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(SameBytes(DecodeCp932(c.bytes), c.text)) << c.name;
        EXPECT_EQ(Cp932CharCount(c.bytes), CharLength(c.text)) << c.name;
    }
}

TEST(Cp932CharByChar, WhatDecodingMakesOfEveryByteAndBytePair) {
    for (unsigned first = 0; first < 256; ++first) {
        const std::string single(1, static_cast<char>(first));
        for (unsigned second = 0; second < 256; ++second) {
            const std::string bytes = single + static_cast<char>(second) + "a";
            ASSERT_EQ(Cp932CharCount(bytes), CharLength(DecodeCp932(bytes))) << Hex(bytes);
            std::string decoded;
            for (std::size_t pos = 0; pos < bytes.size();) AppendUtf8(decoded, NextCp932(bytes, pos));
            ASSERT_EQ(decoded, DecodeCp932(bytes)) << Hex(bytes);
        }
    }
}

struct EncodeCase {
    const char* name;
    std::string text;
    std::string bytes;
};

TEST(Cp932Encode, CharactersAndWhatCp932CannotHold) {
    const EncodeCase cases[] = {
        {"double-byte text", "あいう", "\x82\xA0\x82\xA2\x82\xA4"},
        {"mixed widths", "ID:ｱ亜", "ID:\xB1\x88\x9F"},
        {"wave dash from a JIS-style mapping", "\u301C", "\x81\x60"},
        {"not in CP932", "a\u20AC\U0001F600b", "a??b"},
        {"truncated sequence", "\xE3\x81", "??"},
        {"stray bytes",
         "\xFF"
         "a\x80",
         "?a?"},
        {"overlong and surrogate", "\xC0\xAF\xED\xA0\x80", "?????"},
        {"escape of a valid single byte", Utf8(0x10FF41), "?"},
        {"escape of a canonical pair", Utf8(0xF82A0), "?"},
        {"escape of no code", Utf8(0xF0041), "?"},
        {"escapes", Utf8(0x10FF80) + Utf8(0xFED40), "\x80\xED\x40"},
    };
    for (const auto& c : cases) EXPECT_TRUE(SameBytes(EncodeCp932(c.text), c.bytes)) << c.name;
}

TEST(Cp932Escape, OnlyWhatDecodingProduces) {
    for (const char32_t cp : {0x10FF80u, 0x10FF82u, 0xFED40u, 0xF8790u})
        EXPECT_TRUE(IsEscapeCodePoint(cp)) << std::hex << static_cast<unsigned>(cp);
    for (const char32_t cp : {0x41u, 0x3042u, 0xE000u, 0x10FF41u, 0xF82A0u, 0xF0041u, 0xFFFFFu})
        EXPECT_FALSE(IsEscapeCodePoint(cp)) << std::hex << static_cast<unsigned>(cp);
}

TEST(Cp932Encode, WhichCodePointsItHolds) {
    for (const char32_t cp : {0x41u, 0x3042u, 0xFF71u, 0x301Cu, 0x10FF80u, 0xFED40u})
        EXPECT_TRUE(IsCp932CodePoint(cp)) << std::hex << static_cast<unsigned>(cp);
    for (const char32_t cp : {0x20ACu, 0x1F600u, 0xFFFDu, 0x10FF41u})
        EXPECT_FALSE(IsCp932CodePoint(cp)) << std::hex << static_cast<unsigned>(cp);
}

}  // namespace
}  // namespace common
