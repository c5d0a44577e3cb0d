/*
 * Drives the windows in which a user picks, sets up or registers a forum or picks a base note,
 * without a screen. A test writes the store's files or a log into a sandbox, then loads a window
 * with load() or showModal() and works its controls by code. The result is read from closedAs(),
 * isOpen() and the window's own getters, while the host keeps the messages shown. Where a choice
 * leads on to another window, the test puts its own callback into app.open and records the
 * arguments. The files have to be written before the window is loaded, as that is when they are
 * read.
 */
#include <gtest/gtest.h>

#include "common/TextFile.h"
#include "store/BaseNoteChooser.h"
#include "store/BaseNoteNumberWindow.h"
#include "store/ForumChooser.h"
#include "store/ForumSettingWindow.h"
#include "store/ForumTorokuWindow.h"
#include "store/StoreSandbox.h"

namespace store {
namespace {

using testsupport::Header;
using ui::Icon;
using ui::Message;
using Lines = std::vector<std::string>;

class ChooserTest : public testsupport::StoreSandbox {
protected:
    // Two records of five fields. The third field is a quoted word in one and a bare number in the
    // other, so a reader has to take both forms.
    void writeRegistry() {
        writeLines(data("forum.dat"),
                   {R"("FPC","パソコン通信","always","none","none")", R"("FPC.MAC","Mac の広場",3,"none","none")"});
    }
};

// The list keeps the order of the records and starts with the first one selected. A double click
// confirms the choice and closes the window. The log path drops the dot of the ID: FPC.MAC has its
// log in FPCMAC/FPCMAC.log.
TEST_F(ChooserTest, ForumChooserReturnsTheChosenForum) {
    writeRegistry();
    ForumChooser chooser(app);
    chooser.load(host);
    EXPECT_EQ(chooser.FORUMLISTSEL.items(), (Lines{"(FPC)パソコン通信", "(FPC.MAC)Mac の広場"}));
    EXPECT_EQ(chooser.FORUMLISTSEL.listIndex(), 0);
    chooser.FORUMLISTSEL.setListIndex(1);
    chooser.FORUMLISTSEL.doubleClick();
    EXPECT_EQ(chooser.closedAs(), ui::Closed::Confirmed);
    EXPECT_FALSE(chooser.isOpen());
    EXPECT_EQ(chooser.forumId(), "FPC.MAC");
    EXPECT_EQ(chooser.forumTitle(), "Mac の広場");
    EXPECT_EQ(chooser.logPath(), data("FPCMAC/FPCMAC.log"));
}

TEST_F(ChooserTest, ForumChooserCancelledOrWithoutSelection) {
    writeRegistry();
    ForumChooser chooser(app);
    chooser.load(host);
    // Index -1 means that nothing is selected. The confirming button then closes the window as
    // cancelled, without a chosen forum; the base note chooser differs, as it asks for a selection
    // and stays open.
    chooser.FORUMLISTSEL.setListIndex(-1);
    chooser.swsetfrm.click();
    EXPECT_EQ(chooser.closedAs(), ui::Closed::Cancelled);
    EXPECT_FALSE(chooser.isOpen());
    ForumChooser cancelled(app);
    cancelled.load(host);
    cancelled.swfrmsetcan.click();
    EXPECT_EQ(cancelled.closedAs(), ui::Closed::Cancelled);
    EXPECT_FALSE(cancelled.isOpen());
}

// A missing registry and an empty one are handled alike, so the same message is expected twice,
// once for each window.
TEST_F(ChooserTest, ForumChooserWithoutForums) {
    ForumChooser missing(app);
    host.showModal(missing);
    writeLines(data("forum.dat"), {});
    ForumChooser empty(app);
    host.showModal(empty);
    EXPECT_EQ(host.messages(), (std::vector<Message>(
                                   2, {"フォーラムが１つも登録されていません。", "TOVからの通告", Icon::Exclamation})));
    EXPECT_EQ(empty.closedAs(), ui::Closed::Cancelled);
    EXPECT_TRUE(host.opened().empty()) << "it closes before it is shown";
}

TEST_F(ChooserTest, ForumChooserGivesUpOnAnUnreadableRegistry) {
    // A folder under the registry's name makes reading fail in a way that is not the same as a
    // missing file. That error is not taken for an empty registry: a message with the path and the
    // cause is shown, and ProgramEnd leaves load().
    std::filesystem::create_directory(data("forum.dat"));
    ForumChooser chooser(app);
    EXPECT_THROW(chooser.load(host), ui::ProgramEnd);
    EXPECT_EQ(host.messages(), (std::vector<Message>{{"致命的なエラーが生じました。処理の続行を断念します。\r\n" +
                                                          data("forum.dat") + ": not a file",
                                                      "TOVからの叫び", Icon::Stop}}));
}

// FPC occurs twice in the log, the second time under another title. It is listed once, at its
// first place and with its first title.
TEST_F(ChooserTest, LogForumChooserListsTheForumsOfTheLog) {
    Lines log = Header("FPC", "パソコン通信", 1, 0, "04/14/97");
    for (const Lines& more : {Header("MAC", "Mac", 2, 1, "04/14/97"), Header("FPC", "別名", 1, 1, "04/14/97")})
        log.insert(log.end(), more.begin(), more.end());
    log.push_back("end");
    writeLines(this->log("old.log"), log);
    std::string opened;
    // Stands in for the log window. It records the path as well, because the forum has to be
    // opened from the log that was searched and not from the forum's own folder.
    app.open.logView = [&](context::App&, const std::string& id, const std::string& title, const std::string& path) {
        opened = id + "|" + title + "|" + path;
    };
    LogForumChooser chooser(app, this->log("old.log"));
    chooser.load(host);
    EXPECT_EQ(chooser.FORUMLISTSEL.items(), (Lines{"(FPC)パソコン通信", "(MAC)Mac"}));
    EXPECT_EQ(chooser.swsetfrm.caption(), "指定(&I)");
    chooser.FORUMLISTSEL.setListIndex(1);
    chooser.swsetfrm.click();
    EXPECT_EQ(opened, "MAC|Mac|" + this->log("old.log"));
    EXPECT_FALSE(chooser.isOpen());
}

// A header quoted inside the body that its header announces names no forum of the log.
TEST_F(ChooserTest, LogForumChooserListsNoForumOfAQuotedHeader) {
    // The quote is made by the same Header() as the real one, so the two look alike line for line;
    // only its place inside the body tells it apart.
    Lines body{"引用:"};
    const Lines quote = Header("FAKE", "偽物", 1, 0, "04/14/97");
    body.insert(body.end(), quote.begin(), quote.end());
    Lines log = testsupport::ServiceMessage(Header("FPC", "パソコン通信", 1, 0, "04/14/97"), body);
    log.push_back("MENU>> ");
    writeLines(this->log("old.log"), log);
    LogForumChooser chooser(app, this->log("old.log"));
    chooser.load(host);
    EXPECT_EQ(chooser.FORUMLISTSEL.items(), Lines{"(FPC)パソコン通信"});
}

TEST_F(ChooserTest, LogForumChooserWithoutHeaders) {
    writeLines(log("noise.log"), {"ATDT", "NO CARRIER"});
    LogForumChooser chooser(app, log("noise.log"));
    host.showModal(chooser);
    // Ends the test if there is no message, as the lines below take the first one by index.
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(host.messages()[0].title, "TOVからの報告");
    EXPECT_EQ(host.messages()[0].icon, Icon::Exclamation);
    // Only the start of the long text is compared. The lone \r in it is part of what is expected.
    EXPECT_TRUE(host.messages()[0].text.starts_with(
        "ログファイルにASCII netと思えるフォーラムが確認できませんでした。\r原因が"));
}

class BaseNoteChooserTest : public ChooserTest {
protected:
    // The members are built before this body runs, so the chooser exists before any file is
    // written. That works because it reads the base note list only in load(), after each test has
    // written its own.
    BaseNoteChooserTest() {
        writeRegistry();
        app.open.response = [this](context::App&, const std::string& id, const std::string&, long long number,
                                   const std::string& title) {
            responseFor = id + " " + std::to_string(number) + " " + title;
        };
    }
    BaseNoteChooser chooser{app, "FPC", "パソコン通信"};
    std::string responseFor;
};

// An entry has the number right-aligned to 4 places and the title in exactly 20 characters,
// counted as characters and not as bytes. The six characters 七番目の話題 get 14 blanks, while the long
// title loses its last two, です. The number may be quoted or bare in the file, and the state word
// "readonly" shows as 書込不可.
TEST_F(BaseNoteChooserTest, ListsTheBaseNotesAndOpensTheResponse) {
    writeLines(data("FPC.dat"), {R"("パソコン通信","basemakeok")", R"(7,"七番目の話題","readonly","QLB00007")",
                                 R"("1234","二十文字を超える長い長い長い長い長い題名です","none","QLB01234")"});
    chooser.load(host);
    EXPECT_EQ(chooser.NOTEFILE.caption(), "パソコン通信(FPC)");
    EXPECT_EQ(chooser.NOTELIST.items(), (Lines{"Note   7七番目の話題              QLB00007 書込不可",
                                               "Note1234二十文字を超える長い長い長い長い長い題名QLB01234 書込可"}));
    chooser.NOTELIST.setListIndex(1);
    chooser.SWNOTEOK.click();
    // The shortened title is for the list only; the response window must get the title as stored.
    EXPECT_EQ(responseFor, "FPC 1234 二十文字を超える長い長い長い長い長い題名です") << "the whole title";
    EXPECT_EQ(chooser.closedAs(), ui::Closed::Confirmed);
    EXPECT_FALSE(chooser.isOpen());
}

// The state word in the first record is decisive: with "readonly" the chooser refuses even though
// a base note exists. With "basemakeok" but no further record there is nothing to answer, which is
// reported as information.
TEST_F(BaseNoteChooserTest, RefusesWhatCannotBeAnswered) {
    const struct {
        Lines list;
        Message message;
    } cases[] = {
        {{R"("パソコン通信","readonly")", R"(7,"七","none","Q")"},
         {"このフォーラムはベースノート作成ができません。", "TOVの指摘", Icon::Exclamation}},
        {{R"("パソコン通信","basemakeok")"},
         {"ベースノートが１つもありませんでした。", "TOVの調査結果報告", Icon::Information}},
    };
    for (const auto& c : cases) {
        writeLines(data("FPC.dat"), c.list);
        // The host keeps its messages, so those of the row before have to go for the exact
        // comparison below.
        host.clearMessages();
        BaseNoteChooser refused(app, "FPC", "パソコン通信");
        host.showModal(refused);
        EXPECT_EQ(host.messages(), std::vector<Message>{c.message});
        EXPECT_EQ(refused.closedAs(), ui::Closed::Cancelled);
    }
}

TEST_F(BaseNoteChooserTest, TheStateWordIgnoresCase) {
    writeLines(data("FPC.dat"), {R"("パソコン通信","BaseMakeOK")", R"(7,"七","none","Q")"});
    chooser.load(host);
    EXPECT_TRUE(host.messages().empty());
    EXPECT_EQ(chooser.NOTELIST.count(), 1);
}

// The cancel button and the close box have to lead to the same result. The registry, the base note
// list and the log are written first because choosers with nothing to offer would close while
// loading.
TEST_F(ChooserTest, CancellingAnyForumWindowCancelsIt) {
    writeRegistry();
    writeLines(data("FPC.dat"), {R"("パソコン通信","basemakeok")", R"(7,"七","none","Q")"});
    Lines log = Header("FPC", "パソコン通信", 1, 0, "04/14/97");
    log.push_back("end");
    writeLines(this->log("old.log"), log);
    ForumChooser forums(app);
    LogForumChooser logForums(app, this->log("old.log"));
    BaseNoteChooser baseNotes(app, "FPC", "パソコン通信");
    BaseNoteNumberWindow number(app, "FPC");
    ForumSettingWindow logs(app);
    ForumTorokuWindow registration(app);
    const std::pair<ui::Window*, ui::Control*> windows[] = {
        {&forums, &forums.swfrmsetcan}, {&logForums, &logForums.swfrmsetcan}, {&baseNotes, &baseNotes.SWNOTECAN},
        {&number, &number.Command2},    {&logs, &logs.swfrmsettingcan},       {&registration, &registration.swcan},
    };
    for (auto [window, cancel] : windows) {
        for (bool byCloseBox : {false, true}) {
            // The same window object is loaded a second time after it was closed, so load() has to
            // open it afresh.
            window->load(host);
            ASSERT_TRUE(window->isOpen()) << window->name();
            if (byCloseBox)
                window->requestClose();
            else
                cancel->click();
            EXPECT_FALSE(window->isOpen()) << window->name();
            EXPECT_EQ(window->closedAs(), ui::Closed::Cancelled)
                << window->name() << (byCloseBox ? " by its close box" : " by 取消");
        }
    }
    EXPECT_TRUE(host.messages().empty());
}

// The windows are never loaded, so the font has to be set on construction and none of their files
// needs to exist.
TEST_F(ChooserTest, ForumWindowsShowTheirListsInTheDisplayFont) {
    ForumChooser forums(app);
    LogForumChooser logForums(app, log("none.log"));
    BaseNoteChooser baseNotes(app, "FPC", "パソコン通信");
    ForumSettingWindow logs(app);
    ForumTorokuWindow registration(app);
    for (const ui::Window* window :
         std::initializer_list<const ui::Window*>{&forums, &logForums, &baseNotes, &logs, &registration}) {
        for (const ui::Control* control : window->controls()) {
            if (control->kind() != ui::ControlKind::ListBox) continue;
            EXPECT_TRUE(control->messageFont()) << window->name() << " " << control->name();
        }
    }
}

TEST_F(BaseNoteChooserTest, AskesForASelection) {
    writeLines(data("FPC.dat"), {R"("パソコン通信","basemakeok")", R"(7,"七","none","Q")"});
    chooser.load(host);
    // With the selection cleared, the double click must not reach the response window: the user is
    // told to select something, and the window stays open for another try.
    chooser.NOTELIST.setListIndex(-1);
    chooser.NOTELIST.doubleClick();
    EXPECT_EQ(host.messages(),
              (std::vector<Message>{{"ベースノートを選択してみてください。", "TOVからの説明", Icon::Information}}));
    EXPECT_TRUE(chooser.isOpen());
    chooser.SWNOTECAN.click();
    EXPECT_EQ(chooser.closedAs(), ui::Closed::Cancelled);
    EXPECT_FALSE(chooser.isOpen());
}

// The title is looked up on each change of the text, with no button pressed. The button starts out
// disabled and is enabled once a number is typed.
TEST_F(ChooserTest, BaseNoteNumberShowsTheTitleWhileTyping) {
    writeRegistry();
    writeLines(data("FPC.dat"), {R"("パソコン通信","basemakeok")", R"(7,"七番目","none","Q")"});
    BaseNoteNumberWindow window(app, "FPC");
    window.load(host);
    EXPECT_EQ(window.lblforum.caption(), "パソコン通信(FPC)");
    EXPECT_EQ(window.lblbasename.caption(), "ﾍﾞｰｽﾉｰﾄ名　不明");
    EXPECT_FALSE(window.swok.enabled());
    window.txtbaseno.setText("7");
    EXPECT_EQ(window.lblbasename.caption(), "七番目");
    EXPECT_TRUE(window.swok.enabled());
    window.txtbaseno.setText("8");
    EXPECT_EQ(window.lblbasename.caption(), "ﾍﾞｰｽﾉｰﾄ名　不明");
    // A number without a known title is still accepted: 8 is not in the list, yet the window
    // closes as confirmed and returns 8.
    window.swok.click();
    EXPECT_EQ(window.number(), 8);
    EXPECT_EQ(window.closedAs(), ui::Closed::Confirmed);
    EXPECT_FALSE(window.isOpen());
}

// No registry is written here. The window still opens, shows the ID with an unknown title and can
// be cancelled.
TEST_F(ChooserTest, BaseNoteNumberOfAnUnknownForum) {
    BaseNoteNumberWindow window(app, "NONE");
    window.load(host);
    EXPECT_EQ(window.lblforum.caption(), "フォーラム名　不明(NONE)");
    window.Command2.click();
    EXPECT_EQ(window.closedAs(), ui::Closed::Cancelled);
}

}  // namespace
}  // namespace store
