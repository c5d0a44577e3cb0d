// The history and arrival windows: base notes with history, month-by-month
// navigation, the new arrivals and the continuous display.
#include <gtest/gtest.h>

#include "common/Record.h"
#include "common/TextFile.h"
#include "reader/ContinuousLogWindow.h"
#include "reader/HistoryBaseNoteWindow.h"
#include "reader/NewArrivalsWindow.h"
#include "reader/PastLogMonths.h"
#include "settings/Settings.h"
#include "store/StoreSandbox.h"

namespace reader {
namespace {

using Lines = std::vector<std::string>;
using ui::Icon;
using ui::Message;
using Messages = std::vector<Message>;

class HistoryWindowsTest : public testsupport::StoreSandbox {
protected:
    // Writes newrept.dat with one record per arrival, its key first and then the path of its log.
    // The local vector hides the sandbox's lines function of the same name, which arrivalKeys uses
    // to read the file back.
    void arrivals(const std::vector<std::pair<std::string, std::string>>& records) const {
        Lines lines;
        for (const auto& [key, path] : records) lines.push_back(common::FormatRecord({key, path}));
        writeLines(data("newrept.dat"), lines);
    }
    Lines arrivalKeys() const {
        Lines keys;
        for (const std::string& line : lines(data("newrept.dat"))) keys.push_back(common::SplitRecord(line)[0]);
        return keys;
    }
};

// In these names the percent sign is followed by three digits of base note number, two of year and
// two of month: "%0059612.log" is note 5, December 1996. The year has no century, so 0001 must
// follow 9912 although it sorts before it as text.
TEST_F(HistoryWindowsTest, MonthNavigationAcrossYearEnds) {
    const struct {
        const char* name;
        Lines files;
        std::string current;
        bool earlier, later;
        std::string previous, next;  // the file reached, "" when the button does nothing
    } kCases[] = {
        {"January goes to December before",
         {"%0059612.log", "%0059701.log"},
         "%0059701.log",
         true,
         false,
         "%0059612.log",
         ""},
        {"December goes to January after",
         {"%0059612.log", "%0059701.log"},
         "%0059612.log",
         false,
         true,
         "",
         "%0059701.log"},
        {"missing months are skipped",
         {"%0059609.log", "%0059703.log", "%0059708.log"},
         "%0059703.log",
         true,
         true,
         "%0059609.log",
         "%0059708.log"},
        {"December 1999 goes to January 2000",
         {"%0059912.log", "%0050001.log"},
         "%0059912.log",
         false,
         true,
         "",
         "%0050001.log"},
        {"the only file", {"%0059704.log"}, "%0059704.log", false, false, "", ""},
        {"a damaged month is never reached",
         {"%0059700.log", "%0059713.log", "%0059704.log"},
         "%0059704.log",
         false,
         false,
         "",
         ""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        for (const std::string& name : c.files) {
            writeLines(data("FPC/" + name), {""});
        }
        const std::vector<PastLogMonth> logs = BaseNotePastLogs(app, "FPC", 5);
        // Files with an impossible month, 00 or 13, are still in the list; it is the navigation
        // that passes over them.
        EXPECT_EQ(logs.size(), c.files.size());
        MonthNavigation back(logs, data("FPC/" + c.current));
        EXPECT_EQ(back.hasEarlier(), c.earlier);
        EXPECT_EQ(back.hasLater(), c.later);
        EXPECT_EQ(back.previous(), !c.previous.empty());
        EXPECT_EQ(back.currentPath(), data("FPC/" + (c.previous.empty() ? c.current : c.previous)));
        // A second navigation starts from the same file because previous moves the position of the
        // first. When a step is impossible it returns false and the current path stays, so the
        // expected path falls back to the starting file.
        MonthNavigation forward(logs, data("FPC/" + c.current));
        EXPECT_EQ(forward.next(), !c.next.empty());
        EXPECT_EQ(forward.currentPath(), data("FPC/" + (c.next.empty() ? c.current : c.next)));
        // The cases share one folder, so each removes its files; a leftover month would otherwise
        // give the next case an extra neighbour.
        for (const std::string& name : c.files) common::RemoveFile(data("FPC/" + name));
    }
}

TEST_F(HistoryWindowsTest, BaseNotesWithHistoryShowTheirOwnCreators) {
    // The first record describes the forum and the rest are base notes: number, title, attribute
    // and creator. Note 6 is left out because it has no log, and note 0 although it has one.
    writeLines(data("FPC.dat"), {R"("パソコン通信","basemakeok")", R"("5","モデムの話","none","QLB00001")",
                                 R"("6","履歴なし","none","QLB00002")", R"("0","番号なし","none","QLB00003")",
                                 R"("12","読むだけ","readonly","QLB00004")"});
    writeLines(data("FPC/%0059704.log"), {""});
    writeLines(data("FPC/%0129703.log"), {""});
    writeLines(data("FPC/%0009704.log"), {""});
    HistoryBaseNoteWindow w(app, "FPC", "パソコン通信");
    w.load(host);
    EXPECT_EQ(w.NOTEFILE.caption(), "パソコン通信(FPC)");
    // Note 12 is the fourth note record but the second row, so its creator has to come from its
    // own record and not from its position in the list. The attribute "readonly" turns the last
    // column into 書込不可. The numbers are padded on the left so that 5 and 12 end in the same
    // column.
    EXPECT_EQ(w.NOTELIST.items(), (Lines{"Note   5モデムの話               QLB00001 書込可",
                                         "Note  12読むだけ                QLB00004 書込不可"}));
    EXPECT_EQ(w.NOTELIST.listIndex(), 0);
    w.NOTELIST.setListIndex(1);
    w.NOTELIST.doubleClick();
    // The result is the number of the base note, 12, and not the list index, 1.
    EXPECT_EQ(w.chosenBaseNote(), 12);
    EXPECT_EQ(w.closedAs(), ui::Closed::Confirmed);
    EXPECT_FALSE(w.isOpen());
}

TEST_F(HistoryWindowsTest, NoBaseNoteWithHistory) {
    writeLines(data("FPC.dat"), {R"("パソコン通信","basemakeok")", R"("5","モデムの話","none","QLB00001")"});
    HistoryBaseNoteWindow w(app, "FPC", "パソコン通信");
    w.load(host);
    EXPECT_EQ(host.messages(),
              (Messages{{"ベースノートが１つもありませんでした。", "TOVの調査結果報告", Icon::Information}}));
    // The window closes itself during load, so a caller must be ready for it to be shut, with a
    // cancelled result, as soon as load returns.
    EXPECT_FALSE(w.isOpen());
    EXPECT_EQ(w.closedAs(), ui::Closed::Cancelled);
}

TEST_F(HistoryWindowsTest, NewArrivalsAreListedWithTheirForumTitles) {
    // Forum titles come from forum.dat. The keys mail and sysinfo have no record there and get
    // fixed descriptions instead.
    writeLines(data("forum.dat"), {R"("FPC","パソコン通信","1","none","none")"});
    arrivals(
        {{"FPC", data("FPC/FPC.log")}, {"mail", data("mail/ascmail.log")}, {"sysinfo", data("sysinfo/ascinfo.log")}});
    NewArrivalsWindow w(app);
    w.load(host);
    EXPECT_EQ(w.lstnewrept.items(),
              (Lines{"(FPC)パソコン通信", "(mail)今回受信した電子メール", "(sysinfo)今回受信したインフォメーション"}));
    EXPECT_EQ(w.lstnewrept.listIndex(), 0);
}

TEST_F(HistoryWindowsTest, AnArrivalOpensOnce) {
    writeLines(data("forum.dat"), {R"("FPC","パソコン通信","1","none","none")"});
    // FPC.log is written and gone.log is not, so the second case meets a record whose file does
    // not exist. The sysinfo log needs a bulletin in it for its list window to have something to
    // show.
    writeLines(data("FPC/FPC.log"), {"log"});
    writeLines(data("sysinfo/ascinfo.log"), {"Title:お知らせ", "Bytes: 1 Date: 04/15/97", "本文", "", "MENU>> "});
    const Message gone{"該当フォーラムデータが見つけられません。", "TOVからの疑惑", Icon::Information};
    const struct {
        const char* key;
        std::string path;
        Lines windows;  // opened besides frmnewrept
        Lines views;    // log views opened: forum ID, title, path
        Messages messages;
    } kCases[] = {
        {"FPC", data("FPC/FPC.log"), {}, {"FPC", "パソコン通信", data("FPC/FPC.log")}, {}},
        {"FPC", data("FPC/gone.log"), {}, {}, {gone}},
        {"sysinfo", data("sysinfo/ascinfo.log"), {"syssel"}, {}, {}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.path);
        host.clearMessages();
        // The FGAME record comes first and is left unread in each case. Finding it alone at the
        // end shows that the chosen record was removed and its neighbour kept, even when the
        // chosen log was missing.
        arrivals({{"FGAME", data("FGAME/FGAME.log")}, {c.key, c.path}});
        Lines views, windows;
        // The hooks are set again on each pass because they capture this pass's local variables by
        // reference. This one records the request in place of opening a log view.
        app.open.logView = [&](context::App&, const std::string& id, const std::string& title,
                               const std::string& path) {
            views = {id, title, path};
        };
        int shown = 0;
        host.onWindow("frmnewrept", [&](ui::Window& window) {
            auto& w = dynamic_cast<NewArrivalsWindow&>(window);
            // The arrivals window is shown a second time after an arrival is read. The first
            // showing picks row 1, the case's own record; the second checks the shortened list and
            // cancels, which ends the loop.
            if (++shown == 1) {
                ASSERT_EQ(w.lstnewrept.count(), 2);
                w.lstnewrept.setListIndex(1);
                w.swnewreptsel.click();
            } else {
                EXPECT_EQ(w.lstnewrept.count(), 1) << "the arrival read is gone";
                w.swnewreptcan.click();
            }
        });
        host.onWindow("syssel", [&](ui::Window& window) {
            windows.push_back(window.name());
            // Closing the bulletin list lets ShowNewArrivals go on to its second showing.
            window.find("swsyscan")->click();
        });
        ShowNewArrivals(app);
        EXPECT_EQ(shown, 2);
        EXPECT_EQ(views, c.views);
        EXPECT_EQ(windows, c.windows);
        EXPECT_EQ(host.messages(), c.messages);
        EXPECT_EQ(arrivalKeys(), (Lines{"FGAME"}));
    }
}

TEST_F(HistoryWindowsTest, ReadingNewArrivalsWithoutAny) {
    const Message missing{"最新のｱｸｾｽ情報ﾌｧｲﾙが存在しませんでした。", "TOVからの問題提議", Icon::Exclamation};
    const Message none{"最新のｱｸｾｽ結果が存在しませんでした。", "TOVからの問題提議", Icon::Exclamation};
    ReadNewArrivals(app);
    EXPECT_EQ(host.messages(), Messages{missing});
    host.clearMessages();
    // An empty file is not the same as no file: with no newrept.dat the message speaks of the
    // missing file, with an empty one of missing results.
    writeLines(data("newrept.dat"), Lines{});
    ReadNewArrivals(app);
    EXPECT_EQ(host.messages(), Messages{none});
    host.clearMessages();
    ShowNewArrivals(app);
    EXPECT_EQ(host.messages(), Messages{none}) << "the window says so itself and closes";
}

TEST_F(HistoryWindowsTest, ContinuousDisplayStopsPastTheLimit) {
    writeLines(log("0415.log"), {"一行目", "二行目", "三行目"});
    const struct {
        long long limit;
        // The limit counts characters including each line's \r\n, and the line that passes it is
        // kept whole. Each line adds 3 + 2 = 5: with limit 4 the first line already passes it,
        // with limit 6 the total goes from 5 to 10 at the second, and with 100 all three fit.
        std::string text;
    } kCases[] = {{100, "一行目\r\n二行目\r\n三行目"}, {6, "一行目\r\n二行目"}, {4, "一行目"}};
    for (const auto& c : kCases) {
        app.settings.logmaxline = c.limit;
        ContinuousLogWindow w(app, log("0415.log"));
        w.load(host);
        EXPECT_EQ(w.titlelabel.caption(), log("0415.log"));
        EXPECT_EQ(w.cmntTxt2.text(), c.text) << c.limit;
        // A result of 0 means the key was swallowed, so the text cannot be changed by typing.
        EXPECT_EQ(w.cmntTxt2.keyPress('a'), 0);
        w.swend.click();
        EXPECT_FALSE(w.isOpen());
    }
}

}  // namespace
}  // namespace reader
