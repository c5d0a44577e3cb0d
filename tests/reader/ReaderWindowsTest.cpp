/*
 * Tests the windows for reading one log view: the base note list, the response grid and the
 * message window. A view is built from a written capture, and a Reading on it is handed to the
 * windows, which share its current response and speaker filter. Scripts registered on the host by
 * window name act as the user while a modal window is open, so they must be registered before the
 * window is shown.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "common/Path.h"
#include "common/TextFile.h"
#include "reader/LogShowWindow.h"
#include "reader/LogViewBaseNoteWindow.h"
#include "reader/MessageWindow.h"
#include "reader/ReaderSandbox.h"
#include "reader/ResponseListWindow.h"
#include "support/System.h"

namespace reader {
namespace {

using testsupport::LogMessage;

// The capture covers three shapes of base note: note 1 with three responses, note 2 with none, and
// note 4, of which only a response was captured. Note 3 is absent.
class ReaderWindowsTest : public testsupport::ReaderSandbox {
protected:
    ReaderWindowsTest() {
        // Building the view goes through this progress window, and the tick sets its work going.
        // The script therefore has to be in place before BuildLogView is called.
        host.onWindow("frmlogshow", [](ui::Window& w) { static_cast<LogShowWindow&>(w).tmrstart.tick(); });
        // This id wrote responses 1 and 3 of note 1, so the tests have both own messages and
        // another member's to work with.
        app.settings.userid = "QLB00002";
        view = BuildLogView(app, "FCOMM", "通信ソフト",
                            writeLog({
                                {.baseNote = 1, .response = 0, .title = "モデム", .body = {"質問"}},
                                {.baseNote = 1, .response = 1, .author = "QLB00002", .handle = "たろう"},
                                {.baseNote = 1, .response = 2, .author = "QLB00003", .handle = "はなこ"},
                                {.baseNote = 1, .response = 3, .author = "QLB00002", .handle = "たろう"},
                                {.baseNote = 2, .response = 0, .title = "空"},
                                {.baseNote = 4, .response = 1, .title = "Re:四", .body = {"四"}},
                            }));
        reading.emplace(*view);
    }
    // Opens cmntshow on the response and runs `script` in it.
    void inMessage(std::size_t response, const std::function<void(MessageWindow&)>& script) {
        // The index starts at 0 and leaves the base note out: 0 is response 1 by QLB00002 and 1 is
        // response 2 by QLB00003.
        reading->response = response;
        host.onWindow("cmntshow", [&](ui::Window& w) { script(static_cast<MessageWindow&>(w)); });
        MessageWindow window(app, *reading, MessageWindow::Kind::Show);
        host.showModal(window);
    }

    // Declared before reading, so it is destroyed after the Reading that was made from it.
    std::unique_ptr<LogView> view;
    std::optional<Reading> reading;
};

// The count leaves the base note out, so note 1 with three responses shows 3件 and note 2 shows 0件.
// Note 4 has no base note in the capture, and its line takes title and author from the response.
TEST_F(ReaderWindowsTest, BaseNoteListShowsOneLineEach) {
    LogViewBaseNoteWindow window(app, *reading);
    EXPECT_EQ(window.NOTEFILE.caption(), "通信ソフト(FCOMM)");
    EXPECT_EQ(window.NOTELIST.items(), (std::vector<std::string>{
                                           "Note   1モデム                 QLB00001(山田)    3件",
                                           "Note   2空                   QLB00001(山田)    0件",
                                           "Note   4Re:四                QLB00001(山田)    1件",
                                       }));
}

TEST_F(ReaderWindowsTest, AnEmptyViewSaysSo) {
    LogView empty(app, "FCOMM", "通信ソフト", "");
    Reading none(empty);
    host.onWindow("hypernotes", [](ui::Window& w) { w.cancel(); });
    LogViewBaseNoteWindow window(app, none);
    host.showModal(window);
    // An assertion that stops the test, since messages()[0] would read past the end if no message
    // had come.
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(host.messages()[0],
              (ui::Message{"ベースノートが１つもありませんでした。", "TOVの調査結果報告", ui::Icon::Information}));
    EXPECT_EQ(window.closedAs(), ui::Closed::Cancelled);
}

// One script walks through all three base notes in a single opening of the window: the filter on
// note 1, the empty note 2, then note 4.
TEST_F(ReaderWindowsTest, ResponseGridWithTheSpeakerFilterAndTheBaseNoteMoves) {
    host.onWindow("titlesel", [](ui::Window& w) {
        auto& t = static_cast<ResponseListWindow&>(w);
        EXPECT_EQ(t.bsntnm.caption(), "Notes 1 モデム QLB00001(山田) 3件");
        EXPECT_EQ(t.baseTxt.text(), "\r\n質問");
        ASSERT_EQ(t.grdtitle.rowCount(), 3);
        EXPECT_EQ(t.grdtitle.row(0), (std::vector<std::string>{" 1 ", "QLB00002", "たろう", "04/10/97", "本文"}));
        EXPECT_EQ(t.grdtitle.selectedRow(), 0);
        EXPECT_FALSE(t.swbacknote.enabled());
        // The filter takes the speaker of the selected row. Row 0 is QLB00002, who wrote two of
        // the three responses, so two rows stay; the second click brings back all three.
        t.SWNAMESEL.click();
        EXPECT_EQ(t.selectidcap.caption(), "QLB00002限定");
        EXPECT_EQ(t.grdtitle.rowCount(), 2);
        t.SWNAMESEL.click();
        EXPECT_EQ(t.selectidcap.caption(), "");
        EXPECT_EQ(t.grdtitle.rowCount(), 3);
        // Note 2 has no responses, so there is nothing to open or filter by and both buttons go
        // off.
        t.swnextnote.click();
        EXPECT_EQ(t.grdtitle.rowCount(), 0);
        EXPECT_FALSE(t.SWOK.enabled());
        EXPECT_FALSE(t.SWNAMESEL.enabled());
        t.swnextnote.click();
        EXPECT_EQ(t.bsntnm.caption(), "Notes 4 Re:四 QLB00001(山田) 1件") << "taken from its first response";
        EXPECT_EQ(t.baseTxt.text(), "");
        EXPECT_FALSE(t.swnextnote.enabled());
        // Without a selected row SWOK only raises a message. The window stays open, and SWCAN has
        // to close it.
        t.grdtitle.setSelectedRow(-1);
        t.SWOK.click();
        t.SWCAN.click();
    });
    ResponseListWindow window(app, *reading);
    host.showModal(window);
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(host.messages()[0], (ui::Message{"何かレスポンスを選択してください。", "TOVからの通告", ui::Icon::None}));
}

// Positions count in the unfiltered list. With the filter on QLB00002, next from 0 skips response
// 2 at position 1 and lands on 2, and previous from 2 goes back to 0. The last case shows that
// next on the final response stays where it is.
TEST_F(ReaderWindowsTest, PreviousAndNextFollowTheFilter) {
    const struct {
        std::string filter;
        std::size_t from;
        const char* button;
        std::size_t to;
    } cases[] = {
        {"", 0, "swaftercmnt", 1},         {"", 1, "swaftercmnt", 2},       {"", 2, "swprecmnt", 1},
        {"QLB00002", 0, "swaftercmnt", 2}, {"QLB00002", 2, "swprecmnt", 0}, {"", 2, "swaftercmnt", 2},
    };
    for (const auto& c : cases) {
        reading->filter = c.filter;
        inMessage(c.from, [&](MessageWindow& m) {
            static_cast<ui::Button*>(m.find(c.button))->click();
            m.close();
        });
        // The window writes its position back to the shared Reading, so the move can be read after
        // the window has closed.
        EXPECT_EQ(reading->response, c.to) << c.filter << " " << c.from << " " << c.button;
    }
    reading->filter.clear();
    inMessage(0, [](MessageWindow& m) {
        EXPECT_FALSE(m.swprecmnt.enabled());
        EXPECT_TRUE(m.swaftercmnt.enabled());
        m.close();
    });
}

// Lower-case n and p step between responses, while N goes to the next base note. Note 2 has no
// responses and is passed over, so N leads from note 1 to note 4.
TEST_F(ReaderWindowsTest, KeysMoveThroughTheMessages) {
    inMessage(0, [](MessageWindow& m) {
        m.cmntTxt.keyPress('n');
        EXPECT_EQ(m.lbltitl.caption(), "QLB00003(はなこ) 04/10/97 62bytes");
        m.cmntTxt.keyPress('p');
        EXPECT_EQ(m.lbltitl.caption(), "QLB00002(たろう) 04/10/97 62bytes");
        m.cmntTxt.keyPress('N');
        EXPECT_EQ(m.titlelabel.caption(), "Notes 4 Re:四 QLB00001(山田)  1件");
        EXPECT_EQ(m.cmntTxt.text(), "\r\n四");
        EXPECT_EQ(m.cmntTxt.keyPress('x'), 0) << "typing is ignored";
        m.close();
    });
}

// The button is enabled when the message's author is the user's own id. Each click flips the mark,
// and the caption names what the next click will do.
TEST_F(ReaderWindowsTest, TheDeletionMarkIsForOwnMessages) {
    inMessage(0, [](MessageWindow& m) {
        EXPECT_TRUE(m.swdelt.enabled());
        m.swdelt.click();
        EXPECT_EQ(m.swdelt.caption(), "復活(&D)");
        EXPECT_TRUE(m.deletionMarked());
        m.swdelt.click();
        EXPECT_EQ(m.swdelt.caption(), "削除(&D)");
        // Sets the mark a second time, so that the move to the next response has something to
        // clear.
        m.swdelt.click();
        m.swaftercmnt.click();
        EXPECT_FALSE(m.deletionMarked()) << "showing a message clears it";
        EXPECT_FALSE(m.swdelt.enabled()) << "another member's message";
        m.close();
    });
}

// The window reaches the reply, mail and profile windows through the hooks in app.open. Here the
// hooks only record their arguments, so no further window opens and the message window stays up
// until swend.
TEST_F(ReaderWindowsTest, ResponseMailAndProfileButtonsOpenTheirWindows) {
    settings::NoteReply replied;
    std::vector<std::string> mailed;
    app.open.reply = [&](settings::App&, const settings::NoteReply& r) { replied = r; };
    app.open.mail = [&](settings::App&, const std::string& id, const std::string& handle, const std::string& title) {
        mailed = {id, handle, title};
    };
    std::vector<std::string> profiled;
    app.open.profile = [&](settings::App&, const std::string& id, const std::string& handle) {
        profiled = {id, handle};
    };
    inMessage(1, [](MessageWindow& m) {
        m.swresmake.click();
        m.swmailmake.click();
        m.swprofile.click();
        m.swend.click();
    });
    EXPECT_EQ(profiled, (std::vector<std::string>{"QLB00003", "はなこ"}));
    EXPECT_EQ(replied.forumId, "FCOMM");
    EXPECT_EQ(replied.baseNote, 1);
    EXPECT_EQ(replied.baseTitle, "モデム");
    EXPECT_EQ(
        (std::vector<std::string>{replied.forumCaption, replied.baseHeading, replied.noteHeading, replied.handle}),
        (std::vector<std::string>{"通信ソフト(FCOMM)", "Notes 1 モデム QLB00001(山田)  3件",
                                  "QLB00003(はなこ) 04/10/97 62bytes", "はなこ"}));
    // The subject is built from the base note's title, モデム, and not from the response's own title,
    // which is the default 題名.
    EXPECT_EQ(mailed, (std::vector<std::string>{"QLB00003", "はなこ", "Re:モデム"}));
}

// Works on the plain sandbox, because the test needs its own log and its own length limit rather
// than the ready-made view.
class LongMessageTest : public testsupport::ReaderSandbox {};

TEST_F(LongMessageTest, ShowsItsFirstPartAndHandsTheWholeToTheEditor) {
    if (!testsupport::CanRunShellScripts()) GTEST_SKIP() << testsupport::kNoShell;
    // With the limit at 20 the two lines of ten characters are shown and 終わり is left out.
    app.settings.logmaxline = 20;
    const std::string marker = common::JoinPath(root(), "edited");
    const std::string editor = common::JoinPath(root(), "editor.sh");
    // The editor is a script that copies the file it is given to the marker, so the test can read
    // what was handed over. It needs the execute permission set below.
    writeFile(editor, "#!/bin/sh\ncp \"$1\" " + marker + "\n");
    std::filesystem::permissions(editor, std::filesystem::perms::owner_all);
    app.settings.editor = editor;
    host.onWindow("frmlogshow", [](ui::Window& w) { static_cast<LogShowWindow&>(w).tmrstart.tick(); });
    auto view = BuildLogView(
        app, "FCOMM", "通信ソフト",
        writeLog({{.baseNote = 1, .response = 1, .body = {"一二三四五六七八九十", "一二三四五六七八九十", "終わり"}}}));
    ASSERT_TRUE(view);
    Reading reading(*view);
    host.onWindow("cmntshow", [](ui::Window& w) {
        EXPECT_EQ(static_cast<MessageWindow&>(w).cmntTxt.text(), "\r\n一二三四五六七八九十\r\n一二三四五六七八九十");
        w.close();
    });
    MessageWindow window(app, reading, MessageWindow::Kind::Show);
    host.showModal(window);
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(host.messages()[0], (ui::Message{"文字数が多過ぎて、このコメントは途中までしか表示できません。",
                                               "TOVからの通告", ui::Icon::Exclamation}));
    // The editor may still be running when the window has closed, so the test waits for the
    // marker, at most 200 times 10 ms, or two seconds.
    for (int i = 0; i < 200 && !common::FileExists(marker); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The editor gets the third line as well. The empty first line matches the line break that
    // opens the text in the window.
    EXPECT_EQ(common::ReadLines(marker),
              (std::vector<std::string>{"", "一二三四五六七八九十", "一二三四五六七八九十", "終わり"}));
}

}  // namespace
}  // namespace reader
