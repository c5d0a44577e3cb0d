/*
 * Runs whole reading sequences from the choice of a forum to the last window closed, and checks
 * which windows opened in which order. A script that clicks a button opens the next window inside
 * its own call, so windows nest and control comes back to each script to close its window. The
 * sequences ask again after each round, so a script has to cancel on a later opening to end them.
 * Logs are written first and moved to where the store looks for them.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "common/Path.h"
#include "common/TextFile.h"
#include "outbox/MailWindow.h"
#include "outbox/ResponseWindow.h"
#include "reader/HistoryBaseNoteWindow.h"
#include "reader/HistoryChooser.h"
#include "reader/LogShowWindow.h"
#include "reader/LogViewBaseNoteWindow.h"
#include "reader/MessageWindow.h"
#include "reader/ReaderSandbox.h"
#include "reader/ReadingSequences.h"
#include "reader/ResponseHistoryWindow.h"
#include "reader/ResponseListWindow.h"
#include "store/ForumChooser.h"
#include "store/ForumRegistry.h"
#include "store/LogName.h"
#include "store/PastLog.h"

namespace reader {
namespace {

using testsupport::LogMessage;

class ReadingSequencesTest : public testsupport::ReaderSandbox {
protected:
    // The reply, mail and log view hooks are set to the real functions, so a click in a reader
    // window runs on into the outbox windows and their files.
    ReadingSequencesTest() {
        app.open.reply = outbox::OpenReply;
        app.open.mail = outbox::OpenMail;
        app.open.logView = ReadLog;
        // Makes FCOMM the entry at index 0 that the forum choosers' scripts select.
        store::RegisterForumFromLog(app, "FCOMM", "通信ソフト");
        std::filesystem::create_directories(data("comment"));  // made at start-up
        host.onWindow("frmlogshow", [](ui::Window& w) { static_cast<LogShowWindow&>(w).tmrstart.tick(); });
    }
    // The folder and the file both take their name from store::LogName.
    std::string latestLog() const {
        const std::string name = store::LogName(app, "FCOMM");
        return common::JoinPath(store::StoreFolderPath(app, name), name + ".log");
    }
    void writeLatestLog() {
        const std::string written = writeLog({
            {.baseNote = 1, .response = 0, .title = "モデム"},
            {.baseNote = 1, .response = 1, .author = "QLB00003", .handle = "はなこ", .body = {"こんにちは"}},
        });
        // The rename does not create folders, so the store folder must exist first. The log is
        // moved, not copied, and is gone from the log folder afterwards.
        std::filesystem::create_directories(std::filesystem::path(latestLog()).parent_path());
        std::filesystem::rename(written, latestLog());
    }
    // FRMSET chooses the forum the first time and is cancelled the next.
    void chooseForumOnce() {
        host.onWindow("FRMSET", [this](ui::Window& w) {
            auto& chooser = static_cast<store::ForumChooser&>(w);
            // The sequence comes back to the forum chooser after each forum, and the cancel on the
            // second opening is what ends it.
            if (chosen++ > 0) return chooser.cancel();
            chooser.FORUMLISTSEL.setListIndex(0);
            chooser.swsetfrm.click();
        });
    }
    // Counts the openings of FRMSET, so 2 means that the sequence asked again.
    int chosen = 0;
};

// The whole path in one go: forum, base note, response, message, reply. Each script clicks
// forward, and the lines after that click run only when the inner windows have closed.
TEST_F(ReadingSequencesTest, ChooseAForumABaseNoteAResponseAndReply) {
    writeLatestLog();
    chooseForumOnce();
    host.onWindow("hypernotes", [](ui::Window& w) {
        auto& notes = static_cast<LogViewBaseNoteWindow&>(w);
        notes.SWNOTEOK.click();
        notes.SWNOTECAN.click();
    });
    host.onWindow("titlesel", [](ui::Window& w) {
        auto& responses = static_cast<ResponseListWindow&>(w);
        responses.grdtitle.setSelectedRow(0);
        responses.SWOK.click();
        responses.SWCAN.click();
    });
    host.onWindow("cmntshow", [](ui::Window& w) {
        auto& message = static_cast<MessageWindow&>(w);
        EXPECT_EQ(message.cmntTxt.text(), "\r\nこんにちは");
        message.swresmake.click();
        message.swend.click();
    });
    host.onWindow("resmake", [](ui::Window& w) {
        auto& res = static_cast<outbox::ResponseWindow&>(w);
        EXPECT_EQ(res.resforum.caption(), "通信ソフト(FCOMM)");
        EXPECT_EQ(res.restitle.caption(), "Notes 1 モデム QLB00001(山田)  1件");
        EXPECT_EQ(res.resttl.caption(), "QLB00003(はなこ) 04/10/97 62bytes");
        res.restxt1.setText("お返事です");
        res.swresok.click();
    });
    ReadLatestLogs(app);
    EXPECT_EQ(host.opened(), (std::vector<std::string>{"FRMSET", "frmlogshow", "hypernotes", "titlesel", "cmntshow",
                                                       "resmake", "FRMSET"}));
    EXPECT_EQ(common::ReadLines(data("upload.txt")), (std::vector<std::string>{"FCOMM,R,1,res1.txt"}));
    const std::vector<std::string> body = common::ReadLines(data("comment/res1.txt"));
    ASSERT_FALSE(body.empty());
    // Looks for the typed line anywhere in the file, so other lines around it do not matter.
    EXPECT_NE(std::find(body.begin(), body.end(), "お返事です"), body.end());
    EXPECT_TRUE(temporaryFiles().empty()) << "the view's files go when the reading ends";
}

// The forum is registered but has no log. The sequence reports this and returns to the chooser
// instead of ending.
TEST_F(ReadingSequencesTest, AForumWithoutALogSaysSoAndAsksAgain) {
    chooseForumOnce();
    ReadLatestLogs(app);
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(host.messages()[0],
              (ui::Message{"このフォーラムはログがありません。", "TOVからの問題提起", ui::Icon::Information}));
    EXPECT_EQ(chosen, 2);
}

TEST_F(ReadingSequencesTest, OldLogsComeFromTheForumHistory) {
    writeLatestLog();
    chooseForumOnce();
    std::string asked;
    // The hook records the forum it is asked about and returns the path of the log to read, so no
    // month chooser opens. The progress window and the base note list that follow show that the
    // path was used.
    app.open.forumHistory = [&](context::App&, const std::string& id, const std::string&) {
        asked = id;
        return latestLog();
    };
    host.onWindow("hypernotes", [](ui::Window& w) { w.cancel(); });
    ReadForumHistory(app);
    EXPECT_EQ(asked, "FCOMM");
    EXPECT_EQ(host.opened(), (std::vector<std::string>{"FRMSET", "frmlogshow", "hypernotes", "FRMSET"}));
}

// Two parts on one store folder, which holds the latest capture and a past log of base note 1. The
// first part cancels the base note history and is back at the forum chooser; the second calls the
// month chooser directly.
TEST_F(ReadingSequencesTest, PastLogsOpenTheBaseNoteHistoryAndOldLogsTheForumHistory) {
    writeLatestLog();
    const std::string name = store::LogName(app, "FCOMM");
    common::WriteLines(store::BaseNoteListPath(app, name),
                       {R"("通信ソフト","basemakeok")", R"("1","モデム","none","QLB00001")"});
    const std::string written = writeLog({{.baseNote = 1, .response = 1}});
    // A past log is found by its name: "%", the code of the base note, then year and month, here
    // 9704 for April 1997.
    std::filesystem::rename(
        written, common::JoinPath(store::StoreFolderPath(app, name), "%" + store::BaseNoteLogCode(1) + "9704.log"));
    chooseForumOnce();
    host.onWindow("basesel", [](ui::Window& w) { w.cancel(); });
    ReadPastLogs(app);
    EXPECT_EQ(host.opened(), (std::vector<std::string>{"FRMSET", "basesel", "FRMSET"}));

    host.onWindow("frmhistory", [](ui::Window& w) {
        auto& months = static_cast<HistoryChooser&>(w);
        ASSERT_EQ(months.list.count(), 1);  // only the latest capture: no 0.8x logs
        months.list.setListIndex(0);
        months.swset.click();
    });
    EXPECT_EQ(ChooseForumHistory(app, "FCOMM", "通信ソフト"), latestLog());
}

// The forum comes from the user's choice in FRMSET2, not from the file. The log is read once,
// without asking again, and its single response without a base note still gives one entry in the
// list.
TEST_F(ReadingSequencesTest, ALogFileChosenByHandOpensItsForum) {
    const std::string log = writeLog({{.baseNote = 2, .response = 1}}, "ANY.TXT");
    host.onWindow("FRMSET2", [](ui::Window& w) {
        auto& chooser = static_cast<store::LogForumChooser&>(w);
        chooser.FORUMLISTSEL.setListIndex(0);
        chooser.swsetfrm.click();
    });
    host.onWindow("hypernotes", [](ui::Window& w) {
        EXPECT_EQ(static_cast<LogViewBaseNoteWindow&>(w).NOTELIST.count(), 1);
        w.cancel();
    });
    ReadLogFile(app, log);
    EXPECT_EQ(host.opened(), (std::vector<std::string>{"FRMSET2", "frmlogshow", "hypernotes"}));
}

TEST_F(ReadingSequencesTest, BaseNoteHistoryMovesMonthByMonthAcrossTheYearEnd) {
    const std::string name = store::LogName(app, "FCOMM");
    const std::string folder = store::StoreFolderPath(app, name);
    std::filesystem::create_directories(folder);
    common::WriteLines(store::BaseNoteListPath(app, name),
                       {R"("通信ソフト","basemakeok")", R"("1","モデム","none","QLB00001")"});
    // Writes a log of base note 1 for one month and moves it under its past-log name. The two
    // months differ only in the handle, so the handle in the grid tells which month is shown.
    const auto pastLog = [&](const std::string& month, const std::string& handle) {
        const std::string written = writeLog({{.baseNote = 1, .response = 1, .handle = handle, .body = {"やあ"}}});
        std::filesystem::rename(written, common::JoinPath(folder, "%" + store::BaseNoteLogCode(1) + month + ".log"));
    };
    pastLog("9612", "はなこ");
    pastLog("9701", "たろう");
    const struct {
        const char* name;
        int chosenMonth;  // the loghistory entry: 0 for 96/12, 1 for 97/01
        bool forward;
        std::string handleBefore, handleAfter;
    } kCases[] = {
        {"December's 翌月 opens January of the next year", 0, true, "はなこ", "たろう"},
        {"January's 前月 opens December of the year before", 1, false, "たろう", "はなこ"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // Each script keeps its own count of openings: it chooses on the first and cancels on the
        // second. Registering new scripts for each case starts the counts at 0 again.
        host.onWindow("basesel", [n = 0](ui::Window& w) mutable {
            if (n++ > 0) return w.cancel();
            static_cast<HistoryBaseNoteWindow&>(w).SWNOTEOK.click();
        });
        host.onWindow("loghistory", [&c, n = 0](ui::Window& w) mutable {
            if (n++ > 0) return w.cancel();
            auto& months = static_cast<HistoryChooser&>(w);
            months.list.setListIndex(c.chosenMonth);
            months.swset.click();
        });
        host.onWindow("responsesel", [&c](ui::Window& w) {
            auto& responses = static_cast<ResponseHistoryWindow&>(w);
            EXPECT_EQ(responses.caption(), "レスポンスの選択（履歴照会）");
            EXPECT_EQ(responses.grdtitle.cell(0, 2), c.handleBefore);
            // With only two months there is one way to go. From 96/12 only next is enabled; after
            // the move to 97/01 only back is, and the second case runs the other way.
            EXPECT_EQ(responses.swnextnote.enabled(), c.forward);
            EXPECT_EQ(responses.swbacknote.enabled(), !c.forward);
            (c.forward ? responses.swnextnote : responses.swbacknote).click();
            // The move reloads the same window: the grid changes although responsesel is not
            // opened again, and only a second progress window appears in the trace.
            EXPECT_EQ(responses.grdtitle.cell(0, 2), c.handleAfter);
            EXPECT_EQ(responses.swnextnote.enabled(), !c.forward);
            EXPECT_EQ(responses.swbacknote.enabled(), c.forward);
            responses.SWCAN.click();
        });
        ReadBaseNoteHistory(app, "FCOMM", "通信ソフト");
        EXPECT_TRUE(temporaryFiles().empty()) << "the rebuilt view's files go when the reading ends";
    }
    // Each case gives seven openings: choosing the note and month, building the view, the
    // responses, building the other month, then the month and base note choosers again, which are
    // cancelled.
    EXPECT_EQ(host.opened(),
              (std::vector<std::string>{"basesel", "loghistory", "frmlogshow", "responsesel", "frmlogshow",
                                        "loghistory", "basesel", "basesel", "loghistory", "frmlogshow", "responsesel",
                                        "frmlogshow", "loghistory", "basesel"}));
}

}  // namespace
}  // namespace reader
