/*
 * Drives the conversion of old monthly logs from the window that offers it down to the files it
 * leaves in the store. The fixture writes a forum list and old logs, then opens the window modally
 * on the scripted host. Handlers registered on the host stand in for the user, so they have to be
 * in place before open(). The outcome is read from the host's messages, the captions collected in
 * converted, and the store files.
 */
#include "store/OldVersionWindow.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/TextFile.h"
#include "store/ForumUpdateWindow.h"
#include "store/StoreSandbox.h"

namespace store {
namespace {

using testsupport::Header;
using ui::Icon;
using ui::Message;
using Lines = std::vector<std::string>;

// A program folder of the 0.8x release: registered forums whose store folders keep monthly logs.
class OldVersionWindowTest : public testsupport::StoreSandbox {
protected:
    OldVersionWindowTest() {
        // Each progress window shown during a conversion has its file caption recorded, then its
        // timer ticked by hand, since no real clock runs it here.
        host.onWindow("frmupdate", [this](ui::Window& w) {
            auto& progress = static_cast<ForumUpdateWindow&>(w);
            converted.push_back(progress.lblfilename.caption());
            progress.tmrstart.tick();
        });
    }
    void writeForums() {
        writeLines(data("forum.dat"),
                   {R"("FPC","パソコン通信","1","none","none")", R"("FCHAT","おしゃべり","1","none","none")",
                    R"("FNONE","空","1","none","none")"});
    }
    // A monthly log holding one base note of the forum.
    void writeOldLog(const std::string& forum, const std::string& name, int number, const std::string& date) {
        Lines lines = Header(forum, forum == "FPC" ? "パソコン通信" : "おしゃべり", number, 0, date);
        lines.push_back("旧版の本文");
        lines.push_back("end");
        writeLines(data(forum + "/" + name), lines);
    }
    void open() {
        // emplace destroys the window of an earlier open() and builds a new one, so a loop can
        // open it repeatedly.
        window.emplace(app);
        host.showModal(*window);
    }
    std::optional<OldVersionWindow> window;
    Lines converted;
};

TEST_F(OldVersionWindowTest, OpeningSaysWhenThereIsNothingToConvert) {
    const std::pair<bool, Message> cases[] = {
        {false, {"フォーラム情報が見当たりません。", "TOVからの指摘", Icon::Information}},
        {true, {"変換すべき旧バージョンのログはありません。", "TOVからの安堵", Icon::Information}},
    };
    // The cases share one sandbox, so the one without forum.dat has to run first.
    for (const auto& [forums, message] : cases) {
        host.clearMessages();
        if (forums) {
            writeForums();
            // FPC.log exists but is not a monthly log such as #97-03.log, so it does not count as
            // something to convert.
            writeLines(data("FPC/FPC.log"), Lines{"latest capture"});
        }
        open();
        EXPECT_EQ(host.messages(), std::vector<Message>{message});
        EXPECT_TRUE(host.opened().empty()) << "the window closes itself";
    }
}

TEST_F(OldVersionWindowTest, ConvertedLogsGoIntoTheStoreLikeNewCaptures) {
    writeForums();
    writeOldLog("FPC", "#97-03.log", 1, "03/14/97");
    writeOldLog("FPC", "#97-04.log", 2, "04/02/97");
    writeOldLog("FCHAT", "#97-04.log", 5, "04/03/97");
    std::vector<Lines> entries;
    host.onWindow("oldversion", [&](ui::Window& w) {
        auto& conversion = static_cast<OldVersionWindow&>(w);
        entries.push_back(conversion.frmlist.items());
        EXPECT_TRUE(conversion.frmlist.selected(0));
        // With nothing selected, swok only brings up a message and the window stays open, which is
        // why the handler can select the forum again and click a second time.
        conversion.frmlist.setSelected(0, false);
        conversion.swok.click();
        EXPECT_EQ(host.messages().at(0).text, "変換したいフォーラムを指定して下さい。");
        conversion.frmlist.setSelected(0, true);
        conversion.swok.click();
    });
    open();
    // FNONE is registered but has no monthly log, so it is not offered.
    EXPECT_EQ(entries, (std::vector<Lines>{{"パソコン通信(FPC)", "おしゃべり(FCHAT)"}}));
    EXPECT_EQ(converted, (Lines{data("FPC/#97-03.log"), data("FPC/#97-04.log")}));
    EXPECT_EQ(host.messages().back(),
              (Message{"フォーラム登録情報の作成が完了しました。", "TOVからの報告", Icon::Information}));
    EXPECT_FALSE(window->isOpen());
    // Each base note in its past-log file, as a split capture leaves it; only the chosen forum is converted.
    for (const char* pastLog : {"FPC/%0019704.log", "FPC/%0029704.log"}) {
        // Note 1 is dated 03/14/97 yet is expected under 9704, so the month in the name does not
        // come from the note's own date.
        const Lines stored = lines(data(pastLog));
        EXPECT_NE(std::find(stored.begin(), stored.end(), "旧版の本文"), stored.end()) << pastLog;
    }
    EXPECT_EQ(lines(data("FPC.dat")).size(), 3u) << "the forum's line and two base notes";
    // A converted monthly log is removed, while that of the unselected forum stays.
    EXPECT_FALSE(common::FileExists(data("FPC/#97-03.log")));
    EXPECT_TRUE(common::FileExists(data("FCHAT/#97-04.log")));
}

}  // namespace
}  // namespace store
