/*
 * Drives the library environment window and the download window as a user would: load, select,
 * click, then look at the messages, the lists and whether the window is still open. The scripted
 * host collects the messages, and a shell script in the sandbox plays the terminal and leaves the
 * files a connection would bring. A test that writes no terminal gets the failed start instead.
 * The two windows meet in the stored library files, which the first one fills and the second one
 * reads.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "LibrarySandbox.h"
#include "common/TextFile.h"
#include "library/DownloadWindow.h"
#include "library/LibraryEnvironmentWindow.h"
#include "library/LibraryStore.h"
#include "support/System.h"

namespace library {
namespace {

using common::FileExists;
using common::JoinPath;
using common::Lines;
using ui::Icon;
using ui::Message;
using Messages = std::vector<Message>;

// Messages are compared whole, with text, title and icon. The wording therefore also tells which
// run spoke: the list run, the information run and the download each have their own text for a
// terminal that does not start.
const Message kListFailed{"ﾗｲﾌﾞﾗﾘ一覧を取得するのに失敗しました。再度ASCII netに接続してください。", "TOVからのお詫び",
                          Icon::Exclamation};
const Message kListFetched{
    "最新のﾗｲﾌﾞﾗﾘ一覧を取得しました。続いて、必要なﾗｲﾌﾞﾗﾘを指定した上で情報の取得を選択し、再度ASCII netに接続してください。",
    "TOVからのお願い", Icon::Exclamation};
const Message kListRunning{"たぶんすでに秀termが起動しています。秀termを終了してください。", "TOVからのお願い",
                           Icon::Exclamation};
const Message kInfoRunning{"たぶん秀termがすでに起動しています。終了させてください。", "TOVからの文句",
                           Icon::Exclamation};
const Message kInfoFetched{
    "ライブラリー情報を取得しました。該当ライブラリーに対して、ダウンロードを行うことが出来ます。", "TOVからの報告",
    Icon::Exclamation};
const Message kInfoInconsistent{
    "一部のライブラリー情報に不整合があったため、そのライブラリー情報については処理されませんでした。", "TOVの開き直り",
    Icon::Exclamation};
const Message kTooManyLibraries{"指定したﾗｲﾌﾞﾗﾘｰが99以上あったので、途中で中断します。", "TOVからの逃げ口上",
                                Icon::Exclamation};
const Message kNoPool{"ライブラリー情報が見つかりません。", "TOVからの混乱", Icon::Exclamation};

class LibraryEnvironmentTest : public LibrarySandbox {
protected:
    void writePool(const Lines& names) { common::WriteLines(PoolPath(app), names); }
    // Selects the libraries of the list by name.
    static void choose(LibraryEnvironmentWindow& w, const std::vector<std::string>& names) {
        // Adds to the selection and leaves other rows as they are. A name that is not in the list
        // is passed over silently.
        for (int i = 0; i < w.lstlib.count(); ++i) {
            for (const auto& name : names) {
                if (w.lstlib.item(i) == name) w.lstlib.setSelected(i, true);
            }
        }
    }
};

TEST_F(LibraryEnvironmentTest, OpensOnThePoolWithTheInformationRunChosen) {
    writePool({"PCSOFT", "GAMES"});
    LibraryEnvironmentWindow w(app);
    w.load(host);
    EXPECT_EQ(w.lstlib.items(), (Lines{"PCSOFT", "GAMES"}));
    EXPECT_TRUE(w.optlibsel.value());
    EXPECT_TRUE(w.lstlib.enabled());
    // The two options exclude each other. The list run concerns all libraries, so the list cannot
    // be used while it is chosen.
    w.optliball.setValue(true);
    EXPECT_FALSE(w.lstlib.enabled());
    w.optlibsel.setValue(true);
    EXPECT_TRUE(w.lstlib.enabled());
}

TEST_F(LibraryEnvironmentTest, TheListRunRebuildsThePool) {
    if (!testsupport::CanRunShellScripts()) GTEST_SKIP() << testsupport::kNoShell;
    // The captured menu is written beforehand with CR LF line ends and merely copied by the
    // terminal, which keeps the shell script free of quoting for several lines.
    writeFile(JoinPath(root(), "menu"),
              "MENU>> pool\r\nYour available Libraries...\r\nPCSOFT  GAMES   MUSIC\r\nMENU>> \r\n");
    writeTerminal("cp '" + root() + "/menu' \"$log/tovpool.txt\"");
    LibraryEnvironmentWindow w(app);
    w.load(host);
    // Without this the click would start the information run, which is the choice the window opens
    // with.
    w.optliball.setValue(true);
    w.swlinlistasc.click();
    EXPECT_EQ(host.messages(), Messages{kListFetched});
    EXPECT_EQ(w.lstlib.items(), (Lines{"PCSOFT", "GAMES", "MUSIC"}));
    // The window stays open because the next step happens in it: choosing libraries from the new
    // list and fetching their information.
    EXPECT_TRUE(w.isOpen());
}

// Two clicks give two different failures. The first finds no terminal at all; the second has one
// that runs and ends without capturing anything. Neither may leave a pool behind.
TEST_F(LibraryEnvironmentTest, AListRunWithoutResultOrTerminalIsReported) {
    if (!testsupport::CanRunShellScripts()) GTEST_SKIP() << testsupport::kNoShell;
    LibraryEnvironmentWindow w(app);
    w.load(host);
    w.optliball.setValue(true);
    w.swlinlistasc.click();
    writeTerminal(":");
    w.swlinlistasc.click();
    EXPECT_EQ(host.messages(), (Messages{kListRunning, kListFailed}));
    EXPECT_FALSE(HasPool(app));
}

TEST_F(LibraryEnvironmentTest, TheInformationRunTakesInformationWithKindsAndGoesOn) {
    if (!testsupport::CanRunShellScripts()) GTEST_SKIP() << testsupport::kNoShell;
    writePool({"PCSOFT", "GAMES"});
    // The captures are made if the script in the upload folder really enters PCSOFT. A wrong or
    // missing script would therefore bring no files, and the check for the stored .knd would fail.
    writeTerminal(
        "grep -q 'pool PCSOFT' \"$upload/tovscrpt.scr\" && echo i > \"$log/PCSOFT.inf\" && echo k > \"$log/PCSOFT.knd\"");
    LibraryEnvironmentWindow w(app);
    w.load(host);
    choose(w, {"PCSOFT"});
    w.swlinlistasc.click();
    EXPECT_EQ(host.messages(), Messages{kInfoFetched});
    EXPECT_TRUE(FileExists(libraryFile("PCSOFT.knd")));
    EXPECT_FALSE(w.isOpen());
    // Success closes the window as confirmed, where the list run left it open.
    EXPECT_EQ(w.closedAs(), ui::Closed::Confirmed);
}

// A name that no instruction line or capture file can carry stops the run before the terminal starts.
TEST_F(LibraryEnvironmentTest, ANameThatCannotBeSentIsRefused) {
    if (!testsupport::CanRunShellScripts()) GTEST_SKIP() << testsupport::kNoShell;
    writePool({"PCSOFT", "a\"b", "x/y"});
    writeTerminal("touch '" + root() + "/ran'");
    LibraryEnvironmentWindow w(app);
    w.load(host);
    for (int i = 0; i < w.lstlib.count(); ++i) w.lstlib.setSelected(i, true);
    w.swlinlistasc.click();
    // The message names just the two names at fault, each after a carriage return. PCSOFT is in
    // order and is not named, yet it is not fetched either: one bad name stops the whole run.
    EXPECT_EQ(host.messages(),
              (Messages{{"次のライブラリー名は指示ファイルやファイル名に書けない文字(\"、\\、/、: など)を含むので、指定できません。選択をはずしてください。\ra\"b\rx/y",
                         "TOVからの指摘", Icon::Exclamation}}));
    // The terminal would have created this file at its start, so its absence shows that the
    // refusal came first.
    EXPECT_FALSE(FileExists(JoinPath(root(), "ran")));
    EXPECT_TRUE(w.isOpen());
}

TEST_F(LibraryEnvironmentTest, InformationWithoutKindsIsDroppedAndReported) {
    if (!testsupport::CanRunShellScripts()) GTEST_SKIP() << testsupport::kNoShell;
    writePool({"PCSOFT", "GAMES"});
    // Information arrives without its kinds, so nothing is stored for GAMES. The window stays open
    // and the library can be tried again.
    writeTerminal("echo i > \"$log/GAMES.inf\"");
    LibraryEnvironmentWindow w(app);
    w.load(host);
    choose(w, {"GAMES"});
    w.swlinlistasc.click();
    EXPECT_EQ(host.messages(), Messages{kInfoInconsistent});
    EXPECT_FALSE(FileExists(libraryFile("GAMES.inf")));
    EXPECT_TRUE(w.isOpen());
}

TEST_F(LibraryEnvironmentTest, A100thLibraryIsLeftOut) {
    if (!testsupport::CanRunShellScripts()) GTEST_SKIP() << testsupport::kNoShell;
    Lines names;
    for (int i = 1; i <= 100; ++i) names.push_back("LIB" + std::to_string(i));
    writePool(names);
    writeTerminal("cp \"$upload/tovscrpt.scr\" '" + root() + "/seen'");
    LibraryEnvironmentWindow w(app);
    w.load(host);
    for (int i = 0; i < w.lstlib.count(); ++i) w.lstlib.setSelected(i, true);
    w.swlinlistasc.click();
    // The warning about the limit does not end the run: the first 99 libraries are still sent, and
    // the closing message follows.
    EXPECT_EQ(host.messages(), (Messages{kTooManyLibraries, kInfoFetched}));
    const Lines script = common::ReadLines(JoinPath(root(), "seen"));
    EXPECT_EQ(script.size(), 99u * 5 + 1);
    // Index 98 * 5 = 490 is where the 99th library begins. With the single bye at the end the
    // script has 496 lines, which leaves no room for LIB100.
    EXPECT_EQ(script[98 * 5], "POOL(LIB99)>> ,pool LIB99,dummy.txt");
}

// Needs no shell, because no terminal is there to start. The failed start leaves the window open
// for another try.
TEST_F(LibraryEnvironmentTest, AnInformationRunWithoutTerminalIsReported) {
    writePool({"PCSOFT"});
    LibraryEnvironmentWindow w(app);
    w.load(host);
    choose(w, {"PCSOFT"});
    w.swlinlistasc.click();
    EXPECT_EQ(host.messages(), Messages{kInfoRunning});
    EXPECT_TRUE(w.isOpen());
}

using DownloadTest = LibrarySandbox;

const Message kNothingChosen{"ダウンロードファイルが指定されていません。", "TOVからの指摘", Icon::Exclamation};
const Message kAllFetched{
    "指定したファイルのダウンロードが終了しました。ファイルは秀termのダウンロードディレクトリーにあります。",
    "TOVからの説明", Icon::Exclamation};
const Message kDownloadRunning{"たぶん秀termがすでに起動しています。秀termを終了してください。", "TOVのお願い",
                               Icon::Exclamation};

// Shown through the host rather than just loaded, since the window has to close by itself once it
// has reported the missing pool.
TEST_F(DownloadTest, WithoutPoolTheWindowCloses) {
    DownloadWindow w(app);
    host.showModal(w);
    EXPECT_EQ(host.messages(), Messages{kNoPool});
    EXPECT_FALSE(w.isOpen());
}

TEST_F(DownloadTest, ShowsTheListingOfTheFirstListedLibrary) {
    writeLibrary(3);
    DownloadWindow w(app);
    w.load(host);
    EXPECT_EQ(w.cmbpool.items(), Lines{"PCSOFT"});
    ASSERT_EQ(w.lstfile.count(), 3);
    // The row is laid out anew from the listing: the name column shrinks from 24 places to 12 and
    // the access count from 5 to 4, the kind DOC is left out, and the text after Desc: from the
    // second line is put at the end.
    EXPECT_EQ(w.lstfile.item(0), "00001 F1.TXT       T QLB00002 97/02/01     100    1 file 1");
    EXPECT_TRUE(host.messages().empty());
}

// Beyond 511 files the rest is not shown, and one message asks for search conditions. The rows
// already read stay in the list.
TEST_F(DownloadTest, A600FileListingShowsTheFirst511) {
    writeLibrary(600);
    DownloadWindow w(app);
    w.load(host);
    EXPECT_EQ(w.lstfile.count(), 511);
    EXPECT_EQ(
        host.messages(),
        (Messages{
            {"ファイル数がやけに多いので、途中でいやになりました。最後まで見たければ、ちゃんと検索条件を指定してください。",
             "TOVからの文句", Icon::Exclamation}}));
}

TEST_F(DownloadTest, OneOfThreeFailingStaysChosen) {
    if (!testsupport::CanRunShellScripts()) GTEST_SKIP() << testsupport::kNoShell;
    writeLibrary(3);
    // The terminal leaves out F2.TXT. The window has to notice this from the files in the download
    // folder.
    writeFetchingTerminal({"F1.TXT", "F3.TXT"});
    DownloadWindow w(app);
    w.load(host);
    for (int i = 0; i < 3; ++i) w.lstfile.setSelected(i, true);
    w.swok.click();
    // The list for the terminal starts with the library, followed by the five-digit file numbers
    // from the listing, not by the file names.
    EXPECT_EQ(common::ReadLines(JoinPath(root(), "seen")), (Lines{"PCSOFT", "00001", "00002", "00003"}));
    EXPECT_EQ(
        host.messages(),
        (Messages{{"指定したファイルのうち1がダウンロードに失敗し、 2が成功しました。再度ASCII netに接続してください。",
                   "TOVからの報告", Icon::Exclamation}}));
    // Fetched files lose their selection and the failed one keeps it, so another click asks for
    // F2.TXT alone.
    EXPECT_FALSE(w.lstfile.selected(0));
    EXPECT_TRUE(w.lstfile.selected(1));
    EXPECT_FALSE(w.lstfile.selected(2));
    EXPECT_TRUE(w.isOpen());
    // The list is removed after the run, also when a file failed, so that a later connection does
    // not find it.
    EXPECT_FALSE(FileExists(downloaded("downfile.txt")));
}

TEST_F(DownloadTest, AllFetchedClosesTheWindow) {
    if (!testsupport::CanRunShellScripts()) GTEST_SKIP() << testsupport::kNoShell;
    writeLibrary(2);
    writeFetchingTerminal({"F2.TXT"});
    DownloadWindow w(app);
    w.load(host);
    // The first click has nothing selected and ends with a message before any connection. The
    // window must survive it for the second click to work.
    w.swok.click();
    w.lstfile.setSelected(1, true);
    w.swok.click();
    EXPECT_EQ(host.messages(), (Messages{kNothingChosen, kAllFetched}));
    EXPECT_FALSE(w.isOpen());
    EXPECT_FALSE(FileExists(downloaded("downfile.txt")));
}

TEST_F(DownloadTest, AFileTheMemberHasCountsAsFetchedAndIsNotFetchedOverIt) {
    if (!testsupport::CanRunShellScripts()) GTEST_SKIP() << testsupport::kNoShell;
    writeLibrary(3);
    // The terminal would write just F3.TXT. Success for both chosen files therefore depends on
    // F1.TXT being counted as already there.
    writeFetchingTerminal({"F3.TXT"});
    writeFile(downloaded("F1.TXT"), "the member's own");
    DownloadWindow w(app);
    w.load(host);
    w.lstfile.setSelected(0, true);
    w.lstfile.setSelected(2, true);
    w.swok.click();
    // 00001 is missing from the list: a file already in the download folder is taken out before
    // the connection, which is what keeps the member's copy from being overwritten.
    EXPECT_EQ(common::ReadLines(JoinPath(root(), "seen")), (Lines{"PCSOFT", "00003"}));
    EXPECT_EQ(readFile(downloaded("F1.TXT")), "the member's own");
    EXPECT_EQ(host.messages(), Messages{kAllFetched});
    EXPECT_FALSE(w.isOpen());
}

TEST_F(DownloadTest, NothingLeftToFetchNeedsNoConnection) {
    writeLibrary(2);  // and no terminal: a connection could not start
    writeFile(downloaded("F1.TXT"), "the member's own");
    writeFile(downloaded("F2.TXT"), "also");
    DownloadWindow w(app);
    w.load(host);
    w.lstfile.setSelected(0, true);
    w.lstfile.setSelected(1, true);
    w.swok.click();
    // With both files present the list would be empty, so the terminal is not started. An attempt
    // would have shown the message about a running terminal instead.
    EXPECT_EQ(host.messages(), Messages{kAllFetched});
    EXPECT_FALSE(w.lstfile.selected(0));
    EXPECT_FALSE(w.lstfile.selected(1));
    EXPECT_FALSE(w.isOpen());
    EXPECT_FALSE(FileExists(downloaded("downfile.txt")));
}

TEST_F(DownloadTest, ADownloadWithoutTerminalIsReported) {
    writeLibrary(1);
    DownloadWindow w(app);
    w.load(host);
    w.lstfile.setSelected(0, true);
    w.swok.click();
    EXPECT_EQ(host.messages(), Messages{kDownloadRunning});
    // A failed start keeps the choice for the next try but still removes the list that was written
    // for the terminal.
    EXPECT_TRUE(w.lstfile.selected(0));
    EXPECT_FALSE(FileExists(downloaded("downfile.txt")));
}

}  // namespace
}  // namespace library
