/*
 * Drives the dialog that turns chosen capture files into registered forums, from the file picker
 * to the records and past logs on disk. The fixture answers for the user: a lambda returns chosen
 * in place of the picker, and a window hook ticks the timer of the progress window each time it
 * opens. Both note what they were given in fixture members, which the tests compare afterwards. A
 * test therefore has to set chosen before it clicks the add button.
 */
#include "store/ForumSettingWindow.h"

#include <gtest/gtest.h>

#include "common/TextFile.h"
#include "store/ForumUpdateWindow.h"
#include "store/StoreSandbox.h"

namespace store {
namespace {

using testsupport::Header;
using ui::Icon;
using ui::Message;
using Lines = std::vector<std::string>;

class ForumSettingWindowTest : public testsupport::StoreSandbox {
protected:
    ForumSettingWindowTest() {
        app.open.chooseFiles = [this](context::App&, const std::string& folder,
                                      const std::vector<std::string>& patterns) {
            pickerFolder = folder;
            pickerPatterns = patterns;
            return chosen;
        };
        window.load(host);  // opened as the user sees it: the tests click while it is open
        // The caption is read before the tick and the labels after it, because the tick does the
        // whole registration and closes the window. shownFiles grows by one per file, while labels
        // keeps what the last file left.
        host.onWindow("frmupdate", [this](ui::Window& w) {
            auto& progress = static_cast<ForumUpdateWindow&>(w);
            shownFiles.push_back(progress.lblfilename.caption());
            progress.tmrstart.tick();
            labels = {progress.lblfrminsrt.caption(), progress.lblfrmname.caption()};
            EXPECT_FALSE(progress.isOpen()) << "it closes itself when done";
        });
    }
    void writeLog(const std::string& name, const std::string& forum) {
        Lines lines = Header(forum, "題", 1, 0, "04/14/97");
        lines.push_back("本文");
        lines.push_back("end");
        writeLines(log(name), lines);
    }

    std::optional<std::vector<std::string>> chosen;
    std::string pickerFolder;
    std::vector<std::string> pickerPatterns;
    Lines shownFiles, labels;
    ForumSettingWindow window{app};
};

TEST_F(ForumSettingWindowTest, AddTakesEachChosenFileOnce) {
    chosen = std::vector<std::string>{log("a.log"), log("b.txt")};
    window.swforumfilesel.click();
    // b.txt comes a second time and is dropped, so the list ends as a, b, c in the order of first
    // choice. The reset below makes the picker return no value, which leaves the list alone.
    chosen = std::vector<std::string>{log("b.txt"), log("c.log")};
    window.swforumfilesel.click();
    chosen.reset();
    window.swforumfilesel.click();
    EXPECT_EQ(window.logfilelist.items(), (Lines{log("a.log"), log("b.txt"), log("c.log")}));
    EXPECT_EQ(pickerFolder, logDir());
    EXPECT_EQ(pickerPatterns, (Lines{"*.log;*.txt", "*.*"}));
}

TEST_F(ForumSettingWindowTest, DeleteAndRegisterNeedEntries) {
    window.swdeletelog.click();
    window.swfrmsellectend.click();
    EXPECT_EQ(host.messages(),
              (std::vector<Message>{
                  {"削除するログが指定されていません。", "TOVからの文句", Icon::Information},
                  {"ログ登録を行うファイルを「一覧表の追加」で指定して下さい。", "TOVからの指摘", Icon::Information}}));
    window.logfilelist.addItem("x");
    window.logfilelist.setListIndex(0);
    window.swdeletelog.click();
    EXPECT_EQ(window.logfilelist.count(), 0);
    EXPECT_TRUE(window.isOpen());
}

TEST_F(ForumSettingWindowTest, RegisterRunsEachFileThroughTheProgressWindow) {
    writeLog("a.log", "AAA");
    writeLog("b.log", "BBB");
    chosen = std::vector<std::string>{log("a.log"), log("b.log")};
    window.swforumfilesel.click();
    window.swfrmsellectend.click();
    EXPECT_EQ(shownFiles, (Lines{log("a.log"), log("b.log")}));
    EXPECT_EQ(labels, (Lines{"ログ登録中", ""}));
    EXPECT_EQ(host.messages(),
              (std::vector<Message>{{"フォーラム登録情報の作成が完了しました。", "TOVからの報告", Icon::Information}}));
    EXPECT_FALSE(window.isOpen());
    EXPECT_EQ(lines(data("forum.dat")),
              (Lines{R"("AAA","題","always","none","none")", R"("BBB","題","always","none","none")"}));
    // The name is built from the note number and the month: note 1 read in April 1997 gives 001,
    // 97 and 04.
    EXPECT_TRUE(common::FileExists(data("AAA/%0019704.log")));
    EXPECT_FALSE(host.busy());
}

TEST_F(ForumSettingWindowTest, HelpOpensItsTopic) {
    window.swforumsettinghelp.click();
    EXPECT_EQ(host.helpCalls(), std::vector<int>{3028});
}

}  // namespace
}  // namespace store
