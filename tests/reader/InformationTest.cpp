// The information bulletins: their registration into the monthly archive, the
// list and viewer windows and the history choosers.
#include <gtest/gtest.h>

#include "common/Path.h"
#include "common/TextFile.h"
#include "reader/HistoryWindows.h"
#include "reader/Information.h"
#include "reader/InformationWindows.h"
#include "settings/Settings.h"
#include "store/StoreSandbox.h"
#include "support/ServiceExamples.h"

namespace reader {
namespace {

using Lines = std::vector<std::string>;
using ui::Icon;
using ui::Message;
using Messages = std::vector<Message>;

// The first header has an empty title and takes it from the later "Title:アクセスポイント" line, which
// must not count as an item of its own. The closing blank line and prompt end the second item.
const Lines kTwoItems = {"MENU>> info",
                         "Title:",
                         "Bytes:    10  Date: 04/01/97 10:00  No.2",
                         "Title:アクセスポイント",
                         "本文一",
                         "Title:料金",
                         "Bytes:    10  Date: 04/10/97 10:00  No.3",
                         "本文二",
                         "",
                         "MENU>> "};

// The capture lies in the log folder and the archives in the sysinfo data folder, so tests can
// check separately what registration does to each.
class InformationTest : public testsupport::StoreSandbox {
protected:
    const std::map<std::string, Lines> examples = testsupport::DocumentedExamples();
    std::string archive(const std::string& name) const { return data("sysinfo/" + name); }
    void capture(const Lines& lines) const { writeLines(log(kInformationCapture), lines); }
};

TEST_F(InformationTest, RegistrationOfTheDocumentedCaptures) {
    // Both captures are archived in full. They differ in the result, the message and the fate of
    // the capture file: with bulletins it stays in place, without any it is removed.
    const struct {
        const char* fixture;
        bool registered;
        Messages messages;
        bool captureStays;  // for the patrol to file; one without a bulletin is in the archive only
    } kCases[] = {
        {"bulletins", true, {}, true},
        {"bulletins-none", false, {{"インフォメーションが０件です。", "", Icon::None}}, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.fixture);
        // Registration appends to the month's archive, so the file is removed first; otherwise the
        // second case would find the lines of both captures in it.
        common::RemoveFile(archive("%97-04.log"));
        host.clearMessages();
        capture(examples.at(c.fixture));
        EXPECT_EQ(RegisterInformation(app), c.registered);
        EXPECT_EQ(host.messages(), c.messages);
        EXPECT_EQ(lines(archive("%97-04.log")), examples.at(c.fixture)) << "every line is archived";
        EXPECT_EQ(common::FileExists(log(kInformationCapture)), c.captureStays);
    }
}

TEST_F(InformationTest, CapturesOfOneMonthShareTheArchiveAndTheNextMonthStartsAnother) {
    capture({"Title:一", "Bytes: 1 Date: 04/01/97"});
    RegisterInformation(app);
    // The capture file is replaced while the archive grows, which is why each April bulletin
    // appears there once and in order of registration.
    capture({"Title:二", "Bytes: 1 Date: 04/02/97"});
    RegisterInformation(app);
    // The fixed clock moves to 1 May 1997, and the third capture goes to %97-05.log while the
    // April archive stays as it was.
    app.clock = common::Clock::Fixed({{1997, 5, 1}, 9, 0, 0});
    capture({"Title:三", "Bytes: 1 Date: 05/01/97"});
    RegisterInformation(app);
    EXPECT_EQ(lines(archive("%97-04.log")),
              (Lines{"Title:一", "Bytes: 1 Date: 04/01/97", "Title:二", "Bytes: 1 Date: 04/02/97"}));
    EXPECT_EQ(lines(archive("%97-05.log")), (Lines{"Title:三", "Bytes: 1 Date: 05/01/97"}));
}

TEST_F(InformationTest, AnArchiveThatCannotBeWrittenLeavesTheCaptureUnregistered) {
    // A plain file takes the name of the archive folder, so nothing can be created below it. The
    // error reaches the caller and the capture keeps its content, so no bulletin is lost and it
    // can be registered again.
    writeLines(data("sysinfo"), {"a file where the folder belongs"});
    capture(examples.at("bulletins"));
    EXPECT_THROW(RegisterInformation(app), common::FileError);
    EXPECT_EQ(lines(log(kInformationCapture)), examples.at("bulletins"));
}

TEST_F(InformationTest, TheDocumentedBulletinsAreListed) {
    writeLines(archive("%97-04.log"), examples.at("bulletins"));
    const auto items = ReadInformationList(app, archive("%97-04.log"));
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 3u);
    EXPECT_EQ((*items)[0].title, "新しいアクセスポイントの開設");
    EXPECT_EQ((*items)[2].title, "ライブラリの整理について");
    // The title is taken off the header line but the line's break stays, so an item's text begins
    // with \r\n followed by the Bytes line.
    EXPECT_EQ((*items)[0].text,
              "\r\nBytes:   112  Date: 04/01/97 10:00  No.2\r\n\r\n"
              "4月から札幌、仙台、福岡に28.8Kのアクセスポイントを開設しました。\r\n"
              "詳しくはアクセスポイント一覧をご覧ください。\r\n");
    EXPECT_TRUE((*items)[2].text.ends_with("お早めにダウンロードしてください。\r\n"))
        << "the last item ends with the blank line before the prompt, not the prompt";
    EXPECT_TRUE(host.messages().empty());
}

TEST_F(InformationTest, OnlyBulletinsAreItemText) {
    // An archive of patrols with no new information around one with bulletins.
    Lines log = examples.at("bulletins-none");
    // Both iterators must come from the same vector; at returns a reference to the stored one, so
    // the two calls agree. The local variable hides the sandbox's log function in this test.
    log.insert(log.end(), examples.at("bulletins").begin(), examples.at("bulletins").end());
    log.insert(log.end(), examples.at("bulletins-none").begin(), examples.at("bulletins-none").end());
    log.pop_back();  // a capture cut before its prompt
    writeLines(archive("%97-04.log"), log);
    const auto items = ReadInformationList(app, archive("%97-04.log"));
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 3u);
    // The prompts and the no-news notice stand before, between and after the bulletins, and none
    // of them may end up in an item's text.
    for (const InformationItem& item : *items) {
        EXPECT_EQ(item.text.find("MENU>>"), std::string::npos) << item.text;
        EXPECT_EQ(item.text.find("新しいインフォメーション"), std::string::npos) << item.text;
    }
    EXPECT_TRUE((*items)[2].text.ends_with("お早めにダウンロードしてください。\r\n")) << (*items)[2].text;
}

TEST_F(InformationTest, AnItemWithoutItsTitleOnTheHeaderTakesTheNextTitleLine) {
    writeLines(archive("%97-04.log"), kTwoItems);
    const auto items = ReadInformationList(app, archive("%97-04.log"));
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 2u);
    EXPECT_EQ((*items)[0].title, "アクセスポイント");
    EXPECT_EQ((*items)[1].title, "料金");
}

TEST_F(InformationTest, AnItemPastTheLimitAsksWhetherToGoOn) {
    const Message question{
        "一部のインフォメーションで、最大文字数を超えました。このインフォメーションについてはこれ以降の内容を無視します。処理を継続しますか?",
        "TOVの警告", Icon::Exclamation, ui::Buttons::YesNo};
    const struct {
        ui::Answer answer;
        std::size_t items;
        // One question is asked for each item over the limit. Yes cuts that item and goes on, so
        // two items bring two questions; No ends the reading but still returns the item that was
        // just cut.
        Messages messages;
    } kCases[] = {{ui::Answer::Yes, 2, {question, question}}, {ui::Answer::No, 1, {question}}};
    writeLines(archive("%97-04.log"), kTwoItems);
    // With a limit of 10 characters the Bytes line alone passes it. That line is kept whole and
    // what follows is dropped, so the text starts with the Bytes line and has no 本文 in it.
    app.settings.logmaxline = 10;
    for (const auto& c : kCases) {
        host.clearMessages();
        host.answer(c.answer);
        // Each question uses up one prepared answer, so the case with two questions needs a second
        // one.
        if (c.items == 2) host.answer(c.answer);
        const auto items = ReadInformationList(app, archive("%97-04.log"));
        ASSERT_TRUE(items);
        EXPECT_EQ(host.messages(), c.messages) << "the last item has the limit too";
        ASSERT_EQ(items->size(), c.items);
        for (const InformationItem& item : *items)
            EXPECT_TRUE(item.text.starts_with("\r\nBytes:") && item.text.find("本文") == std::string::npos)
                << "the rest is dropped: " << item.text;
    }
}

TEST_F(InformationTest, ListWindowMessages) {
    const struct {
        const char* name;
        Lines log;  // empty: no file
        Messages messages;
    } kCases[] = {
        {"missing", {}, {{"インフォメーションが存在していません。", "TOVからの報告", Icon::Exclamation}}},
        {"no bulletin",
         examples.at("bulletins-none"),
         {{"ログファイルにインフォメーションがありませんでした。", "TOVからの報告", Icon::Exclamation}}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        host.clearMessages();
        // The previous case's file is removed so that an empty log in the table really means no
        // file.
        common::RemoveFile(archive("ascinfo.log"));
        if (!c.log.empty()) writeLines(archive("ascinfo.log"), c.log);
        InformationListWindow w(app, archive("ascinfo.log"));
        w.load(host);
        EXPECT_EQ(w.syslist.count(), 0);
        // Clicking select on the empty list adds its own message after the one from loading, so
        // each case expects two in this order.
        w.swsyssel.click();
        Messages expected = c.messages;
        expected.push_back({"インフォメーションが選択されていません。", "TOVからの指摘", Icon::Question});
        EXPECT_EQ(host.messages(), expected);
    }
}

TEST_F(InformationTest, ListWindowShowsTheViewerWhichMovesThroughTheItems) {
    writeLines(archive("ascinfo.log"), examples.at("bulletins"));
    InformationListWindow w(app, archive("ascinfo.log"));
    w.load(host);
    EXPECT_EQ(w.syslist.items(),
              (Lines{"新しいアクセスポイントの開設", "料金改定のお知らせ", "ライブラリの整理について"}));
    // The list starts on its last bulletin, and the viewer opened from it begins there too.
    EXPECT_EQ(w.syslist.listIndex(), 2);
    // The handler is registered before the double click because it runs while the viewer is shown.
    host.onWindow("sysshow", [](ui::Window& window) {
        auto& viewer = dynamic_cast<InformationViewer&>(window);
        EXPECT_EQ(viewer.ttlcmnt.caption(), "ライブラリの整理について");
        EXPECT_TRUE(viewer.swmailback.enabled());
        EXPECT_FALSE(viewer.swmailnext.enabled());
        EXPECT_EQ(viewer.mailtxt.keyPress('a'), 0);
        // Two steps back lead from item 2 over 1 to 0. Back is then disabled and next enabled, the
        // reverse of the state at the start.
        viewer.swmailback.click();
        viewer.swmailback.click();
        EXPECT_EQ(viewer.ttlcmnt.caption(), "新しいアクセスポイントの開設");
        EXPECT_NE(viewer.mailtxt.text().find("札幌"), std::string::npos);
        EXPECT_FALSE(viewer.swmailback.enabled());
        EXPECT_TRUE(viewer.swmailnext.enabled());
        viewer.swmailcan.click();
    });
    w.syslist.doubleClick();
    EXPECT_EQ(host.opened(), (Lines{"sysshow"}));
    EXPECT_TRUE(host.messages().empty());
}

TEST_F(InformationTest, InformationHistoryListsTheMonthsAndTheLatestAndSelectsTheLast) {
    writeLines(archive("%97-03.log"), {""});
    writeLines(archive("%97-04.log"), {""});
    writeLines(archive("ascinfo.log"), {""});
    // A file that is neither a monthly archive nor ascinfo.log must not appear in the list.
    writeLines(archive("notes.txt"), {""});
    InformationHistoryWindow w(app);
    w.load(host);
    EXPECT_EQ(w.caption(), "ｲﾝﾌｫﾒｰｼｮﾝの履歴指定");
    EXPECT_EQ(w.list.name(), "syslist");
    // The month label is made from the file name, so %97-03.log reads 97年03月. The latest capture
    // follows the months and is selected at first, since this chooser starts on its last entry.
    EXPECT_EQ(w.list.items(), (Lines{"97年03月", "97年04月", "最新のアクセス結果"}));
    EXPECT_EQ(w.list.listIndex(), 2);
    w.list.setListIndex(0);
    w.list.doubleClick();
    EXPECT_EQ(w.chosenLog(), archive("%97-03.log"));
    EXPECT_EQ(w.closedAs(), ui::Closed::Confirmed);
    EXPECT_FALSE(w.isOpen());
}

TEST_F(InformationTest, ForumAndBaseNoteHistoriesSelectTheFirst) {
    writeLines(data("FPC/#97-02.log"), {""});
    writeLines(data("FPC/FPC.log"), {""});
    writeLines(data("FPC/%0059703.log"), {""});
    writeLines(data("FPC/%0059704.log"), {""});
    // This log belongs to base note 6 and must stay out of the list for note 5. The forum's own
    // months start with # instead of the percent sign, so the two kinds can share a folder.
    writeLines(data("FPC/%0069704.log"), {""});
    ForumHistoryWindow forum(app, "FPC");
    forum.load(host);
    EXPECT_EQ(forum.list.items(), (Lines{"97年02月", "最新のアクセス結果"}));
    // Unlike the information history, these choosers start on the first entry, so set without a
    // selection takes the oldest month.
    EXPECT_EQ(forum.list.listIndex(), 0);
    forum.swset.click();
    EXPECT_EQ(forum.chosenLog(), data("FPC/#97-02.log"));
    BaseNoteHistoryWindow note(app, "FPC", 5);
    note.load(host);
    EXPECT_EQ(note.caption(), "ベースノートの履歴指定");
    // A base note has no entry for the latest capture, even though FPC.log exists in the folder.
    EXPECT_EQ(note.list.items(), (Lines{"97年03月", "97年04月"}));
    note.list.setListIndex(1);
    note.swset.click();
    EXPECT_EQ(note.chosenLog(), data("FPC/%0059704.log"));
}

TEST_F(InformationTest, AForumWithOnlyItsLatestCaptureOffersOnlyThat) {
    writeLines(data("FPC/FPC.log"), {""});
    ForumHistoryWindow w(app, "FPC");
    w.load(host);
    EXPECT_EQ(w.list.items(), (Lines{"最新のアクセス結果"}));
}

TEST_F(InformationTest, HistoryWithoutEntriesAsksForOneAndCancels) {
    InformationHistoryWindow w(app);
    w.load(host);
    // With nothing selected, set must not confirm: it asks for a choice and leaves the window
    // open, and cancel is then what closes it.
    w.swset.click();
    EXPECT_EQ(host.messages(), (Messages{{"何か履歴を選択して下さい。", "TOVからの要請", Icon::Exclamation}}));
    EXPECT_TRUE(w.isOpen());
    w.swcan.click();
    EXPECT_EQ(w.closedAs(), ui::Closed::Cancelled);
}

TEST_F(InformationTest, ReadingInformationGoesFromTheHistoryToTheList) {
    writeLines(archive("%97-04.log"), examples.at("bulletins"));
    // Set is clicked without choosing, which works because the history preselects its last entry,
    // here the single archive.
    host.onWindow("syshistory", [](ui::Window& w) { w.find("swset")->click(); });
    host.onWindow("syssel", [](ui::Window& w) {
        EXPECT_EQ(dynamic_cast<InformationListWindow&>(w).syslist.count(), 3);
        w.find("swsyscan")->click();
    });
    ReadInformation(app);
    EXPECT_EQ(host.opened(), (Lines{"syshistory", "syssel"}));
    // The new handler replaces the earlier one for the same window. The list of opened windows
    // keeps growing across both calls, so the second run may add just the history.
    host.onWindow("syshistory", [](ui::Window& w) { w.find("swcan")->click(); });
    ReadInformation(app);
    EXPECT_EQ(host.opened(), (Lines{"syshistory", "syssel", "syshistory"})) << "a cancelled history opens nothing";
}

}  // namespace
}  // namespace reader
