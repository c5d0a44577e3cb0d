/*
 * Checks the UTF-8 text helpers, largely by running tables of inputs against expected results.
 * Lengths and positions count characters, with positions starting at 1 and 0 meaning not found,
 * while the column helpers count display cells, of which a full-width character takes two. The
 * expected strings are literals in this source, so it has to stay saved as UTF-8. Inputs that may
 * not be valid text are printed in hex when a check fails.
 */
#include "common/Text.h"

#include "support/Bytes.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace common {
namespace {

using testsupport::Hex;

// Encodes through AppendUtf8 itself, so the cases built with it rest on that function too.
std::string Utf8(char32_t cp) {
    std::string out;
    AppendUtf8(out, cp);
    return out;
}

// A full-width character counts as one character but two columns, a half-width kana as one of
// each: "A日ｱ〜" has 4 characters and 1+2+1+2 = 6 columns.
TEST(TextCharacters, CountCodePoints) {
    const struct {
        std::string text;
        std::size_t length;
        std::size_t columns;
    } cases[] = {
        {"", 0, 0},       {"Note 12", 7, 7},
        {"日本語", 3, 6}, {"ｱｲｳ", 3, 3},
        {"A日ｱ〜", 4, 6}, {Utf8(0x10FF80) + Utf8(0xFED40), 2, 3},  // raw byte 1 column, duplicate pair 2
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CharLength(c.text), c.length) << c.text;
        EXPECT_EQ(ColumnWidth(c.text), c.columns) << c.text;
    }
}

// Counts beyond the text are cut to what is there, and a start past the end gives an empty result.
// Mid starts at 1 and takes 0 as 1, so Mid(s, 3, 2) of 日本語abc is 語a.
TEST(TextCharacters, LeftRightMid) {
    const std::string s = "日本語abc";
    const struct {
        std::string actual;
        std::string expected;
    } cases[] = {
        {Left(s, 2), "日本"}, {Left(s, 0), ""},      {Left(s, 99), s},     {Right(s, 4), "語abc"}, {Right(s, 0), ""},
        {Right(s, 99), s},    {Mid(s, 3, 2), "語a"}, {Mid(s, 3), "語abc"}, {Mid(s, 0, 1), "日"},   {Mid(s, 6), "c"},
        {Mid(s, 7), ""},      {Mid(s, 99, 1), ""},   {Mid(s, 2, 0), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

// The result counts from the start of the text, not from the search start: あい sought from 2 in
// あいうあい is at 4. An empty search text is found at the start itself, up to one past the last
// character, so "abc" gives 4 for 4 but 0 for 5.
TEST(TextFind, PositionsInCharacters) {
    const struct {
        std::string text;
        std::string what;
        std::size_t start;
        std::size_t position;
    } cases[] = {
        {"会議室", "議", 1, 2},
        {"あいうあい", "あい", 2, 4},
        {"あいうあい", "あい", 5, 0},
        {"日本", "本", 0, 2},
        {"abc", "x", 1, 0},
        {"abc", "c", 4, 0},
        {"abc", "", 3, 3},
        {"abc", "", 4, 4},
        {"abc", "", 5, 0},
        {"", "", 1, 1},
        {"", "a", 1, 0},
        {"あい", "\x81\x82", 1, 0},  // bytes inside あ are no match
    };
    for (const auto& c : cases)
        EXPECT_EQ(Find(c.text, c.what, c.start), c.position) << c.text << " / " << Hex(c.what) << " from " << c.start;
}

// Only the ASCII space is trimmed; the full-width space U+3000, tabs and blanks inside the text
// stay.
TEST(TextTrim, HalfWidthBlanksOnly) {
    const struct {
        std::string text;
        std::string left, right, both;
    } cases[] = {
        {"  山田 太郎  ", "山田 太郎  ", "  山田 太郎", "山田 太郎"},
        {"\u3000山田\u3000", "\u3000山田\u3000", "\u3000山田\u3000", "\u3000山田\u3000"},
        {"   ", "", "", ""},
        {"", "", "", ""},
        {"\t1 ", "\t1 ", "\t1", "\t1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LTrim(c.text), c.left) << c.text;
        EXPECT_EQ(RTrim(c.text), c.right) << c.text;
        EXPECT_EQ(Trim(c.text), c.both) << c.text;
    }
}

// A character counts only if all its columns lie in the range. Columns 4-5 hold the second half of
// 日 and the first half of 本, so the result is empty rather than two halves.
TEST(TextColumns, DoubleByteCharactersCutByAnEdgeAreLeftOut) {
    // Columns: a 1, b 2, 日 3-4, 本 5-6, c 7, ｱ 8.
    const std::string s = "ab日本cｱ";
    const struct {
        std::size_t from, count;
        std::string expected;
    } cases[] = {
        {1, 2, "ab"},    {3, 2, "日"}, {2, 3, "b日"}, {2, 2, "b"}, {4, 2, ""},   {4, 4, "本c"},
        {7, kAll, "cｱ"}, {8, 1, "ｱ"},  {9, kAll, ""}, {1, 0, ""},  {0, 2, "ab"}, {1, kAll, s},
    };
    for (const auto& c : cases) EXPECT_EQ(Columns(s, c.from, c.count), c.expected) << c.from << "+" << c.count;
}

// The name fills columns 6-13 and blanks 14-17, so the date starts at 18 although it is only the
// 14th character.
TEST(TextColumns, FixedWidthListingLine) {
    const std::string line = "0012 山田太郎    97/04/15 ﾃｽﾄ";
    EXPECT_EQ(Columns(line, 1, 4), "0012");
    EXPECT_EQ(Trim(Columns(line, 6, 12)), "山田太郎");
    EXPECT_EQ(Columns(line, 18, 8), "97/04/15");
    EXPECT_EQ(Columns(line, 27), "ﾃｽﾄ");
    EXPECT_EQ(Columns(Utf8(0x10FF82) + "ab", 2, 2), "ab");  // a raw byte takes one column
}

// Blanks are skipped even between digits or after the sign, and reading stops at the first other
// character, so "1 2 3x" is 123 and "--1" is 0. Values out of range stop at the limits of long
// long instead of wrapping.
TEST(TextNumericValue, LeadingDigitsLikeVal) {
    constexpr long long kMax = std::numeric_limits<long long>::max();
    constexpr long long kMin = std::numeric_limits<long long>::min();
    const struct {
        std::string text;
        long long value;
    } cases[] = {
        {"1 2 3x", 123},
        {" -45", -45},
        {"- 3", -3},
        {"+7", 7},
        {"\t42件", 42},
        {"007", 7},
        {"12.5", 12},
        {"abc", 0},
        {"", 0},
        {"-", 0},
        {"--1", 0},
        {"１２", 0},
        {"9223372036854775807", kMax},
        {"99999999999999999999", kMax},
        {"-9223372036854775808", kMin},
        {"-99999999999999999999", kMin},
    };
    for (const auto& c : cases) EXPECT_EQ(NumericValue(c.text), c.value) << c.text;
}

TEST(TextCase, AsciiLettersOnly) {
    EXPECT_TRUE(SameText("Sent", "SENT"));
    EXPECT_TRUE(SameText("未送信", "未送信"));
    EXPECT_FALSE(SameText("sent", "sen"));
    EXPECT_FALSE(SameText("ÄB", "äb"));
    EXPECT_EQ(ToLowerAscii("OK済ÄB"), "ok済Äb");
    EXPECT_EQ(ToUpperAscii("ok済äb"), "OK済äB");
    EXPECT_TRUE(StartsWith("Title: 会議", "Title:"));
    EXPECT_FALSE(StartsWith("Title", "Title:"));
}

// Each byte of a broken sequence gives its own U+FFFD, and a good character after it is kept. The
// literal before "a" is split because \x81a would be read as one hex escape.
TEST(TextCodePoints, MalformedBytesBecomeReplacements) {
    const struct {
        std::string text;
        std::u32string cps;
    } cases[] = {
        {"aｱ日", {0x61, 0xFF71, 0x65E5}},
        {"\xF0\x9F\x98\x80", {0x1F600}},
        {"\xE3\x81", {0xFFFD, 0xFFFD}},
        {"\xE3\x81"
         "a",
         {0xFFFD, 0xFFFD, 'a'}},
        {"\xC1\xBF", {0xFFFD, 0xFFFD}},                          // overlong
        {"\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},              // surrogate
        {"\xF4\x90\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}},  // above U+10FFFF
    };
    for (const auto& c : cases) EXPECT_EQ(ToCodePoints(c.text), c.cps) << Hex(c.text);

    // U+10FFFF is the highest code point and still encodes; a lone surrogate or anything above
    // becomes U+FFFD.
    EXPECT_EQ(FromCodePoints(U"aｱ日\U0010FFFF"), "aｱ日\xF4\x8F\xBF\xBF");
    EXPECT_EQ(FromCodePoints(std::u32string{0xD800, 0x110000}), "\uFFFD\uFFFD");
}

// A place may be used more than once, and %% gives a single %.
TEST(TextTest, FillInPutsEachValueInItsPlace) {
    EXPECT_EQ(FillIn("%1: %2 を登録しました。%1 です", {"FCOMM", "通信"}), "FCOMM: 通信 を登録しました。FCOMM です");
    EXPECT_EQ(FillIn("100%% %3 %", {"a"}), "100% %3 %") << "a place without a value and a lone % stay";
}

}  // namespace
}  // namespace common
