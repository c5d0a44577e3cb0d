/*
 * Checks which file names forums get when a split registers them, and that later splits find the
 * same names again. Each test writes captures of base notes, splits them, and then looks at the
 * traces left in the data folder: the base-note lists, the log files, and forum.chg, which pairs a
 * forum ID with its replacement name. The tests differ in why the plain name is not free.
 */
#include "store/RegistrationPass.h"

#include <gtest/gtest.h>

#include "common/TextFile.h"
#include "store/LogSplitter.h"
#include "store/StoreSandbox.h"

namespace store {
namespace {

using testsupport::Header;
using Lines = std::vector<std::string>;

// Splits of captures that register forums: each forum keeps its own files.
class ForumFilesTest : public testsupport::StoreSandbox {
protected:
    // One capture of base notes, each (forum ID, number) with a line of text.
    void split(const std::vector<std::pair<std::string, int>>& notes) {
        Lines capture;
        for (const auto& [forumId, number] : notes) {
            for (std::string& line : Header(forumId, "題", number, 0, "04/14/97")) capture.push_back(std::move(line));
            capture.push_back("本文");
        }
        capture.push_back("Logged off");
        writeLines(log("capture.log"), capture);
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(SplitCapturedLog(app, log("capture.log")).value().foundHeader);
    }
    // The numbers of the entries of a base-note list.
    std::vector<long long> numbers(const std::string& logName) {
        // A list that cannot be read gives an empty result, so the comparison in the test fails
        // instead of the program.
        std::vector<long long> out;
        const std::optional<BaseNoteList> list = BaseNoteList::Read(data(logName + ".dat"));
        if (list) {
            for (const BaseNoteEntry& entry : list->entries()) out.push_back(entry.number);
        }
        return out;
    }
};

TEST_F(ForumFilesTest, ProgramFilesAreNeverAForumsFiles) {
    const std::string script = std::string(QUILLBAY_RELEASE_DIR) + "/quilbay1.scr";
    common::CopyFile(script, data("quilbay1.scr"));
    // Header lines quoted inside a post, for a forum named like the patrol script.
    split({{"FCOMM", 1}, {"quilbay1", 1}, {"quilbay1", 2}, {"quilbay1", 1}});
    split({{"quilbay1", 1}});
    EXPECT_TRUE(readFile(data("quilbay1.scr")) == readFile(script)) << "the patrol script is left alone";
    EXPECT_FALSE(common::FileExists(data("quilbay1.dat")));
    EXPECT_EQ(lines(data("forum.chg")), Lines{R"("quilbay1","quilba~1")"});
    EXPECT_EQ(numbers("quilba~1"), (std::vector<long long>{1, 2}));
    // The log name is built from the note number and the date: note 1 of 04/14/97 gives 001 and
    // 9704.
    EXPECT_TRUE(common::FileExists(data("quilba~1/%0019704.log")));
}

TEST_F(ForumFilesTest, AQuoteInAForumIdIsBlankedOnce) {
    // The name left of F"OO without its quote is FOO, which this list already occupies, so the new
    // forum has to move to FOO~1.
    writeLines(data("FOO.dat"), {R"("他","basemakeok")", R"("9","九","none","QLB00009")"});
    split({{R"(F"OO)", 1}});
    // The second capture brings the raw ID again; it must be matched with the blanked "F OO"
    // already registered, or a second entry and another name would appear.
    split({{R"(F"OO)", 2}});
    EXPECT_EQ(lines(data("forum.dat")), Lines{R"("F OO","題","always","none","none")"}) << "registered once";
    EXPECT_EQ(lines(data("forum.chg")), Lines{R"("F OO","FOO~1")"});
    EXPECT_EQ(lines(data("FOO.dat")), (Lines{R"("他","basemakeok")", R"("9","九","none","QLB00009")"}))
        << "the other forum's list is left alone";
    EXPECT_EQ(numbers("FOO~1"), (std::vector<long long>{1, 2}));
    EXPECT_TRUE(common::FileExists(data("FOO~1/%0029704.log")));
}

// FPC.MAC loses its dot and takes FPCMAC first, so the forum really called FPCMAC gets ~1. The
// lower-case ID then cannot use fpcmac~1, which differs from that only in case, and goes on to ~2.
TEST_F(ForumFilesTest, IdsDifferingInCaseKeepTheirOwnNames) {
    for (const char* forumId : {"FPC.MAC", "FPCMAC", "fpcmac"}) split({{forumId, 1}});
    split({{"FPCMAC", 2}});
    EXPECT_EQ(lines(data("forum.chg")), (Lines{R"("FPCMAC","FPCMAC~1")", R"("fpcmac","fpcmac~2")"}))
        << "names differing only in case would be one file on Windows";
    EXPECT_EQ(numbers("FPCMAC"), std::vector<long long>{1});
    EXPECT_EQ(numbers("FPCMAC~1"), (std::vector<long long>{1, 2}));
    EXPECT_EQ(numbers("fpcmac~2"), std::vector<long long>{1});
    EXPECT_TRUE(common::FileExists(data("FPCMAC~1/%0029704.log")));
}

TEST_F(ForumFilesTest, ManyIdsCutToOneNameEachGetTheirOwn) {
    std::vector<std::pair<std::string, int>> notes;
    // The IDs LONGNAME100 to LONGNAME139 all shorten to the eight characters LONGNAME.
    for (int i = 0; i < 40; ++i) notes.emplace_back("LONGNAME" + std::to_string(100 + i), 1);
    split(notes);
    // The last and the first forum come back with a second note, which must reach the names given
    // in the earlier split.
    split({{"LONGNAME139", 2}, {"LONGNAME100", 2}});
    const Lines changes = lines(data("forum.chg"));
    ASSERT_EQ(changes.size(), 39u) << "the first keeps its own name";
    EXPECT_EQ(changes[0], R"("LONGNAME101","LONGNA~1")");
    // The suffixes 1 to 9 and A to Z make 35, and LONGNAME135 is the 35th forum in need of one.
    EXPECT_EQ(changes[34], R"("LONGNAME135","LONGNA~Z")");
    // LONGNAME136 starts at 10, so 139 gets 13; the stem drops to five characters to keep the name
    // at eight.
    EXPECT_EQ(changes[38], R"("LONGNAME139","LONGN~13")") << "past Z two characters on a shorter stem";
    EXPECT_EQ(numbers("LONGNAME"), (std::vector<long long>{1, 2}));
    EXPECT_EQ(numbers("LONGN~13"), (std::vector<long long>{1, 2}));
    EXPECT_EQ(numbers("LONGNA~Z"), std::vector<long long>{1});
}

}  // namespace
}  // namespace store
