/*
 * Sets up the context the windows share: host, clock, settings, paths and the openers through
 * which one window calls up another. Openers() gives the openers a first function, so calling one
 * before its real window is assigned shows a notice instead of failing on an empty std::function.
 */
#include "settings/App.h"

#include "common/Path.h"
#include "platform/ProgramFiles.h"
#include "platform/SystemDirectory.h"

namespace settings {

namespace {

// An opener that says that `what` is not available yet and returns nothing.
template <class Result, class... Args>
void NotAvailable(std::function<Result(App&, Args...)>& opener, const char* what) {
    // Only the pointer is captured, so what must outlive the opener, as a string literal does.
    // Result() is the empty value of the opener's own return type, such as false or an empty
    // optional.
    opener = [what](App& app, Args...) {
        app.host.message(std::string(what) + "はまだ用意されていません。", "TOVからの報告", ui::Icon::Information);
        return Result();
    };
}

}  // namespace

Openers::Openers() {
    NotAvailable(install, "インストール");
    NotAvailable(copyInstallationFiles, "インストール用ファイルのコピー");
    NotAvailable(repairOldData, "旧バージョンのデータの修復");
    NotAvailable(registerHost, "秀termへのホスト登録");
    NotAvailable(terminalDirectory, "秀termのディレクトリー指定の画面");
    NotAvailable(communicationSettings, "通信環境の設定の画面");
    NotAvailable(directorySettings, "ディレクトリ指定の画面");
    NotAvailable(patrolSettings, "巡回設定の画面");
    NotAvailable(chooseFiles, "ファイルの指定の画面");
    NotAvailable(chooseDirectory, "ディレクトリの指定の画面");
    NotAvailable(logFile, "ログの参照の画面");
    NotAvailable(continuousLog, "ログの連続表示の画面");
    NotAvailable(logView, "ログの参照の画面");
    NotAvailable(response, "レスポンスの作成の画面");
    NotAvailable(chooseUserIds, "ユーザーIDの指定の画面");
    NotAvailable(chooseDate, "日付の指定の画面");
    NotAvailable(profile, "プロフィールの参照の画面");
    NotAvailable(reply, "レスポンスの作成の画面");
    NotAvailable(mail, "電子メールの作成の画面");
    NotAvailable(forumHistory, "フォーラム履歴の選択の画面");
    NotAvailable(connect, "ASCII netへの接続");
    NotAvailable(chooseBaseNotes, "巡回ベースノートの指定の画面");
    // These four do nothing and show no message, so a caller can run them at any time; the first
    // answers true.
    fileEarlierConnection = [](App&) { return true; };
    nextPatrolDate = [](App&, const std::string&) {};
    registerInformation = [](App&) {};
    newArrivals = [](App&) {};
    NotAvailable(runPatrol, "巡回");
}

App::App(ui::Host& h, std::string dir, common::Clock c)
    : host(h),
      clock(c),
      systemDir(std::move(dir)),
      installSource(platform::RunningProgramDirectory()),
      is32BitPlatform(platform::kIs32BitPlatform),
      m_yield([&h] { h.yield(); }) {
    // The host gets pointers into settings, through which it can see values loaded later. They
    // hold only while this App stays in place.
    host.setWindowSettings(
        {&settings.centerscreen, &settings.ileft, &settings.itop, &settings.fonttype, &settings.fontsize});
}

bool App::yield(long count) {
    // Set before each call, so a changed windowsbackcount counts from the next yield.
    m_yield.setBackCount(static_cast<int>(settings.windowsbackcount));
    return m_yield(count);
}

// The ini file holds tovdir= itself, so it is looked for in systemDir and not under tovdir.
std::string App::iniPath() const { return common::JoinPath(systemDir, "quillbay.ini"); }
std::string App::terminalIniPath() const { return common::JoinPath(systemDir, "hideterm.ini"); }
std::string App::oldPath() const { return dataPath("quillbay.old"); }
std::string App::dataPath(const std::string& name) const { return common::JoinPath(settings.tovdir, name); }
// With its saved copies split.j1, split.j2, ... beside it.
std::string App::journalPath() const { return dataPath("split.jnl"); }

}  // namespace settings
