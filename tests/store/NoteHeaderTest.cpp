/*
 * Checks how the four lines of a note header are recognised and how their fields are cut out.
 * Recognition is tried in two ways, by fixed patterns and by keywords held in the settings, and
 * separate functions then read the number, title, forum ID, author, date and time from single
 * lines. The recognition tests start from one good header and spoil a copy of it, so a refusal can
 * be traced to the line that was changed. The field tests run tables of lines and print the
 * failing line as the message.
 */
#include "store/NoteHeader.h"

#include <gtest/gtest.h>

#include "common/Text.h"
#include "settings/Settings.h"

namespace store {
namespace {

const HeaderLines kHeader = {" Note 123 Mac の広場 (FPC.MAC)", "[ RESPONSE: 5 of 9 ]", "Title: 林檎",
                             "Bytes:    60 Author:QLB00001 (山田)  Date :  (Sat)  12/02/95 10:00"};

// A pair holding a nonzero number gives way to a later pair, so "(12)(34)(ID)" yields ID. With no
// later pair the 12 itself is the result, and a 0 is kept even when (FORUM) follows.
TEST(NoteHeaderTest, ParenText) {
    const struct {
        const char* text;
        const char* id;
    } cases[] = {
        {" Note 12 パソコン通信 (FPC)", "FPC"},
        {"(12) 番号の後に (FORUM) が続く", "FORUM"},
        {"(12) 後ろに括弧がない", "12"},
        {"(0) (FORUM)", "0"},
        {"()", ""},
        {")(", ""},
        {"括弧なし", ""},
        {"(12)(34)(ID)", "ID"},
        {"[ INDEX ] 漢字の題 (KANJI)", "KANJI"},
    };
    for (const auto& c : cases) EXPECT_EQ(ParenText(c.text), c.id) << c.text;
}

TEST(NoteHeaderTest, FixedPatterns) {
    EXPECT_TRUE(NoteHeaderFixed(kHeader));
    const struct {
        std::size_t line;
        const char* text;
    } broken[] = {
        {0, " Note 123 括弧なし"},  // no parentheses: not a line 1
        {0, "Note 123 (FPC)"},      // must begin with a blank
        {1, "[RESPONSE: 5 of 9 ]"},
        {2, "title: 林檎"},
        {3, "Bytes: 60 Author:QLB00001 (山田)"},  // no date
        {3, "Bytes: 60 QLB00001 (山田) Date : 12/02/95"},
    };
    for (const auto& b : broken) {
        // A fresh copy for each case keeps the damage of one row out of the next.
        HeaderLines lines = kHeader;
        lines[b.line] = b.text;
        EXPECT_FALSE(NoteHeaderFixed(lines)) << b.text;
    }
}

TEST(NoteHeaderTest, KeywordsFollowTheSettings) {
    settings::Settings s;
    settings::ResetLogEnvironmentDefaults(s);
    EXPECT_TRUE(NoteHeaderKeywords(s, kHeader));

    HeaderLines loose = kHeader;
    loose[3] = "Bytes: 60 (山田)";
    EXPECT_FALSE(NoteHeaderKeywords(s, loose)) << "Author: and Date : are required by default";
    s.linecheckon[3] = 0;
    EXPECT_TRUE(NoteHeaderKeywords(s, loose)) << "a line whose switch is off is not tested";

    s.lineleftcheck[0] = "";
    s.linecheck[0] = {"(", ")", "", ""};
    HeaderLines anyStart = kHeader;
    anyStart[0] = "Note 123 Mac (FPC.MAC)";
    EXPECT_TRUE(NoteHeaderKeywords(s, anyStart)) << "an empty leading text tests nothing";
    s.linecheck[1][0] = "RESPONSE";
    HeaderLines baseNote = kHeader;
    baseNote[1] = "[ BASENOTE ]";
    EXPECT_FALSE(NoteHeaderKeywords(s, baseNote));
}

// The title is what lies between the number and the last parentheses, with the outer blanks
// removed. In " Note 5 12 3 (DIGITS)" the number is 5 and "12 3" is left as title. A number that
// cannot be read gives 0 without losing the title, and " Note 7(F7)" has an empty title.
TEST(NoteHeaderTest, FieldsOfLineOne) {
    const struct {
        const char* line;
        long long number;
        const char* title;
    } cases[] = {
        {" Note 1 短い (A)", 1, "短い"},
        {" Note 12 パソコン通信 (FPC)", 12, "パソコン通信"},
        {" Note 123 Mac の広場 (FPC.MAC)", 123, "Mac の広場"},
        {" Note 1234 大きな番号 (BIG)", 1234, "大きな番号"},
        {" Note 12 (12)の会 (NUM)", 12, "(12)の会"},
        {" Note xx 番号なし (X)", 0, "番号なし"},
        // A title beginning with a digit: the number ends at the first blank.
        {" Note 1 9人のプログラミングフォーラム (FGEN0017)", 1, "9人のプログラミングフォーラム"},
        {" Note 10 9人の部屋 (F9)", 10, "9人の部屋"},
        {" Note 109 9人の部屋 (F9)", 109, "9人の部屋"},
        {" Note 5 12 3 (DIGITS)", 5, "12 3"},
        {" Note 3600 1999年 (BIG)", 3600, "1999年"},
        {" Note 7(F7)", 7, ""},
    };
    for (const auto& c : cases) {
        const NoteLine line = ReadNoteLine(c.line);
        EXPECT_EQ(line.number, c.number) << c.line;
        EXPECT_EQ(line.forumTitle, c.title) << c.line;
    }
}

// Earlier parentheses belong to the title, even unclosed ones. An empty last pair still counts as
// the ID's place, so "(a) ()" gives an empty ID and leaves "(a)" in the title. A quote inside the
// ID comes back as a blank.
TEST(NoteHeaderTest, TheForumIdIsInTheLastParentheses) {
    const struct {
        const char* line;
        const char* id;
        const char* title;
    } cases[] = {
        {" Note 3 A(b) (FCOMM)", "FCOMM", "A(b)"},
        {" Note 3 (株)の会 (FBIZ)", "FBIZ", "(株)の会"},
        {" Note 12 初心者の部屋(12) (FBEGIN)", "FBEGIN", "初心者の部屋(12)"},
        {" Note 5 Mac(旧)とWin(新) (FPC.MAC)", "FPC.MAC", "Mac(旧)とWin(新)"},
        {" Note 5 閉じない(題 (FOPEN)", "FOPEN", "閉じない(題"},
        {" Note 5 引用 (Q\"T)", "Q T", "引用"},
        {" Note 5 ID なし (a) ()", "", "ID なし (a)"},
        {" Note 5 括弧なし", "", "括弧なし"},
        {"[ INDEX ] 雑談(お茶)(FTEA)", "FTEA", nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HeaderForumId(c.line), c.id) << c.line;
        // The index line has no title to expect and is checked for its ID only.
        if (c.title) {
            EXPECT_EQ(ReadNoteLine(c.line).forumTitle, c.title) << c.line;
        }
    }
}

TEST(NoteHeaderTest, FieldsOfLinesTwoToFour) {
    EXPECT_TRUE(IsBaseNoteLine("[ BASENOTE ]"));
    EXPECT_FALSE(IsBaseNoteLine("[ RESPONSE: 5 of 9 ]"));
    EXPECT_EQ(common::NumericValue(ResponseNumber("[ RESPONSE: 5 of 9 ]")), 5);
    // The text is returned with its blanks; turning it into a number is left to NumericValue, as
    // in the check above.
    EXPECT_EQ(ResponseNumber("[ RESPONSE: 12 of 40 ]"), " 12 ");
    EXPECT_EQ(ResponseNumber("[ BASENOTE ]"), "0");
    EXPECT_EQ(MessageTitle("Title: 林檎"), " 林檎");
    EXPECT_EQ(AuthorId(kHeader[3]), "QLB00001");
    EXPECT_EQ(AuthorHandle(kHeader[3]), "山田");
    EXPECT_EQ(HeaderDate(kHeader[3]), "12/02/95");
    EXPECT_EQ(HeaderDate("Bytes: 60 Author:QLB00001 (山田)"), "");
    EXPECT_EQ(HeaderTime(kHeader[3]), "10:00");
    // A missing or malformed time gives an empty text, not a partial one: "1a:00" has a letter
    // among the digits and "10-00" lacks the colon.
    for (const char* line4 : {"Bytes: 60 Author:QLB00001 (山田)", "Bytes: 60 Date :  (Sat)  12/02/95",
                              "Bytes: 60 Date :  (Sat)  12/02/95 1a:00", "Bytes: 60 Date :  (Sat)  12/02/95 10-00"})
        EXPECT_EQ(HeaderTime(line4), "") << line4;
}

// The handle runs from the first parenthesis after the author ID to the last closing one, so "(x),
// "y" ()" yields everything between those two. Where Date follows the author, the search must end
// before it, or the parentheses of (Sat) would be drawn into the handle.
TEST(NoteHeaderTest, HandleWithParenthesesCommasAndQuotes) {
    const struct {
        const char* line4;
        const char* handle;
    } cases[] = {
        {"Bytes:    62  Date : Thu Apr 04/10/97 20:00  Author:QLB00005 (ゆうこ)", "ゆうこ"},
        {"Bytes:    62  Date : Thu Apr 04/10/97 20:00  Author:QLB00005 (a(b)c)", "a(b)c"},
        {"Bytes:    62  Date : Thu Apr 04/10/97 20:00  Author:QLB00005 (x), \"y\" ()", "x), \"y\" ("},
        {"Bytes:    62  Date : Thu Apr 04/10/97 20:00  Author:QLB00005 (((", ""},
        {"Bytes:    60 Author:QLB00001 (山(田))  Date :  (Sat)  12/02/95 10:00", "山(田)"},
    };
    for (const auto& c : cases) EXPECT_EQ(AuthorHandle(c.line4), c.handle) << c.line4;
}

// Each row takes away one thing the field readers need: the forum ID, a full "Title:" or the
// "Author:" mark. Empty parentheses count as no ID.
TEST(NoteHeaderTest, TellsWhenFieldsCannotBeCut) {
    EXPECT_TRUE(HasHeaderFields(kHeader));
    const struct {
        std::size_t line;
        const char* text;
    } loose[] = {
        {0, " Note 123 Mac の広場"},
        {0, " Note 123 Mac の広場 ()"},
        {2, "Tit"},
        {3, "Bytes: 60 (山田) Date :  (Sat)  12/02/95"},
    };
    for (const auto& l : loose) {
        HeaderLines lines = kHeader;
        lines[l.line] = l.text;
        EXPECT_FALSE(HasHeaderFields(lines)) << l.text;
    }
}

}  // namespace
}  // namespace store
