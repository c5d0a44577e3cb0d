/*
 * Checks the reading, writing and repair of record lines, whose fields are split by commas and may
 * stand in quotes. Two ways of splitting are covered: one drops quotes, the other blanks those
 * inside a field. The repair tests write CP932 bytes to a sandbox file and compare bytes
 * afterwards, which shows that the lines kept are not altered.
 */
#include "common/Record.h"

#include "common/TextFile.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

namespace common {
namespace {

struct SplitCase {
    const char* line;
    Fields fields;
};

TEST(RecordTest, SplitRecord) {
    // A quote switches quoting on or off wherever it stands and is dropped, so "ab"cd gives abcd.
    // Commas separate only outside quotes, and an open quote runs to the end of the line. Blanks
    // are kept, and an empty line is one empty field.
    const SplitCase cases[] = {
        {R"("a,b",3,"c")", {"a,b", "3", "c"}},
        {R"("日本語","ｶﾀｶﾅ",12)", {"日本語", "ｶﾀｶﾅ", "12"}},
        {R"("",,"")", {"", "", ""}},
        {"", {""}},
        {",", {"", ""}},
        {"1,2,", {"1", "2", ""}},
        {R"("unterminated,rest,of line)", {"unterminated,rest,of line"}},
        {R"(1,"open,2)", {"1", "open,2"}},
        {R"("ab"cd,e)", {"abcd", "e"}},
        {R"( "a" , b )", {" a ", " b "}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SplitRecord(c.line), c.fields) << c.line;
    }
}

TEST(RecordTest, SplitRecordBlankingQuotesStripsOnlyTheEnclosingPair) {
    // In "a"b"c" the outer quotes go and the two inner ones become blanks, giving a b c. A quote
    // standing alone has no partner, so it is blanked, not stripped.
    const SplitCase cases[] = {
        {R"(14,"引用""あり""です","none")", {"14", "引用  あり  です", "none"}},
        {R"("a"b"c",",")", {"a b c", ","}},
        {R"("",x"y)", {"", "x y"}},
        {R"(")", {" "}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SplitRecordBlankingQuotes(c.line), c.fields) << c.line;
    }
}

TEST(RecordTest, AValidRecordHasTheFieldCountAndBalancedQuotes) {
    // The right count is not enough: 1,"open,2 splits into the two fields asked for but fails
    // because its quote is never closed.
    const struct {
        const char* line;
        std::size_t fields;
        bool valid;
    } cases[] = {
        {R"("a,b",3,"c")", 3, true},
        {R"("a,b",3,"c")", 4, false},
        {R"("a,b",3,"c")", 2, false},
        {"1,2,", 3, true},
        {"", 1, true},
        {R"("ab"cd,e)", 2, true},
        {R"("unterminated,rest,of line)", 1, false},
        {R"(1,"open,2)", 2, false},
        {R"("a","b"",c)", 3, false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsValidRecord(c.line, c.fields), c.valid) << c.line << " / " << c.fields;
}

TEST(RecordTest, QuoteTextBlanksQuotesAndLineBreaks) {
    EXPECT_EQ(QuoteText("abc"), R"("abc")");
    EXPECT_EQ(QuoteText(""), R"("")");
    // Each quote becomes one blank, and below CR and LF become one each, so a text cannot end its
    // field or its line early.
    EXPECT_EQ(QuoteText(R"(say "hi")"), R"("say  hi ")");
    EXPECT_EQ(QuoteText("a,b"), R"("a,b")");
    EXPECT_EQ(QuoteText("一行\r\n二行"), "\"一行  二行\"");
}

TEST(RecordTest, FormatRecordRoundTrips) {
    // Texts are quoted, while numbers and Bare fields are written as they are.
    EXPECT_EQ(FormatRecord({"TOV00001", "山田", 3, RecordField::Bare("1997-04-15"), 0LL}),
              R"("TOV00001","山田",3,1997-04-15,0)");
    EXPECT_EQ(FormatRecord({}), "");

    const std::vector<RecordField> record = {"a,b", std::string("引用\"符"), "", -12};
    // What comes back is text throughout: the quote inside the second field has become a blank,
    // and the number -12 is now a string.
    EXPECT_EQ(SplitRecord(FormatRecord(record)), (Fields{"a,b", "引用 符", "", "-12"}));
}

class RepairRecordFileTest : public testsupport::Sandbox {
protected:
    std::string path() const { return root() + "/forum.dat"; }
};

TEST_F(RepairRecordFileTest, KeepsOnlyLinesWithTheFieldCount) {
    // "日本","x",1 in CP932, then damaged lines.
    const std::string good1 = "\"\x93\xfa\x96\x7b\",\"x\",1";
    const std::string good2 = "\"a,b\",\"\",2";
    // Around the two good lines stand an open quote, an empty line, a line of four fields and one
    // with an odd quote. These four make up the returned count.
    writeFile(path(), good1 + "\r\n" + "\"cut\r\n" + good2 + "\r\n" + "\r\n" + "1,2,3,4\r\n" + "\"a\",\"b\"\",c\r\n");

    EXPECT_EQ(RepairRecordFile(path(), {.fields = 3}), 4u) << "the last line has three fields but an odd quote";
    EXPECT_EQ(readFile(path()), good1 + "\r\n" + good2 + "\r\n");
    EXPECT_FALSE(FileExists(CompanionPath(path(), ".new")));
}

TEST_F(RepairRecordFileTest, LeavesASoundFileAlone) {
    // A rewrite would end the last line with CR LF, so unchanged bytes show that the file was not
    // rewritten.
    const std::string bytes = "\"a\",1\r\n\"b\",2";  // not even the missing line end is added
    writeFile(path(), bytes);
    EXPECT_EQ(RepairRecordFile(path(), {.fields = 2}), 0u);
    EXPECT_EQ(readFile(path()), bytes);
}

TEST_F(RepairRecordFileTest, KeepsThePreviousFileUnderTheNamesGiven) {
    const std::string bytes = "\"a\",1\r\n\"b\"\r\n";
    writeFile(path(), bytes);
    writeFile(CompanionPath(path(), ".old"), "older");
    // The file as it was before the repair takes the place of the earlier ".old", whose content is
    // lost.
    EXPECT_EQ(RepairRecordFile(path(), {.fields = 2, .companionSuffix = ".dum", .keepOldSuffix = ".old"}), 1u);
    EXPECT_EQ(readFile(path()), "\"a\",1\r\n");
    EXPECT_EQ(readFile(CompanionPath(path(), ".old")), bytes);
    EXPECT_FALSE(FileExists(CompanionPath(path(), ".dum")));
    EXPECT_FALSE(FileExists(CompanionPath(path(), ".new")));
}

TEST_F(RepairRecordFileTest, AHeadOfItsOwnKind) {
    // The first line is checked against headFields and the others against fields. A damaged head
    // costs the whole file: it is replaced by headWhenDamaged alone, and sound entries count as
    // dropped too, hence 2 in two of the cases. An empty file also gets that head, with nothing
    // dropped.
    const RecordRepair repair{.fields = 4, .headFields = 2, .headWhenDamaged = "\"題\",basemakeok"};
    const std::string head = "\"\x91\xe8\",\"basemakeok\"";  // 題 in CP932
    const std::string entry = "\"5\",\"t\",\"none\",\"QLB00005\"";
    const struct {
        const char* what;
        std::string bytes;
        std::size_t dropped;
        std::string repaired;
    } cases[] = {
        {"a sound list", head + "\r\n" + entry + "\r\n", 0, head + "\r\n" + entry + "\r\n"},
        {"a damaged entry", head + "\r\n\"6\",\"cut\r\n" + entry + "\r\n", 1, head + "\r\n" + entry + "\r\n"},
        {"a head of four fields", entry + "\r\n" + entry + "\r\n", 2, "\"\x91\xe8\",basemakeok\r\n"},
        {"a head with an odd quote", "\"\x91\xe8,\"basemakeok\"\r\n" + entry + "\r\n", 2,
         "\"\x91\xe8\",basemakeok\r\n"},
        {"an empty file", "", 0, "\"\x91\xe8\",basemakeok\r\n"},
    };
    for (const auto& c : cases) {
        writeFile(path(), c.bytes);
        EXPECT_EQ(RepairRecordFile(path(), repair), c.dropped) << c.what;
        EXPECT_EQ(readFile(path()), c.repaired) << c.what;
    }
}

TEST_F(RepairRecordFileTest, MissingFileIsNothing) {
    EXPECT_EQ(RepairRecordFile(path(), {.fields = 2}), 0u);
    // The repair must not create the file it did not find.
    EXPECT_FALSE(FileExists(path()));
}

}  // namespace
}  // namespace common
