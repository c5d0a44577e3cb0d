/*
 * Drives the window that sets the conditions for a library listing through its controls, and
 * checks its captions, messages and closing. Each test makes the window on the sandbox's app,
 * calls load and then clicks as a user would. The runs at the end replace the terminal program
 * with a small shell script, so they show both the script the window sends and what it does with
 * the result. Message lists are compared whole, so an extra or missing message fails a test too.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "LibrarySandbox.h"
#include "common/TextFile.h"
#include "library/ConditionsWindow.h"
#include "library/LibraryStore.h"
#include "support/System.h"

namespace library {
namespace {

using common::Lines;
using ui::Icon;
using ui::Message;
using Messages = std::vector<Message>;

class ConditionsWindowTest : public LibrarySandbox {
protected:
    // Runs anew for each test, before any window is loaded, as load fills the kind list from this
    // file. COMT becomes entry 0 and UTL entry 1.
    ConditionsWindowTest() {
        common::CreateFolder(common::JoinPath(programDir(), "tovlib"));
        common::WriteLines(
            libraryFile("PCSOFT.knd"),
            {"POOL(PCSOFT)>> kind", " 1  Communication        COMT          2  Utilities            UTL", "KIND> "});
    }
    std::string seen() const { return common::JoinPath(root(), "seen"); }
    void writeListingTerminal() {
        // Saves the script it finds in the upload folder, then leaves a listing in the log folder
        // as a finished session would. The single quotes keep a path with spaces in one piece.
        writeTerminal("cp \"$upload/tovscrpt.scr\" '" + seen() + "'; echo listing > \"$log/PCSOFT.lib\"");
    }
};

TEST_F(ConditionsWindowTest, OpensWithTheKindsAndNoConditions) {
    ConditionsWindow w(app, "PCSOFT");
    w.load(host);
    EXPECT_EQ(w.lbltitle.caption(), "PCSOFTのライブラリ一覧の条件指定");
    // The parentheses around a braced list with commas are needed, because the macro would
    // otherwise take each comma as the start of a new argument.
    EXPECT_EQ(w.lstfiletype.items(), (Lines{"(COMT)Communication [Communication Tools]", "(UTL)Utilities [General Utilities]"}));
    EXPECT_TRUE(w.optalllist.value());
    for (const ui::Control* off :
         std::initializer_list<const ui::Control*>{&w.lstfiletype, &w.txtfilesize, &w.swdate, &w.scrcnt}) {
        EXPECT_FALSE(off->enabled()) << off->name();
    }
    // An option that needs a value enables the control for it, and optnone disables it again. Each
    // control starts disabled because no condition is set.
    w.optupper.setValue(true);
    EXPECT_TRUE(w.txtfilesize.enabled());
    w.optnone.setValue(true);
    EXPECT_FALSE(w.txtfilesize.enabled());
    w.opttypeset.setValue(true);
    EXPECT_TRUE(w.lstfiletype.enabled());
    w.optupper.setValue(true);
    // keyPress returns 0 for a key the box refuses and the key itself for one it takes.
    EXPECT_EQ(w.txtfilesize.keyPress('a'), 0) << "digits only";
    EXPECT_EQ(w.txtfilesize.keyPress('7'), '7');
    w.scrcnt.setValue(12);
    EXPECT_EQ(w.lblcnt.caption(), "12");
}

// Each case chooses one condition without a usable value and clicks OK. The window must say what
// is lacking and stay open, so the user can complete it. The titles are compared exactly, and the
// one for the kind differs from the other four.
TEST_F(ConditionsWindowTest, IncompleteConditionsAreRefused) {
    const struct {
        const char* what;
        std::function<void(ConditionsWindow&)> set;
        Message told;
    } cases[] = {
        {"size without a size",
         [](ConditionsWindow& w) { w.optequal.setValue(true); },
         {"ファイルサイズの指定が間違っています。", "TOVの指摘", Icon::Exclamation}},
        {"size of 0",
         [](ConditionsWindow& w) {
             w.optunder.setValue(true);
             w.txtfilesize.setText("0");
         },
         {"ファイルサイズの指定が間違っています。", "TOVの指摘", Icon::Exclamation}},
        {"date without a date",
         [](ConditionsWindow& w) { w.optpast.setValue(true); },
         {"日付の指定がありません。", "TOVの指摘", Icon::Exclamation}},
        {"access without a count",
         [](ConditionsWindow& w) { w.optuppercnt.setValue(true); },
         {"ｱｸｾｽ回数の指定がありません。", "TOVの指摘", Icon::Exclamation}},
        {"kind without a kind",
         [](ConditionsWindow& w) { w.opttypeset.setValue(true); },
         {"ファイル種別を指定してください。", "TOVからの指摘", Icon::Exclamation}},
    };
    for (const auto& c : cases) {
        // The host is shared by all cases, so its messages are cleared. A new window for each case
        // keeps an earlier condition from causing the refusal.
        host.clearMessages();
        ConditionsWindow w(app, "PCSOFT");
        w.load(host);
        c.set(w);
        w.swok.click();
        EXPECT_EQ(host.messages(), Messages{c.told}) << c.what;
        EXPECT_TRUE(w.isOpen()) << c.what;
    }
}

TEST_F(ConditionsWindowTest, WordListsAddAndRemove) {
    ConditionsWindow w(app, "PCSOFT");
    w.load(host);
    // The first click comes while the box is empty and must be refused. The second adds the word
    // and empties the box.
    w.swkeyadd.click();
    w.txtkeycmnt.setText("モデム");
    w.swkeyadd.click();
    EXPECT_EQ(w.lstkeycmnt.items(), Lines{"モデム"});
    EXPECT_EQ(w.txtkeycmnt.text(), "");
    // Nothing is selected in any of the three lists, so each click gives its own message. The
    // removal after setListIndex(0) succeeds without one, which leaves four messages in the order
    // of the clicks.
    w.swfiledelt.click();
    w.swiddelt.click();
    w.swkeydelt.click();
    w.lstkeycmnt.setListIndex(0);
    w.swkeydelt.click();
    EXPECT_EQ(w.lstkeycmnt.count(), 0);
    EXPECT_EQ(host.messages(),
              (Messages{{"検索文がありません。", "TOVの苦情", Icon::Exclamation},
                        {"削除するファイル名が指定されていません。", "TOVからの文句", Icon::Exclamation},
                        {"削除するIDが指定されていません。", "TOVからの文句", Icon::Exclamation},
                        {"削除するコメントが指定されていません。", "TOVからの文句", Icon::Exclamation}}));
}

TEST_F(ConditionsWindowTest, AWordWithADoubleQuoteIsRefused) {
    ConditionsWindow w(app, "PCSOFT");
    w.load(host);
    // The tuples hold pointers, so the loop works on the window's own controls. The comment and
    // the file name box must follow the same rule.
    for (auto [box, list, add] : {std::tuple{&w.txtkeycmnt, &w.lstkeycmnt, &w.swkeyadd},
                                  std::tuple{&w.txtfilename, &w.lstfilename, &w.swfileadd}}) {
        host.clearMessages();
        box->setText("\"AT\"");
        add->click();
        EXPECT_EQ(list->count(), 0) << box->name();
        EXPECT_EQ(host.messages(),
                  (Messages{{"ダブルクォーテーション(\")を含む検索文は指示ファイルに書けないので、追加できません。",
                             "TOVの苦情", Icon::Exclamation}}));
        // The refused word never reached the list, so "a,b" is its only entry.
        box->setText("a,b");
        add->click();
        EXPECT_EQ(list->items(), Lines{"a,b"}) << "a comma is written quoted";
    }
}

TEST_F(ConditionsWindowTest, TheIdAndDateChoosersFillTheirConditions) {
    std::string ids = "QLB00001 QLB00002 ";
    // The choosers are replaced by functions that read local variables by reference, so the test
    // can change the answer between two clicks.
    app.open.chooseUserIds = [&ids](settings::App&) { return ids; };
    std::vector<common::Date> presets;
    std::optional<common::Date> day = common::Date{1996, 12, 3};
    app.open.chooseDate = [&](settings::App&, common::Date preset) {
        presets.push_back(preset);
        return day;
    };
    ConditionsWindow w(app, "PCSOFT");
    w.load(host);
    EXPECT_TRUE(w.swidadd.enabled());
    w.swidadd.click();
    // An empty answer adds nothing. The first answer is split at its blanks into two entries, and
    // the blank at its end does not make a third.
    ids = "";
    w.swidadd.click();
    EXPECT_EQ(w.lstid.items(), (Lines{"QLB00001", "QLB00002"}));
    w.opttoday.setValue(true);
    w.swdate.click();
    EXPECT_EQ(w.lbldate.caption(), "96/12/03");
    // An empty optional stands for a cancelled choice.
    day.reset();
    w.swdate.click();
    EXPECT_EQ(w.lbldate.caption(), "96/12/03") << "a cancelled choice keeps the date";
    // The second opening gets the same preset as the first, not the 96/12/03 already chosen.
    EXPECT_EQ(presets, (std::vector<common::Date>{{1997, 4, 15}, {1997, 4, 15}}));
    EXPECT_EQ(host.messages(), Messages{});
}

TEST_F(ConditionsWindowTest, TheListingRunSendsTheConditionsAndTakesTheListing) {
    if (!testsupport::CanRunShellScripts()) GTEST_SKIP() << testsupport::kNoShell;
    writeListingTerminal();
    // Answers with the preset itself, so the date condition becomes 97/04/15.
    app.open.chooseDate = [](settings::App&, common::Date preset) { return std::optional<common::Date>(preset); };
    ConditionsWindow w(app, "PCSOFT");
    w.load(host);
    w.Optnewlist.setValue(true);
    w.opttypeset.setValue(true);
    // Entry 1 is UTL, which appears in the script as "kind UTL".
    w.lstfiletype.setListIndex(1);
    w.optupper.setValue(true);
    w.txtfilesize.setText("100");
    w.opttoday.setValue(true);
    w.swdate.click();
    EXPECT_EQ(w.lbldate.caption(), "97/04/15");
    w.swok.click();
    const std::string p = "POOL(PCSOFT)>> ";
    // The whole script is compared, so the order of commands counts. The size takes three lines,
    // for size, 100 and 2, and the date three, for date, 97/04/15 and 1. Only the dir line names
    // PCSOFT.lib; the other commands name dummy.txt.
    EXPECT_EQ(common::ReadLines(seen()),
              (Lines{p + ",pool PCSOFT,dummy.txt", p + ",new,dummy.txt", p + ",kind UTL,dummy.txt", ",size,dummy.txt",
                     " ==> ,100,dummy.txt", p + ",2,dummy.txt", ",date,dummy.txt", " ==> ,97/04/15,dummy.txt",
                     p + ",1,dummy.txt", p + ",dir,PCSOFT.lib", "menu,q,dummy.txt", "menu,bye,dummy.txt"}));
    // The terminal left the listing in the log folder, so finding it here shows that the window
    // took it over into the library's own file.
    EXPECT_EQ(common::ReadLines(libraryFile("PCSOFT.lib")), Lines{"listing"});
    EXPECT_EQ(host.messages(),
              (Messages{{"ライブラリ情報を取得しました。続いて、ライブラリからのダウンロードを指定してください。",
                         "TOVからの説明", Icon::Exclamation}}));
    EXPECT_FALSE(w.isOpen());
    EXPECT_EQ(w.closedAs(), ui::Closed::Confirmed);
}

TEST_F(ConditionsWindowTest, AListingRunWithoutResultOrTerminalIsReported) {
    if (!testsupport::CanRunShellScripts()) GTEST_SKIP() << testsupport::kNoShell;
    ConditionsWindow w(app, "PCSOFT");
    w.load(host);
    // No terminal has been written yet, so the start fails and the window stays open. The same
    // window is then used for the second attempt.
    w.swok.click();
    // The colon is the shell's command that does nothing: the terminal runs and ends, but leaves
    // no listing.
    writeTerminal(":");
    w.swok.click();
    EXPECT_EQ(
        host.messages(),
        (Messages{{"たぶん秀termがすでに起動しています。秀termを終了してください。", "TOVの指示", Icon::Exclamation},
                  {"ﾗｲﾌﾞﾗﾘ情報を取得するのに失敗しました。再度ASCII netに接続してください。", "TOVからのお詫び",
                   Icon::Exclamation}}));
    EXPECT_TRUE(w.isOpen());
}

}  // namespace
}  // namespace library
