/*
 * Tests how a forum ID becomes the name of its files. FilterLogName strips and shortens the ID,
 * and IsUsableLogName refuses names that are reserved or unfit as a plain file name. UniqueLogName
 * finds a free variant for a new forum and records it in forum.chg if it differs from the filtered
 * ID, and LogName later reads that back. IDs are matched exactly, whereas file names collide
 * regardless of case.
 */
#include "store/LogName.h"

#include <gtest/gtest.h>

#include "common/TextFile.h"
#include "store/ForumRegistry.h"
#include "store/StoreSandbox.h"

namespace store {
namespace {

// Unwanted characters are dropped before the cut to eight, so A.B.C.D.E.F.G.H.I still yields eight
// letters. The length is counted in characters and not in bytes, as the Japanese name shows. An ID
// of nothing but dots leaves an empty name.
TEST(LogNameTest, FilterKeepsEightPlainCharacters) {
    const struct {
        const char* id;
        const char* name;
    } cases[] = {
        {"FPC.MAC", "FPCMAC"},
        {"LONGFORUMID", "LONGFORU"},
        {"A.B.C.D.E.F.G.H.I", "ABCDEFGH"},
        {"ab cd*ef\"gh\tij", "abcdefgh"},
        {"日本語の長いフォーラム名", "日本語の長いフォ"},
        // Path characters from a capture never reach a path.
        {"../../etc", "etc"},
        {"..\\..\\WIN", "WIN"},
        {"C:\\TOV", "CTOV"},
        {"A/B", "AB"},
        {"a<b>c|d?e", "abcde"},
        {"...", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FilterLogName(c.id), c.name) << c.id;
}

TEST(LogNameTest, UsableNames) {
    // quilbay3 and tellist3 pass although quilbay1 and tellist2 are refused below, so a reserved
    // name has to match as a whole and not by its beginning.
    for (const char* name : {"FPC", "FPCMAC~1", "日本語", "quilbay3", "tellist3"})
        EXPECT_TRUE(IsUsableLogName(name)) << name;
    // Devices, the program's own files and folders in any case, and what is no plain name.
    for (const char* name : {"",         ".",        "..",       "a/b",      "a\\b",     "C:",       "CON",
                             "nul",      "Com1",     "mail",     "SYSINFO",  "forum",    "userid",   "comment",
                             "quilbay1", "QUILBAY2", "quilbay",  "quillbay", "tellist",  "tellist2", "frmlist",
                             "tovinit",  "tovforum", "tovscrpt", "hideterm", "variable", "newrept",  "email"})
        EXPECT_FALSE(IsUsableLogName(name)) << name;
}

class LogNameFileTest : public testsupport::StoreSandbox {};

TEST_F(LogNameFileTest, ChangesAreLookedUpExactly) {
    writeLines(data("forum.chg"), {R"("FPC.MAC","FPCMAC~1")", R"("other","OTHER~2")"});
    EXPECT_EQ(LogName(app, "FPC.MAC"), "FPCMAC~1");
    EXPECT_EQ(LogName(app, "fpc.mac"), "fpcmac") << "as forum.dat, IDs differing in case are other forums";
    EXPECT_EQ(LogName(app, "FPC"), "FPC");
    // The file can hold anything, so a name read from it goes through the same filter as an ID and
    // cannot lead out of the data folder.
    writeLines(data("forum.chg"), {R"("EVIL","..\..\x")"});
    EXPECT_EQ(LogName(app, "EVIL"), "x") << "a replacement is filtered too";
}

// A name counts as taken once its .dat file exists. UniqueLogName does not create that file, so
// the test writes each one before asking for the next variant.
TEST_F(LogNameFileTest, CollisionsTakeTheTildeVariants) {
    writeLines(data("FPCMAC.dat"), {R"("x","basemakeok")"});
    EXPECT_EQ(UniqueLogName(app, "FPC.MAC"), "FPCMAC~1");
    writeLines(data("FPCMAC~1.dat"), {R"("x","basemakeok")"});
    EXPECT_EQ(UniqueLogName(app, "F.P.C.M.A.C"), "FPCMAC~2") << "the first six characters the name keeps";
    writeLines(data("FPCMAC~2.dat"), {R"("x","basemakeok")"});
    EXPECT_EQ(UniqueLogName(app, "FPC/MAC"), "FPCMAC~3");
    // LogName finds the variant through the row just added to forum.chg. The filter alone would
    // give FPCMAC, another forum's list.
    EXPECT_EQ(LogName(app, "FPC/MAC"), "FPCMAC~3");
    EXPECT_EQ(lines(data("forum.chg")),
              (std::vector<std::string>{R"("FPC.MAC","FPCMAC~1")", R"("F.P.C.M.A.C","FPCMAC~2")",
                                        R"("FPC/MAC","FPCMAC~3")"}));
    EXPECT_EQ(UniqueLogName(app, "NEW"), "NEW");
    EXPECT_EQ(lines(data("forum.chg")).size(), 3u) << "an unchanged name is not recorded";
}

TEST_F(LogNameFileTest, CountersRunFromOneToZAndOn) {
    writeLines(data("SAME.dat"), {"x"});
    // With 1 to 9 used up the counter goes on with letters, so the next variant is ~A.
    for (const char* taken : {"SAME~1", "SAME~2", "SAME~3", "SAME~4", "SAME~5", "SAME~6", "SAME~7", "SAME~8", "SAME~9"})
        writeLines(data(std::string(taken) + ".dat"), {"x"});
    EXPECT_EQ(UniqueLogName(app, "SAME"), "SAME~A");
    for (char c = 'A'; c <= 'Z'; ++c) writeLines(data(std::string("SAME~") + c + ".dat"), {"x"});
    EXPECT_EQ(UniqueLogName(app, "SAME"), "SAME~10") << "after 35 collisions two characters follow the tilde";
    // A name of eight characters has to give way to the suffix: six remain before ~1 and five
    // before ~10.
    writeLines(data("LONGNAME.dat"), {"x"});
    for (char c = '1'; c <= '9'; ++c) writeLines(data(std::string("LONGNA~") + c + ".dat"), {"x"});
    for (char c = 'A'; c <= 'Z'; ++c) writeLines(data(std::string("LONGNA~") + c + ".dat"), {"x"});
    EXPECT_EQ(UniqueLogName(app, "LONGNAME"), "LONGN~10") << "and the name stays within eight characters";
}

TEST_F(LogNameFileTest, AListInOtherCaseTakesTheName) {
    // The differing case matters on a file system that tells fpcmac.DAT from FPCMAC.dat, where a
    // plain existence check would find the name free.
    writeLines(data("fpcmac.DAT"), {"x"});
    writeLines(data("Fpcmac~1.dat"), {"x"});
    EXPECT_EQ(UniqueLogName(app, "FPC.MAC"), "FPCMAC~2") << "as on Windows, one file";
}

// A reserved name is treated like a taken one and goes straight to ~1. An ID that filters to
// nothing gets the suffix alone.
TEST_F(LogNameFileTest, ReservedAndEmptyNamesAreNeverUsed) {
    EXPECT_EQ(UniqueLogName(app, "MAIL"), "MAIL~1");
    EXPECT_EQ(UniqueLogName(app, "CON"), "CON~1");
    EXPECT_EQ(UniqueLogName(app, "..."), "~1");
    // The variant was recorded by the first call above, so looking the forum up later does not
    // lead to the reserved name.
    EXPECT_EQ(LogName(app, "MAIL"), "MAIL~1");
}

}  // namespace
}  // namespace store
