/*
 * Tests reading a captured index and turning it into registered forums and lists of base notes. A
 * capture may hold several forums, each with a heading, rows in fixed columns and an end mark,
 * amid other terminal output. New forums are added to forum.dat, known ones keep their record, and
 * their list files take the base notes. Where a base note's title has changed, its entry in
 * nnncheck.dat is reset.
 */
#include "store/IndexFile.h"

#include <gtest/gtest.h>

#include "common/TextFile.h"
#include "store/StoreSandbox.h"

namespace store {
namespace {

using Lines = std::vector<std::string>;

class IndexFileTest : public testsupport::StoreSandbox {
protected:
    // Puts a modem line in front and a logoff line behind, which the reader has to pass over. The
    // second forum has parentheses in its title and a dot in its ID.
    void writeIndex(const Lines& entriesOfFpc) {
        Lines index{"ATDT", "[ INDEX ] パソコン通信 (FPC)", "Date___No_Creator_Res_Title______________"};
        index.insert(index.end(), entriesOfFpc.begin(), entriesOfFpc.end());
        index.insert(index.end(),
                     {"** End **", "[ INDEX ] (12)番の Mac (FPC.MAC)", "Date___No_Creator_Res_Title______________",
                      "970401123 QLB00004  1 林檎", "** End **", "Logged off"});
        writeLines(log("#1.ini"), index);
    }
};

TEST_F(IndexFileTest, RegistersTheForumsAndTheirBaseNotes) {
    // A base note numbered 0 and a line too short for the columns are both left out of the list.
    writeIndex({"970415  1 QLB00001  3 最初の話題", "970416 12 QLB00002 10 二番目", "970416  0 QLB00003  0 番号なし",
                "short line"});
    RegisterIndexFile(app, log("#1.ini"));
    EXPECT_EQ(lines(data("forum.dat")),
              (Lines{R"("FPC","パソコン通信 ",0,"none","none")", R"("FPC.MAC","(12)番の Mac ",0,"none","none")"}));
    EXPECT_EQ(lines(data("FPC.dat")), (Lines{R"("パソコン通信 ","basemakeok")", R"(1,"最初の話題","none","QLB00001")",
                                             R"(12,"二番目","none","QLB00002")"}));
    // The columns are read by position: in 970401123 the first six characters are the date and the
    // next three the number, so base note 123 needs no blank before it.
    EXPECT_EQ(lines(data("FPCMAC.dat")), (Lines{R"("(12)番の Mac ","basemakeok")", R"(123,"林檎","none","QLB00004")"}));
}

TEST_F(IndexFileTest, AChangedTitleResetsItsReadCheck) {
    writeIndex({"970415  1 QLB00001  3 最初の話題", "970416 12 QLB00002 10 二番目"});
    RegisterIndexFile(app, log("#1.ini"));
    writeLines(data("FPC/nnncheck.dat"), {R"(" 1"," 3","04/15/97")", R"(" 12"," 10","04/16/97")"});
    // Gives the forum settings that differ from those of a new one, so overwriting the record
    // would show.
    writeLines(data("forum.dat"), {R"("FPC","パソコン通信",-1,"1997-04-14","1997-04-16")"});

    // Base note 1 changes only its response count, from 3 to 4, and keeps its check entry. Base
    // note 12 has a new title, so its entry goes back to a count of 0 and an early date.
    writeIndex({"970415  1 QLB00001  4 最初の話題", "970416 12 QLB00002 11 二番目は改題"});
    RegisterIndexFile(app, log("#1.ini"));
    EXPECT_EQ(lines(data("FPC/nnncheck.dat")), (Lines{R"(" 1"," 3","04/15/97")", R"("12","0","01/01/90")"}));
    EXPECT_EQ(lines(data("forum.dat")).front(), R"("FPC","パソコン通信",-1,"1997-04-14","1997-04-16")")
        << "a registered forum keeps its record";
}

// Both would break the record, so both are stored as blanks: every spelling is the one forum "Q T".
TEST_F(IndexFileTest, AQuoteOrACarriageReturnInAForumIdIsBlankedOnce) {
    for (const char* header : {"[ INDEX ] 引用 (Q\"T)", "[ INDEX ] 引用 (Q\rT)"}) {
        const Lines index{header, "Date___No_Creator_Res_Title______________", "970415  1 QLB00001  3 最初の話題",
                          "** End **", "Logged off"};
        // The second pass must find the forum again. If the raw ID were looked up while the
        // blanked one is stored, each pass would add another record.
        for (int i = 0; i < 2; ++i) {
            writeLines(log("#1.ini"), index);
            RegisterIndexFile(app, log("#1.ini"));
        }
    }
    EXPECT_EQ(lines(data("forum.dat")), Lines{R"("Q T","引用 ",0,"none","none")"}) << "registered once";
    EXPECT_EQ(lines(data("QT.dat")), (Lines{R"("引用 ","basemakeok")", R"(1,"最初の話題","none","QLB00001")"}));
}

// The ID is taken from the last pair of parentheses, so (お茶) stays in the title.
TEST_F(IndexFileTest, AForumTitleWithParenthesesKeepsThemInTheTitle) {
    writeLines(log("#1.ini"), {"[ INDEX ] 雑談(お茶)(FTEA)", "Date___No_Creator_Res_Title______________",
                               "970415  1 QLB00001  3 最初の話題", "** End **", "Logged off"});
    RegisterIndexFile(app, log("#1.ini"));
    // The raw string needs its own delimiter here, because the title ends in a parenthesis
    // followed by a quote, which would close a plain one.
    EXPECT_EQ(lines(data("forum.dat")), Lines{R"x("FTEA","雑談(お茶)",0,"none","none")x"});
    EXPECT_EQ(lines(data("FTEA.dat")),
              (Lines{R"x("雑談(お茶)","basemakeok")x", R"(1,"最初の話題","none","QLB00001")"}));
}

TEST_F(IndexFileTest, AMissingFileDoesNothing) {
    RegisterIndexFile(app, log("#9.ini"));
    // Not even an empty forum.dat or folder may be left behind.
    EXPECT_TRUE(storeFiles().empty());
}

}  // namespace
}  // namespace store
