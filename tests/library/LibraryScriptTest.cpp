/*
 * Checks, as plain text, the scripts that lead the terminal through the library menus. Each
 * instruction becomes a line of three fields: the prompt, the text to send and the capture file.
 * Whole lists of lines are compared, so the order of the steps counts as much as their wording. No
 * terminal is started here.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/Record.h"
#include "library/LibraryScript.h"

namespace library {
namespace {

using common::Lines;

TEST(LibraryScript, TheListRunFetchesTheMenu) {
    EXPECT_EQ(InstructionLines(PoolListScript()), (Lines{"menu,pool,tovpool.txt", "menu,bye,dummy.txt"}));
}

// Each library takes five instructions: enter it, info, kind, then q at its own prompt and q at
// the menu. One bye closes the whole run, so two libraries give 2 * 5 + 1 = 11 lines.
TEST(LibraryScript, TheInformationRunFetchesInformationAndKindsOfEachLibrary) {
    const InformationScript script = InformationRunScript({"PCSOFT", "GAMES"});
    EXPECT_FALSE(script.cut);
    EXPECT_EQ(InstructionLines(script.instructions),
              (Lines{"POOL(PCSOFT)>> ,pool PCSOFT,dummy.txt", "POOL(PCSOFT)>> ,info,PCSOFT.inf",
                     "KIND> ,kind,PCSOFT.knd", "POOL(PCSOFT)>> ,q,dummy.txt", "menu,q,dummy.txt",
                     "POOL(GAMES)>> ,pool GAMES,dummy.txt", "POOL(GAMES)>> ,info,GAMES.inf", "KIND> ,kind,GAMES.knd",
                     "POOL(GAMES)>> ,q,dummy.txt", "menu,q,dummy.txt", "menu,bye,dummy.txt"}));
}

// A menu cell "a,b" is one library: each of its lines keeps three fields.
TEST(LibraryScript, AFieldWithACommaIsQuoted) {
    const InformationScript script = InformationRunScript({"a,b"});
    const Lines lines = InstructionLines(script.instructions);
    // Quoting goes field by field: the prompt and the command hold the comma and get quotes, while
    // dummy.txt stays bare.
    EXPECT_EQ(lines[0], R"("POOL(a,b)>> ","pool a,b",dummy.txt)");
    EXPECT_EQ(lines[1], R"("POOL(a,b)>> ",info,"a,b.inf")");
    for (const std::string& line : lines) EXPECT_TRUE(common::IsValidRecord(line, 3)) << line;
    EXPECT_EQ(common::SplitRecord(lines[1]), (common::Fields{"POOL(a,b)>> ", "info", "a,b.inf"}));
}

// The first flag tells whether the text can be sent, the second whether it can also name a
// library's capture files. A quote or a line break rules out both. Empty text is a proper field,
// since an empty line ends a list of conditions, but it names no library.
TEST(LibraryScript, WhatCannotBeOneFieldOrAFileName) {
    const struct {
        const char* text;
        bool field, library;
    } cases[] = {
        {"PCSOFT", true, true},   {"a,b", true, true},      {"ｹﾞｰﾑ 集", true, true}, {"a\"b", false, false},
        {"\"", false, false},     {"a\r\nb", false, false}, {"x/y", true, false},   {"..", true, false},
        {"", true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FitsInstructionField(c.text), c.field) << c.text;
        EXPECT_EQ(UsableLibraryName(c.text), c.library) << c.text;
    }
}

TEST(LibraryScript, AnInformationRunTakesAt99Libraries) {
    const struct {
        std::size_t chosen, taken;
        bool cut;
    } cases[] = {{99, 99, false}, {100, 99, true}, {150, 99, true}, {0, 0, false}};
    for (const auto& c : cases) {
        std::vector<std::string> names;
        for (std::size_t i = 1; i <= c.chosen; ++i) names.push_back("LIB" + std::to_string(i));
        const InformationScript script = InformationRunScript(names);
        EXPECT_EQ(script.cut, c.cut) << c.chosen;
        ASSERT_EQ(script.instructions.size(), c.taken * 5 + 1) << c.chosen;
        if (c.taken > 0) {
            // Library n starts at index (n - 1) * 5 and its info line comes next, at n * 5 - 4.
            // For the 99th that is 491, which shows that the cut drops the libraries at the end.
            EXPECT_EQ(script.instructions[c.taken * 5 - 4].capture, "LIB" + std::to_string(c.taken) + ".inf");
        }
    }
}

TEST(LibraryScript, TheListingRunSendsEveryConditionBeforeDir) {
    const std::string p = "POOL(PCSOFT)>> ";
    const Lines tail{p + ",dir,PCSOFT.lib", "menu,q,dummy.txt", "menu,bye,dummy.txt"};
    // Puts the entry into the library before the given lines and the dir, q and bye steps after
    // them, so that each case lists just its own conditions.
    const auto with = [&](Lines lines) {
        lines.insert(lines.begin(), p + ",pool PCSOFT,dummy.txt");
        lines.insert(lines.end(), tail.begin(), tail.end());
        return lines;
    };
    ListingConditions all;
    ListingConditions kinds;
    kinds.allFiles = false;
    kinds.kind = "COMT";
    ListingConditions lists;
    lists.keywords = {"モデム", "AT"};
    lists.authors = {"QLB00002"};
    lists.names = {"*.TXT"};
    ListingConditions measures;
    // The value is sent first, at the ==> prompt, and the comparison follows as a number: Equal is
    // 1, AtLeast 2 and AtMost 3.
    measures.size = {Comparison::AtLeast, "100"};
    measures.date = {Comparison::Equal, "97/04/02"};
    measures.access = {Comparison::AtMost, "50"};
    const struct {
        const char* what;
        ListingConditions conditions;
        Lines lines;
    } cases[] = {
        {"all files", all, with({p + ",all,dummy.txt"})},
        {"new files of a kind", kinds, with({p + ",new,dummy.txt", p + ",kind COMT,dummy.txt"})},
        {"lists end with an empty line", lists,
         with({p + ",all,dummy.txt", ",key,dummy.txt", ",モデム,dummy.txt", ",AT,dummy.txt", p + ",,dummy.txt",
               ",author,dummy.txt", ",QLB00002,dummy.txt", p + ",,dummy.txt", ",name,dummy.txt", ",*.TXT,dummy.txt",
               p + ",,dummy.txt"})},
        {"comparisons send their number", measures,
         with({p + ",all,dummy.txt", ",size,dummy.txt", " ==> ,100,dummy.txt", p + ",2,dummy.txt", ",date,dummy.txt",
               " ==> ,97/04/02,dummy.txt", p + ",1,dummy.txt", ",access,dummy.txt", " ==> ,50,dummy.txt",
               p + ",3,dummy.txt"})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InstructionLines(ListingRunScript("PCSOFT", c.conditions)), c.lines) << c.what;
}

}  // namespace
}  // namespace library
