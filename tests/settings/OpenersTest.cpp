/*
 * Checks the default actions held in app.open, the hooks through which the program opens its other
 * windows. Before anything is connected to them, each one called here shows a single information
 * message naming what is not available yet. Those that return a choice or a success also have to
 * report that nothing was chosen or done.
 */
#include <gtest/gtest.h>

#include "settings/App.h"
#include "ui/ScriptedHost.h"

namespace settings {
namespace {

TEST(Openers, UntilConnectedEachSaysThatItIsNotAvailableYet) {
    ui::ScriptedHost host;
    App app(host, "/nonexistent");
    // Wrapping the calls in lambdas gives openers with different parameters and results one common
    // type. Where there is a result, the lambda checks it in place, because the loop sees nothing
    // but the messages. An empty choice is tested as false.
    const struct {
        std::function<void()> open;
        const char* text;
    } cases[] = {
        {[&] { app.open.install(app); }, "インストールはまだ用意されていません。"},
        {[&] { app.open.copyInstallationFiles(app); }, "インストール用ファイルのコピーはまだ用意されていません。"},
        {[&] { app.open.repairOldData(app, "Quillbay ver0.95"); },
         "旧バージョンのデータの修復はまだ用意されていません。"},
        {[&] { app.open.registerHost(app); }, "秀termへのホスト登録はまだ用意されていません。"},
        {[&] { app.open.communicationSettings(app, true); }, "通信環境の設定の画面はまだ用意されていません。"},
        {[&] { app.open.directorySettings(app); }, "ディレクトリ指定の画面はまだ用意されていません。"},
        {[&] { app.open.patrolSettings(app); }, "巡回設定の画面はまだ用意されていません。"},
        {[&] { EXPECT_FALSE(app.open.chooseFiles(app, "/tmp", {"*.*"})) << "no files chosen"; },
         "ファイルの指定の画面はまだ用意されていません。"},
        {[&] { EXPECT_FALSE(app.open.chooseDirectory(app, "/tmp")) << "no directory chosen"; },
         "ディレクトリの指定の画面はまだ用意されていません。"},
        {[&] { app.open.logFile(app, "/tmp/FPC.log"); }, "ログの参照の画面はまだ用意されていません。"},
        {[&] { app.open.continuousLog(app, "/tmp/FPC.log"); }, "ログの連続表示の画面はまだ用意されていません。"},
        {[&] { app.open.logView(app, "FPC", "題", "/tmp/FPC.log"); }, "ログの参照の画面はまだ用意されていません。"},
        {[&] { app.open.response(app, "FPC", "題", 7, "話題"); }, "レスポンスの作成の画面はまだ用意されていません。"},
        {[&] { EXPECT_FALSE(app.open.connect(app, {})) << "not connected"; },
         "ASCII netへの接続はまだ用意されていません。"},
    };
    for (const auto& c : cases) {
        // One host serves the whole table, so the message of the previous case has to go first.
        host.clearMessages();
        c.open();
        // Comparing the whole vector demands exactly one message, with its title and icon as well
        // as its text.
        EXPECT_EQ(host.messages(), (std::vector<ui::Message>{{c.text, "TOVからの報告", ui::Icon::Information}}));
    }
}

}  // namespace
}  // namespace settings
