/*
 * Follows captured files from the terminal's log folder to their place in the program's folder,
 * and checks what is kept, replaced or dropped on the way. The Take functions move the files, and
 * the pool and library queries then answer from what is stored. The second half runs a shell
 * script as the terminal and checks that the instruction script lies in the upload folder for that
 * one run and is gone afterwards, even when the terminal cannot start.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "common/Path.h"
#include "common/TextFile.h"
#include "library/LibraryRun.h"
#include "library/LibraryStore.h"
#include "LibrarySandbox.h"
#include "support/System.h"

namespace library {
namespace {

using common::FileExists;
using common::JoinPath;
using common::Lines;

class LibraryStoreTest : public LibrarySandbox {
protected:
    std::string stored(const std::string& name, const char* ext) const { return LibraryFilePath(app, name, ext); }
};

TEST_F(LibraryStoreTest, TheCapturedMenuIsKeptAndGivesPoolTxt) {
    // With no capture in the log folder the call must fail without creating a pool, so that a run
    // that brought nothing is not taken for an empty menu.
    EXPECT_FALSE(TakePoolMenu(app)) << "nothing arrived";
    EXPECT_FALSE(HasPool(app));
    common::WriteLines(logFile("tovpool.txt"),
                       {"MENU>> pool", "Your available Libraries...", "PCSOFT  GAMES", "MENU>> "});
    ASSERT_TRUE(TakePoolMenu(app));
    EXPECT_FALSE(FileExists(logFile("tovpool.txt")));
    EXPECT_TRUE(FileExists(JoinPath(programDir(), "tovpool.txt")));
    // The prompts and the heading line are left out, and the one row of names becomes one entry
    // per library.
    EXPECT_EQ(ReadPool(app), (Lines{"PCSOFT", "GAMES"}));
}

TEST_F(LibraryStoreTest, InformationIsTakenOnlyWithItsKinds) {
    common::CreateFolder(JoinPath(programDir(), "tovlib"));
    common::WriteLines(stored("PCSOFT", ".inf"), {"old"});
    common::WriteLines(logFile("PCSOFT.inf"), {"new information"});
    common::WriteLines(logFile("PCSOFT.knd"), {"new kinds"});
    // GAMES arrives without its .knd: it is reported as inconsistent, is not stored, and its
    // capture is still removed, so the next run does not meet it again.
    common::WriteLines(logFile("GAMES.inf"), {"no kinds"});
    const InformationTaken taken = TakeInformation(app);
    EXPECT_TRUE(taken.inconsistent);
    EXPECT_FALSE(taken.cut);
    EXPECT_EQ(common::ReadLines(stored("PCSOFT", ".inf")), Lines{"new information"});
    EXPECT_EQ(common::ReadLines(stored("PCSOFT", ".knd")), Lines{"new kinds"});
    EXPECT_FALSE(FileExists(stored("GAMES", ".inf")));
    for (const char* name : {"PCSOFT.inf", "PCSOFT.knd", "GAMES.inf"}) EXPECT_FALSE(FileExists(logFile(name))) << name;
}

TEST_F(LibraryStoreTest, AtMost999InformationFilesAreTakenPerRun) {
    // Only the first library has its kinds: the others count, and are dropped, quickly.
    for (const std::size_t arrived : {std::size_t{999}, std::size_t{1000}}) {
        for (std::size_t i = 1; i <= arrived; ++i) {
            char name[16];
            // Four padded digits make the order of the names the order of the numbers, so L1000 is
            // the last by name and the one expected to stay behind.
            std::snprintf(name, sizeof name, "L%04zu.inf", i);
            common::WriteLines(logFile(name), {"i"});
        }
        common::WriteLines(logFile("L0001.knd"), {"k"});
        const InformationTaken taken = TakeInformation(app);
        // The cut is reported above the limit, not at it: 999 files are all handled, while 1000
        // leave one in the log folder.
        EXPECT_EQ(taken.cut, arrived > kMostInformationFiles) << arrived;
        EXPECT_TRUE(FileExists(stored("L0001", ".knd"))) << arrived;
        EXPECT_FALSE(FileExists(logFile("L0999.inf"))) << arrived;
        EXPECT_EQ(FileExists(logFile("L1000.inf")), arrived == 1000) << "left for the next run";
        common::RemoveFile(logFile("L1000.inf"));
    }
}

TEST_F(LibraryStoreTest, LibrariesAreOfferedOnceTheirFilesAreHome) {
    // An empty line and a name that would lead out of the library folder are in the pool too, and
    // neither may be offered.
    common::WriteLines(PoolPath(app), {"PCSOFT", "", "GAMES", "MUSIC", "../X"});
    common::CreateFolder(JoinPath(programDir(), "tovlib"));
    for (const char* file : {"PCSOFT.inf", "PCSOFT.knd", "PCSOFT.lib", "GAMES.inf", "GAMES.knd", "MUSIC.inf"}) {
        common::WriteLines(JoinPath(JoinPath(programDir(), "tovlib"), file), {"x"});
    }
    // Information counts when both .inf and .knd are stored, so MUSIC is missing. A listed library
    // needs its .lib as well, which leaves PCSOFT alone.
    EXPECT_EQ(InformedLibraries(app), (Lines{"PCSOFT", "GAMES"}));
    EXPECT_EQ(ListedLibraries(app), Lines{"PCSOFT"});
}

TEST_F(LibraryStoreTest, AListingReplacesTheLastOne) {
    EXPECT_FALSE(TakeListing(app, "PCSOFT"));
    common::WriteLines(logFile("PCSOFT.lib"), {"listing"});
    ASSERT_TRUE(TakeListing(app, "PCSOFT"));
    EXPECT_EQ(common::ReadLines(stored("PCSOFT", ".lib")), Lines{"listing"});
    EXPECT_FALSE(FileExists(logFile("PCSOFT.lib")));
}

class RunTerminalOnceTest : public LibraryStoreTest {
protected:
    // The terminal keeps the script it found.
    void writeTerminal() {
        // The copy named seen shows what lay in the upload folder while the terminal ran. The
        // error output is discarded because one test runs with no script to copy.
        LibrarySandbox::writeTerminal("cp \"$upload/tovscrpt.scr\" '" + root() + "/seen' 2>/dev/null");
    }
    const ui::Message failure{"たぶん秀termがすでに起動しています。秀termを終了してください。", "TOVからのお願い",
                              ui::Icon::Exclamation};
};

TEST_F(RunTerminalOnceTest, TheScriptIsInTheUploadDirectoryOnlyDuringTheRun) {
    if (!testsupport::CanRunShellScripts()) GTEST_SKIP() << testsupport::kNoShell;
    writeTerminal();
    // A script left from an earlier run must be overwritten, or the terminal would follow the old
    // instructions.
    common::WriteLines(JoinPath(uploadDir(), "tovscrpt.scr"), {"old"});
    WriteScript(app, PoolListScript());
    ASSERT_TRUE(RunTerminalOnce(app, failure));
    EXPECT_EQ(common::ReadLines(JoinPath(root(), "seen")), (Lines{"menu,pool,tovpool.txt", "menu,bye,dummy.txt"}));
    EXPECT_FALSE(FileExists(JoinPath(uploadDir(), "tovscrpt.scr")));
    EXPECT_FALSE(FileExists(JoinPath(programDir(), "tovscrpt.scr")));
    // The busy state has to end on both ways out, after a finished run here and after a failed
    // start in the next test.
    EXPECT_FALSE(host.busy());
    EXPECT_TRUE(host.messages().empty());
}

// No terminal file is written in this test, so the start itself fails. The caller's message is
// shown once, and the script already prepared must not wait for a later connection.
TEST_F(RunTerminalOnceTest, ATerminalThatCannotStartLeavesNoScriptBehind) {
    WriteScript(app, PoolListScript());
    EXPECT_FALSE(RunTerminalOnce(app, failure));
    EXPECT_EQ(host.messages(), std::vector<ui::Message>{failure});
    EXPECT_FALSE(FileExists(JoinPath(uploadDir(), "tovscrpt.scr")));
    EXPECT_FALSE(host.busy());
}

TEST_F(RunTerminalOnceTest, ARunWithoutScriptRemovesAnOldOne) {
    if (!testsupport::CanRunShellScripts()) GTEST_SKIP() << testsupport::kNoShell;
    writeTerminal();
    common::WriteLines(JoinPath(uploadDir(), "tovscrpt.scr"), {"old"});
    ASSERT_TRUE(RunTerminalWithoutScript(app, failure));
    // The old script has to go before the terminal starts: removing it afterwards would still have
    // let the copy be made.
    EXPECT_FALSE(FileExists(JoinPath(root(), "seen"))) << "the terminal found no script";
}

}  // namespace
}  // namespace library
