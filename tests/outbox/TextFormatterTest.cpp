/*
 * Checks how body text is broken into lines by display columns, and which key the title box
 * refuses.
 */
#include "outbox/TextFormatter.h"

#include <gtest/gtest.h>

namespace outbox {
namespace {

// Takes a string because one kana is several bytes in UTF-8, so a repeated char would not do.
std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

struct FormatCase {
    const char* name;
    std::string text;
    long long limit;
    std::string formatted;
};

TEST(FormatText, BreaksLinesByColumns) {
    // The break comes once the count has reached the limit. With 39 single-byte characters, あ
    // still joins the line and brings it to 41 columns, and b starts the next. Exactly 40 columns
    // gives one line end and no empty line after it.
    const FormatCase cases[] = {
        {"50 single-byte at 40", Repeat("a", 50), 40, Repeat("a", 40) + "\r\n" + Repeat("a", 10) + "\r\n"},
        {"21 double-byte at 40", Repeat("あ", 21), 40, Repeat("あ", 20) + "\r\nあ\r\n"},
        {"exactly the limit", Repeat("a", 40), 40, Repeat("a", 40) + "\r\n"},
        {"a double-byte character is never split", Repeat("a", 39) + "あb", 40, Repeat("a", 39) + "あ\r\nb\r\n"},
        {"half-width katakana counts 1", Repeat("ｱ", 45), 40, Repeat("ｱ", 40) + "\r\n" + Repeat("ｱ", 5) + "\r\n"},
        {"blank lines go", "一\r\n\r\n二\r\n\r\n", 40, "一\r\n二\r\n"},
        {"a lone LF ends a line too", "一\n二", 40, "一\r\n二\r\n"},
        {"each line counts from 0", "abc\r\nde", 4, "abc\r\nde\r\n"},
        {"nothing", "", 40, ""},
    };
    for (const FormatCase& c : cases) EXPECT_EQ(FormatText(c.text, c.limit), c.formatted) << c.name;
}

TEST(TitleBox, DiscardsTheCommaKey) {
    // Only the ASCII comma is refused; the Japanese 、 passes.
    EXPECT_FALSE(IsTitleKeyAccepted(","));
    EXPECT_TRUE(IsTitleKeyAccepted("a"));
    EXPECT_TRUE(IsTitleKeyAccepted("、"));
}

}  // namespace
}  // namespace outbox
