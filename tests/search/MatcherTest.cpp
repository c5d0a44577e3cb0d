#include "search/Matcher.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <span>
#include <vector>

#include "common/Cp932.h"
#include "common/Text.h"

namespace search {
namespace {

constexpr std::size_t npos = std::string_view::npos;

struct Case {
    const char* text;
    const char* line;
    bool raw;  // line holds CP932 bytes, else UTF-8
    bool loose;
    bool hit;
};

void Check(const Case& c) {
    const std::string line = c.raw ? std::string(c.line) : common::EncodeCp932(c.line);
    const std::string block = "------\r\n" + line + "\r\n------\r\n";
    const std::size_t found = Matcher(c.text, c.loose).nextHitLine(block, 0);
    EXPECT_EQ(found != npos, c.hit) << c.text << " in " << common::ShownText(common::DecodeCp932(line));
    if (c.hit) {
        EXPECT_EQ(found, 8u) << "the start of the line";
    }
}

TEST(MatcherTest, TrailBytesNeverStartAMatch) {
    const Case cases[] = {
        {"\\", "ソ", false, false, false},  // 83 5C
        {"\\", "表", false, false, false},  // 95 5C
        {"[", "ゼ", false, false, false},   // 83 5B
        {"@", "ァ", false, false, false},   // 83 40
        {"\\", "ソ表ソ", false, false, false},      {"\\", "ソ\\", false, false, true},
        {"\\", "ソソa\\", false, false, true},      {"[注]", "ゼ注][注]", false, false, true},
        {"ソ", "ソ", false, false, true},           {"ソ", "\x83\x83\x5c", true, false, false},  // ャ and a "\"
        {"\\", "\x83\x83\x5c", true, false, true},  {"ソ", "ab\x83\x5c", true, false, true},
        {"\\", "\x85\\", true, false, true},         // 85 leads no character: "\" stands alone
        {"x", "\xff\x80\x83x", true, false, false},  // 83 78 is one character
        {"x", "\xff\x80x", true, false, true},
    };
    for (const Case& c : cases) Check(c);
}

TEST(MatcherTest, LooseFoldsCaseAndFullWidthLettersAndDigits) {
    const Case cases[] = {
        {"mail", "MAIL", false, false, false},
        {"mail", "MAIL", false, true, true},
        {"mail", "ＭａＩｌ", false, true, true},
        {"ｍａｉｌ", "Mail", false, true, true},
        {"Q2", "ｑ２", false, true, true},
        {"２", "2", false, true, true},
        {"ｱ", "ｱ", false, true, true},
        {"メール", "ﾒｰﾙ", false, true, false},  // only letters and digits fold
        {"A", "\x83\x41", true, true, false},   // the trail byte of ア is no letter
        {"\\", "ソ", false, true, false},
        // A part that only matches itself picks the lines to fold.
        {"ATZ で", "ａｔｚ で初期化", false, true, true},
        {"ATZ で", "ａｔｚ　で初期化", false, true, false},
        {"ｿﾌﾄ2", "ｿﾌﾄ２", false, true, true},
        {"\\a", "ソA", false, true, false},
        {"x表", "表", false, true, false},
        // 82 41 is no character: the "A" after the lone lead byte stays a letter.
        {"aア",
         "\x82"
         "A\x83\x41",
         true, true, true},
        {"ab",
         "\x82"
         "Ab",
         true, true, true},
    };
    for (const Case& c : cases) Check(c);
}

TEST(MatcherTest, TheRarestByteOfASampleGoesFirst) {
    // "Q" is rare in the sample; the hit is found all the same, the false ones refused.
    Matcher matcher("QLB12", false);
    matcher.learn(common::EncodeCp932("LLLBBB1122 ソソソ"));
    const std::string block = common::EncodeCp932("QLB1 QLB13\r\nQLB12\r\n");
    EXPECT_EQ(matcher.nextHitLine(block, 0), 12u);
    EXPECT_EQ(matcher.nextHitLine(block, 13), npos);
}

std::string RandomBytes(std::mt19937& random, std::span<const unsigned char> alphabet, std::size_t length) {
    std::string s;
    for (std::size_t i = 0; i < length; ++i) s.push_back(static_cast<char>(alphabet[random() % alphabet.size()]));
    return s;
}

// Whatever the bytes, a line is a hit exactly when its decoded text holds the
// decoded text searched for: the match is on the characters the codec reads.
TEST(MatcherTest, AgreesWithTheDecodedTextOnAnyBytes) {
    const unsigned char alphabet[] = {0x5C, 0x5B, 0x40, 0x41, 0x61, 0x20, 0x31, 0x81, 0x82,
                                      0x83, 0x85, 0x95, 0xA0, 0xB1, 0xDF, 0xE0, 0xFD, 0xFF};
    std::mt19937 random(16);
    const auto bytes = [&](std::size_t length) { return RandomBytes(random, alphabet, length); };
    int checked = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string text = common::DecodeCp932(bytes(1 + random() % 4));
        const Matcher matcher(text, false);
        if (!matcher.usable() || common::EncodeCp932(text).find('?') != std::string::npos) continue;
        bool escaped = false;
        for (std::size_t pos = 0; pos < text.size();)
            escaped |= common::IsEscapeCodePoint(common::NextCodePoint(text, pos));
        if (escaped) continue;
        const std::string line = bytes(random() % 24);
        const bool decodedHit = common::DecodeCp932(line).find(text) != std::string::npos;
        EXPECT_EQ(matcher.nextHitLine(line + "\n", 0) != npos, decodedHit)
            << text << " in " << common::DecodeCp932(line);
        ++checked;
    }
    EXPECT_GT(checked, 1000);
}

TEST(MatcherTest, FindsACharacterWhateverCodeItWasWrittenWith) {
    const Case cases[] = {
        {"髙橋", "\xFB\xFC\x8B\xB4", true, false, true},  // IBM extension
        {"髙橋", "\xEE\xE0\x8B\xB4", true, false, true},  // NEC-selected IBM extension
        {"髙", "\x82\xA0\xEE\xE0", true, false, true},    // alone, after あ
        {"∵", "\x87\x9A", true, false, true},             // NEC row 13
        {"∵", "\x81\xE6", true, false, true},             // JIS X 0208
        {"∵", "\xEE\xE0", true, false, false},
        {"Ⅰ章", "\xFA\x4A\x8F\xCD", true, false, true},  // IBM extension of the NEC row 13 one
        {"Ⅰ章", "\x87\x54\x8F\xCD", true, false, true},
        {"ⅰ", "\xEE\xEF", true, true, true},  // loose too
        {"ⅰa",
         "\xEE\xEF"
         "A",
         true, true, true},
        {"ⅰa",
         "\xEE\xEF"
         "b",
         true, true, false},
        {"㈱ＡＢＣ",
         "\xFA\x58"
         "abc",
         true, true, true},
        {"纊", "\xED\x40", true, false, true},
        {"纊", "\xFA\x5C", true, false, true},
        {"\\", "\xFA\x5C", true, false, false},        // 5C is the trail byte
        {"\xEE\xE0", "\xFB\xFC", true, false, false},  // bytes of no character
    };
    for (const Case& c : cases) Check(c);
}

// The characters of a decoded text as loose matching compares them.
std::u32string Folded(std::string_view utf8) {
    std::u32string folded;
    for (char32_t cp : common::ToCodePoints(utf8)) {
        if (cp >= U'A' && cp <= U'Z') cp += U'a' - U'A';
        if (cp >= U'０' && cp <= U'９') cp = cp - U'０' + U'0';
        if (cp >= U'Ａ' && cp <= U'Ｚ') cp = cp - U'Ａ' + U'a';
        if (cp >= U'ａ' && cp <= U'ｚ') cp = cp - U'ａ' + U'a';
        folded.push_back(cp);
    }
    return folded;
}

// Loose matching, around the rarest letter or digit of a text of them alone or
// around the part of the text that only matches itself: on any bytes it finds
// the lines whose decoded text holds the text, both folded.
TEST(MatcherTest, LooseAgreesWithTheFoldedDecodedText) {
    const unsigned char alphabet[] = {'a',  'A',  'b',  '1',  0x50, 0x5C, 0x60, 0x61,
                                      0x81, 0x82, 0x82, 0x83, 0x83, 0x85, 0xFF, ' '};
    const char* letters[] = {"a", "A", "ａ", "Ａ", "b", "ｂ", "1", "１", "a", "1", "ア", "ソ", "\\", " "};
    std::mt19937 random(32);
    const auto bytes = [&](std::size_t length) { return RandomBytes(random, alphabet, length); };
    int hits = 0;
    for (int round = 0; round < 4000; ++round) {
        std::string text;
        for (std::size_t n = 1 + random() % 3; n > 0; --n) text += letters[random() % std::size(letters)];
        Matcher matcher(text, true);
        matcher.learn(bytes(16));
        std::string block;
        std::vector<std::size_t> expected;
        for (int line = 0; line < 4; ++line) {
            const std::string bytesOfLine = bytes(random() % 16);
            if (Folded(common::DecodeCp932(bytesOfLine)).find(Folded(text)) != std::u32string::npos)
                expected.push_back(block.size());
            block += bytesOfLine + "\n";
        }
        std::vector<std::size_t> found;
        for (std::size_t at = matcher.nextHitLine(block, 0); at != npos;
             at = matcher.nextHitLine(block, block.find('\n', at) + 1))
            found.push_back(at);
        EXPECT_EQ(found, expected) << text << " in " << common::DecodeCp932(block);
        hits += static_cast<int>(expected.size());
    }
    EXPECT_GT(hits, 500);
}

// Whatever the bytes, with duplicate codes among them, a line is a hit exactly
// when its text as shown holds the text searched for, both folded when loose.
TEST(MatcherTest, AgreesWithTheShownTextOnDuplicateCodes) {
    const unsigned char alphabet[] = {0x87, 0x54, 0x9A, 0x90, 0xFA, 0x4A, 0x40, 0xEE, 0xEF, 0xE0, 0xFB,
                                      0xFC, 0x81, 0xE6, 0xE0, 0xED, 0x5C, 0x82, 0x60, 'a',  'A',  0x85};
    std::mt19937 random(22);
    const auto bytes = [&](std::size_t length) { return RandomBytes(random, alphabet, length); };
    int hits = 0;
    for (int round = 0; round < 12000; ++round) {
        const std::string text = common::ShownText(common::DecodeCp932(bytes(1 + random() % 4)));
        const bool loose = round % 2 == 1;
        const Matcher matcher(text, loose);
        if (!matcher.usable()) continue;
        const auto as = [&](std::string_view utf8) { return loose ? Folded(utf8) : common::ToCodePoints(utf8); };
        std::string block;
        std::vector<std::size_t> expected;
        for (int line = 0; line < 4; ++line) {
            const std::string bytesOfLine = bytes(random() % 12);
            if (as(common::ShownText(common::DecodeCp932(bytesOfLine))).find(as(text)) != std::u32string::npos)
                expected.push_back(block.size());
            block += bytesOfLine + "\n";
        }
        std::vector<std::size_t> found;
        for (std::size_t at = matcher.nextHitLine(block, 0); at != npos;
             at = matcher.nextHitLine(block, block.find('\n', at) + 1))
            found.push_back(at);
        EXPECT_EQ(found, expected) << text << (loose ? " (loose)" : "") << " in "
                                   << common::ShownText(common::DecodeCp932(block));
        hits += static_cast<int>(expected.size());
    }
    EXPECT_GT(hits, 500);
}

TEST(MatcherTest, TextsNoLineHolds) {
    for (const char* text : {"", "a\nb", "a\rb", "😀"}) {
        const Matcher matcher(text, false);
        EXPECT_FALSE(matcher.usable()) << text;
        EXPECT_EQ(matcher.nextHitLine("a\nb😀\n", 0), npos) << text;
    }
}

TEST(MatcherTest, FindsEachHitLineInTurn) {
    const std::string block = common::EncodeCp932("ソ\\\r\nなし\r\n表\\表\\\r\n\\");
    const Matcher matcher("\\", false);
    std::vector<std::size_t> lines;
    for (std::size_t at = matcher.nextHitLine(block, 0); at != npos;
         at = matcher.nextHitLine(block, block.find('\n', at) == npos ? block.size() : block.find('\n', at) + 1))
        lines.push_back(at);
    EXPECT_EQ(lines, (std::vector<std::size_t>{0, 11, 19}));
}

}  // namespace
}  // namespace search
