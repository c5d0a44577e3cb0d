/*
 * Checks that CP932 bytes survive decoding to UTF-8 and encoding back, including bytes and
 * duplicate codes with no character of their own to return to. Decoding turns those into escape
 * code points, which encoding changes back into the original bytes. For display, ShownText
 * replaces escapes with the readable character or U+FFFD, and KeepWrittenCodes restores them after
 * the shown text has been edited. The rest covers which characters can be written, where the first
 * unwritable one stands, and the same display conversion on a stream.
 */
#include "common/Cp932.h"
#include "common/Text.h"

#include "support/Bytes.h"
#include "support/System.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <sstream>
#include <string>

#include "common/ShownOutput.h"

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
    // Malformed UTF-8 does not come back unchanged from code points. This is tested apart from the
    // bytes because a faulty decoder and encoder could cancel each other out.
    if (FromCodePoints(ToCodePoints(text)) != text)
        return ::testing::AssertionFailure() << "decoding " << Hex(bytes) << " gave malformed UTF-8 " << Hex(text);
    return SameBytes(EncodeCp932(text), bytes) << " (decoded as " << Hex(text) << ")";
}

// The pairs include lead bytes followed by bytes that cannot complete them. ASSERT stops at the
// first failure, which avoids tens of thousands of reports.
TEST(Cp932RoundTrip, EverySingleByteAndEveryBytePair) {
    for (unsigned first = 0; first < 256; ++first) {
        const std::string single(1, static_cast<char>(first));
        ASSERT_TRUE(SurvivesRoundTrip(single));
        for (unsigned second = 0; second < 256; ++second)
            ASSERT_TRUE(SurvivesRoundTrip(single + static_cast<char>(second)));
    }
}

TEST(Cp932RoundTrip, RandomByteStrings) {
    // The fixed seed repeats the same strings on every run with the same standard library, so a
    // failure can be reproduced. Length 0 brings in the empty string too.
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

// The name labels a failure. In the decoding test the text holds escapes; in the display test it
// is what the user sees.
struct DecodeCase {
    const char* name;
    std::string bytes;
    std::string text;
};

TEST(Cp932Decode, KnownCodes) {
    // An invalid byte becomes U+10FF00 plus its value, so 0x80 gives U+10FF80. A duplicate pair
    // becomes U+F0000 plus its code, so 0xED40 gives U+FED40. When a lead byte has no fitting
    // second byte, it alone is escaped and reading resumes at the next byte: 85 82 A0 gives
    // U+10FF85 and then あ.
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
        // The count has to agree with decoding without producing the text; an escape counts as one
        // character.
        EXPECT_EQ(Cp932CharCount(c.bytes), CharLength(c.text)) << c.name;
    }
}

TEST(Cp932CharByChar, WhatDecodingMakesOfEveryByteAndBytePair) {
    for (unsigned first = 0; first < 256; ++first) {
        const std::string single(1, static_cast<char>(first));
        for (unsigned second = 0; second < 256; ++second) {
            // The final "a" is 0x61, which can also be a second byte. In B1 82 61 the katakana
            // stands alone and 82 61 forms one character, so the text has two.
            const std::string bytes = single + static_cast<char>(second) + "a";
            ASSERT_EQ(Cp932CharCount(bytes), CharLength(DecodeCp932(bytes))) << Hex(bytes);
            std::string decoded;
            // NextCp932 moves pos past what it read, which is why the loop has no step of its own.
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
    // A code point that CP932 lacks becomes one question mark, and malformed UTF-8 becomes one for
    // each byte, so C0 AF ED A0 80 gives five. An escape counts only if decoding could have
    // produced it: U+10FF41 would mean the byte 0x41, which decodes as plain A, so it is refused.
    // Literals are split after \xFF because the following "a" would be read as another hex digit.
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
    // Lying in the escape ranges is not enough. U+F82A0 would stand for 0x82A0, which decodes to あ
    // itself, and U+E000 is the ordinary result for the user-defined area.
    for (const char32_t cp : {0x41u, 0x3042u, 0xE000u, 0x10FF41u, 0xF82A0u, 0xF0041u, 0xFFFFFu})
        EXPECT_FALSE(IsEscapeCodePoint(cp)) << std::hex << static_cast<unsigned>(cp);
}

TEST(Cp932Encode, WhichCodePointsItHolds) {
    // U+301C is accepted although decoding yields U+FF5E for the same pair, 0x8160, so this
    // mapping works in one direction. Escapes count as held because they can be written back as
    // bytes.
    for (const char32_t cp : {0x41u, 0x3042u, 0xFF71u, 0x301Cu, 0x10FF80u, 0xFED40u})
        EXPECT_TRUE(IsCp932CodePoint(cp)) << std::hex << static_cast<unsigned>(cp);
    for (const char32_t cp : {0x20ACu, 0x1F600u, 0xFFFDu, 0x10FF41u})
        EXPECT_FALSE(IsCp932CodePoint(cp)) << std::hex << static_cast<unsigned>(cp);
}

// Takes raw bytes all the way to what the user sees.
std::string Shown(const std::string& bytes) { return ShownText(DecodeCp932(bytes)); }

// Compares the whole code table with the system's own decoder, and so is skipped where there is
// none.
TEST(Cp932Shown, EveryCodeShowsTheCharacterTheSystemDecodesItAs) {
    if (!testsupport::HasSystemCp932()) GTEST_SKIP() << testsupport::kNoSystemCp932;
    int duplicates = 0;
    for (unsigned lead = 0; lead < 256; ++lead) {
        const std::string single(1, static_cast<char>(lead));
        // Empty when the byte is no character by itself, either because it starts a pair or
        // because it is invalid; the display then shows U+FFFD.
        const std::optional<std::string> alone = testsupport::SystemCp932Character(single);
        ASSERT_EQ(Shown(single), alone.value_or("\uFFFD")) << Hex(single);
        // Pairs are tried only if the first byte is not a character alone. Second bytes in CP932
        // start at 0x40.
        for (unsigned trail = 0x40; trail < 256 && !alone; ++trail) {
            const std::string pair = single + static_cast<char>(trail);
            const std::optional<std::string> character = testsupport::SystemCp932Character(pair);
            if (!character) continue;
            ASSERT_EQ(Shown(pair), *character) << Hex(pair);
            // Typed, the character is written in its preferred code, which shows it too.
            const std::string preferred = EncodeCp932(*character);
            // Makes sure that both bytes exist before they are indexed below.
            ASSERT_EQ(preferred.size(), 2u) << Hex(pair);
            ASSERT_EQ(Shown(preferred), *character) << Hex(pair);
            const unsigned code = lead << 8 | trail;
            // For 0xED40, which shows 纊, the preferred pair is 0xFA5C. The casts to unsigned char
            // keep a negative char from spreading its sign bits over the combined code.
            ASSERT_EQ(PreferredCp932Pair(code),
                      static_cast<unsigned char>(preferred[0]) << 8 | static_cast<unsigned char>(preferred[1]))
                << Hex(pair);
            // Adds 1 when the pair read is not the one that typing its character would write.
            duplicates += preferred != pair;
        }
    }
    EXPECT_EQ(duplicates, 398) << "NEC row 13, NEC-selected and IBM extensions";
}

TEST(Cp932Shown, DuplicateCodesAndBytesThatAreNoCp932) {
    const DecodeCase cases[] = {
        {"髙, NEC-selected IBM extension", "\xEE\xE0\x8B\xB4", "髙橋"},
        {"髙, IBM extension", "\xFB\xFC\x8B\xB4", "髙橋"},
        {"∵, NEC row 13", "\x87\x9A", "∵"},
        {"∵, JIS X 0208", "\x81\xE6", "∵"},
        {"Ⅰ, IBM extension", "\xFA\x4A", "Ⅰ"},
        {"Ⅰ, NEC row 13", "\x87\x54", "Ⅰ"},
        {"ⅰ, NEC-selected", "\xEE\xEF", "ⅰ"},
        {"纊, NEC-selected", "\xED\x40", "纊"},
        {"≒, NEC row 13", "\x87\x90", "≒"},
        {"￢, IBM extension", "\xFA\x54", "￢"},
        {"㈱, IBM extension", "\xFA\x58", "㈱"},
        {"bytes that are no CP932, one mark each", "\x80\xA0\xFD\xFE\xFF", "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"a lone lead byte at the end", "a\x82", "a\uFFFD"},
        {"a lead byte before no trail byte", "\x85\x40\x82\r\n", "\uFFFD@\uFFFD\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Shown(c.bytes), c.text) << c.name;
        // Codes that look alike on screen must still differ in the file: 0xEEE0 and 0xFBFC both
        // show 髙, and each is written back as itself.
        EXPECT_EQ(EncodeCp932(DecodeCp932(c.bytes)), c.bytes) << c.name << ": written back as read";
    }
    EXPECT_EQ(ShownText("plain 日本語"), "plain 日本語");
    EXPECT_EQ(ShownText(Utf8(0x10FF41) + Utf8(0xF82A0)), Utf8(0x10FF41) + Utf8(0xF82A0)) << "no escape of anything";
}

TEST(Cp932Encode, TypedCharactersTakeThePreferredCode) {
    // Taken together, the rows give an order of preference: JIS X 0208, NEC row 13, IBM extension,
    // then NEC-selected. So ∵, found at 0x81E6 and 0x879A, is typed as 0x81E6.
    const EncodeCase cases[] = {
        {"∵: JIS X 0208 over NEC row 13", "∵", "\x81\xE6"},
        {"≒: JIS X 0208 over NEC row 13", "≒", "\x81\xE0"},
        {"Ⅰ: NEC row 13 over the IBM extension", "Ⅰ", "\x87\x54"},
        {"㈱: NEC row 13 over the IBM extension", "㈱", "\x87\x8A"},
        {"№: NEC row 13 over the IBM extension", "№", "\x87\x82"},
        {"ⅰ: IBM extension over NEC-selected", "ⅰ", "\xFA\x40"},
        {"纊: IBM extension over NEC-selected", "纊", "\xFA\x5C"},
        {"髙: IBM extension over NEC-selected", "髙", "\xFB\xFC"},
        {"￢: JIS X 0208 over both extensions", "￢", "\x81\xCA"},
        {"∪: JIS X 0208 over NEC row 13", "∪", "\x81\xBE"},
    };
    for (const auto& c : cases) EXPECT_TRUE(SameBytes(EncodeCp932(c.text), c.bytes)) << c.name;
}

TEST(Cp932Shown, AnEditKeepsTheCodesOfWhatItLeftUnchanged) {
    const std::string takahashi = DecodeCp932("\xEE\xE0\x8B\xB4\x82\xB3\x82\xF1\x80");  // 髙橋さん and a byte
    const struct {
        const char* name;
        std::string edited;
        std::string bytes;
    } cases[] = {
        {"nothing changed", "髙橋さん\uFFFD", "\xEE\xE0\x8B\xB4\x82\xB3\x82\xF1\x80"},
        {"typed at the end", "髙橋さん\uFFFDへ", "\xEE\xE0\x8B\xB4\x82\xB3\x82\xF1\x80\x82\xD6"},
        {"typed in the middle", "髙橋様さん\uFFFD", "\xEE\xE0\x8B\xB4\x97\x6C\x82\xB3\x82\xF1\x80"},
        {"the byte deleted", "髙橋さん", "\xEE\xE0\x8B\xB4\x82\xB3\x82\xF1"},
        {"all but 髙 deleted", "髙", "\xEE\xE0"},
        {"高 typed over 髙", "高橋さん\uFFFD", "\x8D\x82\x8B\xB4\x82\xB3\x82\xF1\x80"},
        {"all deleted", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(SameBytes(EncodeCp932(KeepWrittenCodes(takahashi, c.edited)), c.bytes)) << c.name;
}

TEST(Cp932Writable, FindsTheFirstCharacterCp932CannotHold) {
    const struct {
        std::string text;
        std::optional<UnwritableCharacter> first;
    } cases[] = {
        {"髙橋さん\r\n∵Ⅰ", std::nullopt},
        {Utf8(0xFEEE0), std::nullopt},  // 髙 as read from 0xEEE0
        {"鷗外", UnwritableCharacter{U'鷗', 1, 1}},
        {"森\r\n\r\nab𠮷c", UnwritableCharacter{U'𠮷', 3, 3}},
        {"♥", UnwritableCharacter{U'♥', 1, 1}},
        {"ok 😀", UnwritableCharacter{U'😀', 1, 4}},
        {"a" + Utf8(0x10FF80), UnwritableCharacter{0x10FF80, 1, 2}},  // a byte that is no CP932
        {"a\xFF"
         "b",
         UnwritableCharacter{0xFFFD, 1, 2}},  // a byte that is no UTF-8
    };
    for (const auto& c : cases) {
        const std::optional<UnwritableCharacter> found = FirstUnwritable(c.text);
        // Both sides must agree on whether there is a result, so the skip below covers the case
        // where both are empty and neither is dereferenced.
        ASSERT_EQ(found.has_value(), c.first.has_value()) << c.text;
        if (!found) continue;
        EXPECT_EQ(found->cp, c.first->cp) << c.text;
        EXPECT_EQ(found->line, c.first->line) << c.text;
        EXPECT_EQ(found->column, c.first->column) << c.text;
    }
}

TEST(ShownOutputTest, PassesTextOnAsShownWhereverItIsCut) {
    const std::string text = "a" + DecodeCp932("\xEE\xE0\x80") + "\n" + DecodeCp932("\x87\x9A") + "b";
    // The text is 15 bytes long, with three escapes of four bytes each, so the cuts from 0 to 15
    // fall before, inside and after every escape. A cut at 3 splits the one for 髙.
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
        std::ostringstream target;
        {
            ShownOutput out(target);
            out << text.substr(0, cut) << std::flush;
            // Converting the output again must change nothing, so after the flush no escape, whole
            // or partial, may have reached the target.
            EXPECT_EQ(target.str(), ShownText(target.str())) << cut << ": never half a character";
            // This part is not flushed. The wrapper is destroyed at the end of the block, and by
            // then the whole text must have arrived.
            out << text.substr(cut);
        }
        EXPECT_EQ(target.str(), "a髙\uFFFD\n∵b") << cut;
    }
}

}  // namespace
}  // namespace common
