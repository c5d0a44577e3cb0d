/*
 * Checks the window in which a library is chosen and the chains of windows around it. The first
 * tests prepare the pool list and the information files by hand and work on the window directly.
 * The last two call the commands LibrarySettings and ChooseLibrary, with a shell script as the
 * terminal, and compare the names of the windows opened and their order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "LibrarySandbox.h"
#include "common/TextFile.h"
#include "library/ConditionsWindow.h"
#include "library/LibraryChoiceWindow.h"
#include "library/LibraryCommands.h"
#include "library/LibraryEnvironmentWindow.h"
#include "library/LibraryStore.h"
#include "support/System.h"

namespace library {
namespace {

using common::Lines;
using ui::Icon;
using ui::Message;

class LibraryChoiceTest : public LibrarySandbox {
protected:
    // Gives a library both files, .inf and .knd, which make it appear in the choice. The content
    // of the .knd file plays no part in these tests.
    void writeInformed(const std::string& name, const Lines& information) {
        common::CreateFolder(common::JoinPath(programDir(), "tovlib"));
        common::WriteLines(libraryFile(name + ".inf"), information);
        common::WriteLines(libraryFile(name + ".knd"), {"k"});
    }
};

TEST_F(LibraryChoiceTest, WithoutPoolTheWindowCloses) {
    LibraryChoiceWindow w(app);
    host.showModal(w);
    EXPECT_EQ(host.messages(),
              (std::vector<Message>{{"ライブラリー情報が見つかりません。", "TOVからの混乱", Icon::Exclamation}}));
    EXPECT_FALSE(w.isOpen());
}

TEST_F(LibraryChoiceTest, ListsInformedLibrariesWithTheirInformation) {
    // GAMES is in the pool but gets no files, so it is left out and MUSIC moves up to entry 1.
    common::WriteLines(PoolPath(app), {"PCSOFT", "GAMES", "MUSIC"});
    writeInformed("PCSOFT", {"POOL(PCSOFT)>> info", "ソフト", "<リターンキーを押してください>", "POOL(PCSOFT)>> "});
    writeInformed("MUSIC", {"POOL(MUSIC)>> info", "音楽", "続きを表示しますか[y/n/c]? c", "楽譜"});
    LibraryChoiceWindow w(app);
    w.load(host);
    EXPECT_EQ(w.cmblib.items(), (Lines{"PCSOFT", "MUSIC"}));
    // The first library's text is there straight after load, without a choice. The echoed command,
    // the pager question and the return prompt are dropped from both texts.
    EXPECT_EQ(w.txtlib.text(), "ソフト");
    EXPECT_TRUE(w.txtlib.readOnly());
    w.cmblib.setListIndex(1);
    EXPECT_EQ(w.txtlib.text(), "音楽\r\n楽譜");
    w.swok.click();
    EXPECT_EQ(w.chosen(), "MUSIC");
    EXPECT_EQ(w.closedAs(), ui::Closed::Confirmed);
    EXPECT_FALSE(w.isOpen());
}

TEST_F(LibraryChoiceTest, NoLibraryChosenIsRefused) {
    // PCSOFT has no information files, so the list stays empty and OK has nothing to take.
    common::WriteLines(PoolPath(app), {"PCSOFT"});
    LibraryChoiceWindow w(app);
    w.load(host);
    w.swok.click();
    EXPECT_EQ(host.messages(),
              (std::vector<Message>{{"ライブラリーが選択されていません。", "TOVからの文句", Icon::Exclamation}}));
    EXPECT_TRUE(w.isOpen());
}

TEST_F(LibraryChoiceTest, TheSettingsOpenTheChoiceOnlyAfterInformationArrived) {
    if (!testsupport::CanRunShellScripts()) GTEST_SKIP() << testsupport::kNoShell;
    common::WriteLines(PoolPath(app), {"PCSOFT"});
    // The script leaves both files in the log folder. With them the library counts as informed,
    // and the choice can open.
    writeTerminal("echo i > \"$log/PCSOFT.inf\"; echo k > \"$log/PCSOFT.knd\"");
    // The handlers must be set before the command runs, since its windows open within that one
    // call. The cast to a reference throws if another type of window bears the name.
    host.onWindow("frmlibenv", [](ui::Window& window) {
        auto& w = dynamic_cast<LibraryEnvironmentWindow&>(window);
        w.lstlib.setSelected(0, true);
        w.swlinlistasc.click();
    });
    // Cancelling ends the chain here, so the conditions window must not appear among those opened.
    host.onWindow("frmlibsel", [](ui::Window& window) { window.cancel(); });
    LibrarySettings(app);
    EXPECT_EQ(host.opened(), (std::vector<std::string>{"frmlibenv", "frmlibsel"}));
}

TEST_F(LibraryChoiceTest, TheChoiceOpensTheConditionsAndAfterTheListingTheDownload) {
    if (!testsupport::CanRunShellScripts()) GTEST_SKIP() << testsupport::kNoShell;
    common::WriteLines(PoolPath(app), {"PCSOFT"});
    writeInformed("PCSOFT", {"info"});
    writeTerminal("echo listing > \"$log/PCSOFT.lib\"");
    host.onWindow("frmlibsel", [](ui::Window& window) { dynamic_cast<LibraryChoiceWindow&>(window).swok.click(); });
    // OK without any condition set starts the listing run at once. Its success is what lets the
    // download window open next.
    host.onWindow("frmlibtypesel", [](ui::Window& window) { dynamic_cast<ConditionsWindow&>(window).swok.click(); });
    host.onWindow("libdownlist", [](ui::Window& window) { window.cancel(); });
    ChooseLibrary(app);
    EXPECT_EQ(host.opened(), (std::vector<std::string>{"frmlibsel", "frmlibtypesel", "libdownlist"}));
}

}  // namespace
}  // namespace library
