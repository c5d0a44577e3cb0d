/*
 * Checks the functions that read the service's text for libraries: the pool menu, the kind list,
 * the file listing and the information text. They take lines and return values, so no window,
 * folder or terminal is needed. Tables of cases cover the edges, and FileLines and ListingOf build
 * listings of any length in the fixed columns the parser expects.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "library/LibraryFiles.h"

namespace library {
namespace {

using common::Lines;

const char* kHeader = "No. File Name             Type Author   YY/MM/DD Bytes  Access Kind";
// The runs of dashes give the column widths, 5, 24, 1, 8, 8, 7, 5 and 8, and the format in
// FileLines has to keep to them.
const char* kDashes = "----- ------------------------ - -------- -------- ------- ----- --------";

// A file line in the listing's fixed columns and its description line.
Lines FileLines(int number, const std::string& name, const std::string& desc) {
    char line[128];
    // File 1 gets 90 bytes and 1 access. The values follow from the number, so an expected entry
    // can be worked out by hand.
    std::snprintf(line, sizeof line, "%05d %-24s T QLB00002 97/02/01 %7d %5d DOC", number, name.c_str(), 89 + number,
                  number % 1000);
    return {line, "      Desc: " + desc};
}

// Builds a whole listing: command, header, dash line, two lines for each file and a closing count.
// ListingOf(2) has 8 lines.
Lines ListingOf(int files) {
    Lines listing{"POOL(PCSOFT)>> dir", kHeader, kDashes};
    for (int i = 1; i <= files; ++i) {
        for (auto& line : FileLines(i, "F" + std::to_string(i) + ".TXT", "説明" + std::to_string(i))) {
            listing.push_back(line);
        }
    }
    listing.push_back(std::to_string(files) + " files");
    return listing;
}

// A cell is eight characters wide. "PCSOFT" followed by ten blanks and "MUSIC" is therefore three
// cells, the middle one blank, and it keeps its place as an empty name. The closing prompt gives
// no name.
TEST(PoolNames, EachCellOfTheMenuAfterItsHeadingIsOneName) {
    const struct {
        const char* what;
        Lines menu;
        Lines names;
    } cases[] = {
        {"three full cells",
         {"Your available Libraries...", "PCSOFT01GAMES002MUSIC003", "MENU>> "},
         {"PCSOFT01", "GAMES002", "MUSIC003"}},
        {"padded cells, the last unpadded", {"Your available Libraries...", "PCSOFT  GAMES"}, {"PCSOFT", "GAMES"}},
        {"a blank cell is an empty line",
         {"Your available Libraries...", "PCSOFT          MUSIC"},
         {"PCSOFT", "", "MUSIC"}},
        {"lines before the heading are skipped",
         {"MENU>> pool", "*** ライブラリ ***", "Your available Libraries...", "A"},
         {"A"}},
        {"no heading, no names", {"PCSOFT  GAMES"}, {}},
        {"several lines", {"Your available Libraries...", "A       B", "C"}, {"A", "B", "C"}},
    };
    for (const auto& c : cases) EXPECT_EQ(PoolNames(c.menu), c.names) << c.what;
}

// Top needs both lines: dashes alone, or a header followed by something else, give Off. The header
// may follow a prompt and the dashes may have a blank after them. A description gives On whatever
// line came before.
TEST(LibraryListingMark, TopOnTheDashLineUnderTheHeaderOnOnADescription) {
    const struct {
        std::string previous, current;
        ListingMark mark;
    } cases[] = {
        {kHeader, kDashes, ListingMark::Top},
        {std::string("POOL>> ") + kHeader, std::string(kDashes) + " ", ListingMark::Top},
        {"", kDashes, ListingMark::Off},
        {kHeader, "00001 README.TXT", ListingMark::Off},
        {"00001 README.TXT", "      Desc: 使い方", ListingMark::On},
        {kHeader, "Desc:", ListingMark::On},
        {"", "", ListingMark::Off},
    };
    for (const auto& c : cases) EXPECT_EQ(LibraryListingMark(c.previous, c.current), c.mark) << c.current;
}

// Blanks after a known code are ignored, but case counts. An unknown code comes back exactly as
// given, with its blank.
TEST(KindName, KnownCodesByNameOthersUnchanged) {
    const struct {
        const char* code;
        const char* name;
    } cases[] = {
        {"COMT", "Communication Tools"},
        {"UTL ", "General Utilities"},
        {"UTL", "General Utilities"},
        {"TSR", "Terminate stay resident"},
        {"DOC", "Documentation/General Text"},
        {"SRC ", "Source code"},
        {"DLL", "Dynamic Link Library"},
        {"OTHE", "Other"},
        {"GRPH", "Graphics/WallPaper/Icon"},
        {"COM", "COM"},
        {"comt", "comt"},
        {"", ""},
        {"XYZ ", "XYZ "},
    };
    for (const auto& c : cases) EXPECT_EQ(KindName(c.code), c.name) << c.code;
}

TEST(ParseKinds, TwoEntriesToALineNumberedAboveZero) {
    // The first line holds two entries and the next only one. Entry 0 and the prompt lines must
    // give no kind.
    const Lines kinds{
        "POOL(PCSOFT)>> kind",
        " 1  Communication        COMT          2  Utilities            UTL",
        " 3  Documents            DOC",
        " 0  Nothing              NONE",
        "KIND> ",
    };
    EXPECT_EQ(ParseKinds(kinds),
              (std::vector<Kind>{{"COMT", "Communication"}, {"UTL", "Utilities"}, {"DOC", "Documents"}}));
    const struct {
        Kind kind;
        const char* entry;
    } entries[] = {
        {{"COMT", "Communication"}, "(COMT)Communication [Communication Tools]"},
        {{"UTL", "Utilities"}, "(UTL)Utilities [General Utilities]"},
        {{"SRC", "Source code"}, "(SRC)Source code"},  // the description says it already
        {{"NEWS", "News"}, "(NEWS)News"},              // a code without a name
    };
    for (const auto& e : entries) EXPECT_EQ(KindEntry(e.kind), e.entry) << e.kind.code;
}

TEST(ListingEntries, FileLinesWithTheirDescriptionsAfterTheHeader) {
    const Listing listing = ListingEntries(ListingOf(2));
    ASSERT_EQ(listing.entries.size(), 2u);
    EXPECT_FALSE(listing.tooMany);
    // The entry is narrower than the listing: the name has 12 columns instead of 24, the access
    // count 4 instead of 5, and the type at the end is gone. The description then starts at column
    // 52.
    EXPECT_EQ(listing.entries[0], "00001 F1.TXT       T QLB00002 97/02/01      90    1 説明1");
    EXPECT_EQ(EntryNumber(listing.entries[1]), "00002");
    EXPECT_EQ(EntryFileName(listing.entries[1]), "F2.TXT");
}

// Entries begin only after the header and its dash line. A description ahead of them is skipped,
// and a listing without them gives nothing.
TEST(ListingEntries, DescriptionsBeforeTheHeaderAreNoEntries) {
    Lines listing{"      Desc: not a file"};
    for (const auto& line : ListingOf(1)) listing.push_back(line);
    EXPECT_EQ(ListingEntries(listing).entries.size(), 1u);
    EXPECT_TRUE(ListingEntries({"00001 A.TXT", "      Desc: x"}).entries.empty());
}

// 511 files still fit without the tooMany mark; from 512 on it is set. The first files are kept,
// so the last entry shown is F511.TXT even when there are 600.
TEST(ListingEntries, AtMost511EntriesAreShown) {
    const struct {
        int files;
        std::size_t shown;
        bool tooMany;
    } cases[] = {{511, 511, false}, {512, 511, true}, {600, 511, true}, {0, 0, false}};
    for (const auto& c : cases) {
        const Listing listing = ListingEntries(ListingOf(c.files));
        EXPECT_EQ(listing.entries.size(), c.shown) << c.files;
        EXPECT_EQ(listing.tooMany, c.tooMany) << c.files;
        // With no files the list is empty, and back() on an empty vector is undefined.
        if (!listing.entries.empty()) {
            EXPECT_EQ(EntryFileName(listing.entries.back()), "F" + std::to_string(c.shown) + ".TXT");
        }
    }
}

TEST(ListingEntries, LongDescriptionsAreCutTo80Characters) {
    // Takes only the file line from FileLines and adds a description of 90 characters, 10 more
    // than are kept.
    Lines listing{kHeader, kDashes, FileLines(1, "A.TXT", "")[0], "      Desc: " + std::string(90, 'x')};
    // The fixed columns before the description take 5+1+12+1+1+1+8+1+8+1+7+1+4+1 = 52 characters.
    EXPECT_EQ(ListingEntries(listing).entries[0].substr(52), std::string(80, 'x'));
}

// The first line and the pager question are dropped, an empty line in the text is kept, and
// reading stops at the return prompt. Lines are joined by CR LF with none at the end. Text with
// only the command line gives an empty string.
TEST(InformationText, WithoutFirstLineAndPagerUpToTheReturnPrompt) {
    const Lines information{"POOL(PCSOFT)>> info",
                            "パソコンソフト",
                            "",
                            "続きを表示しますか[y/n/c]? c",
                            "問い合わせ",
                            "<リターンキーを押してください>",
                            "POOL(PCSOFT)>> "};
    EXPECT_EQ(InformationText(information), "パソコンソフト\r\n\r\n問い合わせ");
    EXPECT_EQ(InformationText({}), "");
    EXPECT_EQ(InformationText({"only the command"}), "");
}

}  // namespace
}  // namespace library
