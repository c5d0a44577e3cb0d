/*
 * Tests the list of base notes a forum keeps in its .dat file: a heading line with the title and a
 * state word, then one record per note. The same changes can be made by functions that work on the
 * file or on a BaseNoteList read into memory and saved, and both ways must leave the same bytes. A
 * change of title also reaches the forum's .scr table, and through ApplyIndexEntry its read check
 * file.
 */
#include "store/BaseNoteList.h"

#include <gtest/gtest.h>

#include "common/TextFile.h"
#include "store/ReadCheck.h"
#include "store/StoreSandbox.h"

namespace store {
namespace {

class BaseNoteListTest : public testsupport::StoreSandbox {
protected:
    // The list starts with one quoted and one bare number, since the file can hold both forms and
    // a lookup has to match either.
    BaseNoteListTest() {
        writeLines(data("forum.dat"), {R"("FPC","パソコン通信","always","none","none")"});
        writeLines(data("FPC.dat"), {R"("パソコン通信","basemakeok")", R"("5","五","readonly","QLB00005")",
                                     R"(7,"七","none","QLB00007")"});
    }
    std::vector<std::string> list() const { return lines(data("FPC.dat")); }
};

// A number already listed is left alone: the second call changes neither the title nor the author
// of note 5. Quotation marks inside a title become blanks, as they would otherwise end the quoted
// field early.
TEST_F(BaseNoteListTest, AddAppendsWithAQuotedNumber) {
    AddBaseNoteEntry(app, "FPC", 12, "十\"二\"", "none", "QLB00012");
    AddBaseNoteEntry(app, "FPC", 5, "重複", "none", "QLB00001");
    EXPECT_EQ(list(), (std::vector<std::string>{R"("パソコン通信","basemakeok")", R"("5","五","readonly","QLB00005")",
                                                R"(7,"七","none","QLB00007")", R"("12","十 二 ","none","QLB00012")"}));
    AddBaseNoteEntry(app, "NONE", 1, "x", "none", "y");
    EXPECT_FALSE(common::FileExists(data("NONE.dat"))) << "nothing without a list";
}

TEST_F(BaseNoteListTest, UpdateRewritesEveryNumberBare) {
    UpdateBaseNoteEntry(app, "FPC", 5, "新しい五", "none", "QLB00001");
    UpdateBaseNoteEntry(app, "FPC", 9, "九", "none", "QLB00009");
    EXPECT_EQ(list(), (std::vector<std::string>{R"("パソコン通信","basemakeok")", R"(5,"新しい五","none","QLB00001")",
                                                R"(7,"七","none","QLB00007")", R"(9,"九","none","QLB00009")"}))
        << "readonly gives way to the flag passed; an absent number is appended";
}

// The updated row gets its number bare and the other row has it in quotes, so the second update
// also changes how the number of note 5 is written. Only the title field takes a new value.
TEST_F(BaseNoteListTest, UpdateKeepsTheTitlesOfTheScrTableInStep) {
    writeLines(data("FPC.scr"), {R"("a",5,"旧","b","c","d")", R"("a","7","七","b","c","d")"});
    UpdateBaseNoteEntry(app, "FPC", 5, "新", "none", "QLB00001");
    EXPECT_EQ(lines(data("FPC.scr")),
              (std::vector<std::string>{R"("a",5,"新","b","c","d")", R"("a","7","七","b","c","d")"}));
    UpdateBaseNoteEntry(app, "FPC", 7, "七改", "none", "QLB00001");
    EXPECT_EQ(lines(data("FPC.scr")),
              (std::vector<std::string>{R"("a","5","新","b","c","d")", R"("a",7,"七改","b","c","d")"}));
}

// The order of add, update, add matters, because the form of a number depends on whether it was
// written by an add or an update. Comparing the raw files catches a difference in quoting that
// parsed records would hide.
TEST_F(BaseNoteListTest, InMemoryListLeavesTheSameFileAsTheOperations) {
    auto memory = BaseNoteList::Read(data("FPC.dat"));
    ASSERT_TRUE(memory);
    memory->add(12, "十二", "none", "QLB00012");
    memory->update(5, "五改", "none", "QLB00001");
    memory->add(13, "十三", "none", "QLB00013");
    memory->save(data("memory.dat"));

    AddBaseNoteEntry(app, "FPC", 12, "十二", "none", "QLB00012");
    UpdateBaseNoteEntry(app, "FPC", 5, "五改", "none", "QLB00001");
    AddBaseNoteEntry(app, "FPC", 13, "十三", "none", "QLB00013");
    EXPECT_EQ(readFile(data("memory.dat")), readFile(data("FPC.dat")));
    EXPECT_EQ(list().back(), R"("13","十三","none","QLB00013")") << "added after the rewrite: still quoted";
}

TEST_F(BaseNoteListTest, IndexEntryResetsTheReadCheckOnlyWhenTheTitleChanged) {
    writeLines(data("FPC/nnncheck.dat"), {R"(" 5"," 9","04/01/97")", R"(" 7"," 3","04/02/97")", R"("0","1","x")"});
    const std::string check = readFile(data("FPC/nnncheck.dat"));
    ApplyIndexEntry(app, "FPC", 7, "七", "none", "QLB00007");
    EXPECT_EQ(readFile(data("FPC/nnncheck.dat")), check) << "same title: the read check stays";

    // The new title for note 5 sets its read check back to response 0 and 01/01/90, although the
    // number was stored there with a leading blank. Records numbered 0 drop out of both files,
    // while the check of note 7 is kept byte for byte.
    writeLines(data("FPC.dat"), {R"("パソコン通信","basemakeok")", R"("0","零","none","X")", R"("5","五","none","Q")"});
    ApplyIndexEntry(app, "FPC", 5, "五の新題", "none", "QLB00005");
    EXPECT_EQ(list(),
              (std::vector<std::string>{R"("パソコン通信","basemakeok")", R"(5,"五の新題","none","QLB00005")"}));
    EXPECT_EQ(lines(data("FPC/nnncheck.dat")),
              (std::vector<std::string>{R"("5","0","01/01/90")", R"(" 7"," 3","04/02/97")"}));
}

// An unlisted number, number 0 and a forum without a list all give an empty title instead of an
// error.
TEST_F(BaseNoteListTest, Titles) {
    EXPECT_EQ(BaseNoteTitle(app, "FPC", 7), "七");
    EXPECT_EQ(BaseNoteTitle(app, "FPC", 8), "");
    EXPECT_EQ(BaseNoteTitle(app, "FPC", 0), "");
    EXPECT_EQ(BaseNoteTitle(app, "NONE", 7), "");
}

}  // namespace
}  // namespace store
