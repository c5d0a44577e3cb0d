/*
 * Checks a window that judges how far a setup has come from the files on disk. Each test writes
 * files into the sandbox, opens the window and compares its seven state rows and the one message
 * of advice with what those files should give. The files are added step by step, so the expected
 * states show which file turns which row to 完了. A row whose earlier step is missing reads 不明
 * instead of being judged.
 */
#include "setup/InstallationStatusWindow.h"

#include <gtest/gtest.h>

#include "common/Path.h"
#include "context/SettingsWindowSandbox.h"
#include "platform/ProgramFiles.h"
#include "settings/Settings.h"

namespace setup {
namespace {

using common::JoinPath;
using Window = InstallationStatusWindow;
using States = std::vector<std::string>;

class InstallationStatusWindowTest : public settingstest::SettingsWindowSandbox {
protected:
    // The state labels, the advice 確認 shows, and which rows are greyed.
    struct Shown {
        States states;
        std::string advice;
        std::vector<bool> greyed;
    };
    // Builds a new window for each call, so files written between two calls are taken into
    // account. The old messages are cleared before the click, which makes the single message
    // counted below the advice itself. The advice stays empty if no message came.
    Shown open() {
        Shown shown;
        Window window(app);
        run<Window>(window, [&](Window& w) {
            // The order of this list fixes the indexes used by the tests: states[1] is lblhost,
            // states[3] is lblforumfirst, states[5] is lblascnetcnct and states[6] is
            // lblslimemail.
            for (ui::Label* label : {&w.lblver, &w.lblhost, &w.lblscript, &w.lblforumfirst, &w.lblforumupdate,
                                     &w.lblascnetcnct, &w.lblslimemail}) {
                shown.states.push_back(label->caption());
                shown.greyed.push_back(!label->enabled());
            }
            host.clearMessages();
            w.swokinstall.click();
            EXPECT_EQ(host.messages().size(), 1u);
            // EXPECT_EQ does not stop the script, so this check keeps messages()[0] from reading
            // an empty list.
            if (!host.messages().empty()) {
                EXPECT_EQ(host.messages()[0].title, "TOVからの環境報告");
                shown.advice = host.messages()[0].text;
            }
            w.swcaninstall.click();
        });
        return shown;
    }
    // Gives the first three rows what they need: the program file, the host named on two separate
    // lines of the ini file, and a ScriptFile entry.
    void installTerminal() {
        writeFile(JoinPath(terminalDir(), std::string(platform::kTerminalFileName)), "x");
        writeFile(app.terminalIniPath(), "[HostList]\r\nTOVASCII=1\r\n[TOVASCII]\r\nScriptFile=QUILBAY.SCR\r\n");
    }
};

TEST_F(InstallationStatusWindowTest, StopsAtTheFirstStepNotDone) {
    Shown shown = open();
    EXPECT_EQ(shown.states, (States{"未了", "不明", "不明", "不明", "不明", "不明", "不明"}));
    EXPECT_EQ(shown.advice, "秀termを導入してください。");

    // An ini file without the program file gives other advice than having neither: the terminal
    // counts as installed but its folder as not found.
    writeFile(app.terminalIniPath(), "[HostList]\r\n");
    EXPECT_EQ(
        open().advice,
        "秀termが導入されているにもかかわらず、秀termのディレクトリーが発見できません。環境設定-ディレクトリーの指定で秀termのディレクトリーを指定してください。");

    writeFile(JoinPath(terminalDir(), std::string(platform::kTerminalFileName)), "x");
    writeFile(app.terminalIniPath(), "[TOVASCII]\r\n");
    shown = open();
    EXPECT_EQ(shown.states[1], "未了") << "one line naming the host is not a registration";
    EXPECT_EQ(shown.advice, "秀termに「tovascii」のホストが登録されていません。秀termにホスト登録を行ってください。");
    writeFile(app.terminalIniPath(), "[TOVASCII] tovascii\r\n");
    EXPECT_EQ(open().states[1], "未了") << "nor one line naming it twice";
}

TEST_F(InstallationStatusWindowTest, FollowsTheForumAndLogRegistration) {
    installTerminal();
    Shown shown = open();
    EXPECT_EQ(shown.states, (States{"完了", "完了", "完了", "未了", "未了", "不明", "不明"}));
    // Only finished rows are greyed; 未了 and 不明 both stay enabled.
    EXPECT_EQ(shown.greyed, (std::vector<bool>{true, true, true, false, false, false, false}));
    EXPECT_EQ(shown.advice,
              "フォーラム登録を行うか、既にアスキーネットのログをお持ちなら、ログ登録でそのログを登録してください。");

    // newfrm.ini completes row 3 alone, while forum.dat in the later tests completes rows 3 and 4
    // together.
    writeFile(app.dataPath("newfrm.ini"), "x\r\n");
    shown = open();
    EXPECT_EQ(shown.states[3], "完了");
    EXPECT_EQ(shown.states[4], "未了");
    EXPECT_EQ(shown.advice, "フォーラムの登録が終わっていますので、秀termを巡回起動してください。");
}

TEST_F(InstallationStatusWindowTest, WithForumsButNoConnectionTheReportIsUnknown) {
    installTerminal();
    writeFile(app.dataPath("forum.dat"), "x\r\n");
    Shown shown = open();
    EXPECT_EQ(shown.states, (States{"完了", "完了", "完了", "完了", "完了", "未接続", "不明"}));
    EXPECT_EQ(shown.advice, "後は、ASCII netに接続するだけです。それ以外の登録作業は全て完了しています。");
}

TEST_F(InstallationStatusWindowTest, TheReportRowLooksForMailToSupport) {
    installTerminal();
    writeFile(app.dataPath("forum.dat"), "x\r\n");
    // The ASCIINETID line turns row 5 from 未接続 to 接続, and only then is row 6 judged instead of
    // reading 不明.
    writeFile(JoinPath(terminalDir(), "variable.txt"), "ASCIINETID=ABC12345\r\n");
    Shown shown = open();
    EXPECT_EQ(shown.states[5], "接続");
    EXPECT_TRUE(shown.greyed[5]);
    EXPECT_EQ(shown.states[6], "未了");
    EXPECT_EQ(shown.advice,
              "全ての環境設定は完了しています。もし出来る事なら、サポート係まで感想を電子メールで送ってください。");

    // The first field of the record is the support id. With this mail present the advice moves on
    // to the profile, which proffile.txt then settles.
    writeFile(app.dataPath("email.dat"), "\"" + app.settings.supportid + "\",\"x\"\r\n");
    EXPECT_EQ(
        open().advice,
        "環境設定は完了しています。ただし、ﾌﾟﾛﾌｨｰﾙ情報の登録がされていないので、｢設定-ﾈｯﾄﾜｰｸ設定｣でﾌﾟﾛﾌｨｰﾙの登録を済ませておくことをおすすめします。");
    writeFile(app.dataPath("proffile.txt"), "x\r\n");
    shown = open();
    EXPECT_EQ(shown.states[6], "完了");
    EXPECT_EQ(
        shown.advice,
        "全ての環境設定は完了しています。アスキーネットのオートパイロットを存分にお楽しみください。もしトラブルがあったときは、サポート係まで電子メールをください。");
}

}  // namespace
}  // namespace setup
