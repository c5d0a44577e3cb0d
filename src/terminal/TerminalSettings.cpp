#include "terminal/TerminalSettings.h"

#include "common/KeyFile.h"
#include "common/Path.h"
#include "common/Text.h"
#include "context/SettingsFile.h"
#include "settings/Settings.h"
#include "ui/FatalError.h"

namespace terminal {

std::optional<std::string> ReadScriptVariable(const context::App& app, std::string_view key) {
    const std::string& dir = app.settings.hidetermdir;  // empty: no variables, not the current folder's
    if (dir.empty()) return std::nullopt;
    try {
        return common::FindKeyValue(common::ReadLines(common::JoinPath(dir, "variable.txt")), key);
    } catch (const common::FileError& error) {
        if (error.kind() != common::FileError::Kind::NotFound) throw;
        return std::nullopt;
    }
}

bool HostEntryPresent(context::App& app) { return TerminalIni::ReadIfPresent(app).hostSection(); }

bool PatrolScriptInstalled(context::App& app) {
    const std::optional<std::string> folder = TerminalIni::ReadIfPresent(app).folders().scriptPath;
    return folder && common::FileExists(common::JoinPath(common::StripTrailingSeparator(*folder), "quilbay.scr"));
}

void CheckHostEntry(context::App& app) {
    if (HostEntryPresent(app) && PatrolScriptInstalled(app)) return;
    if (app.host.ask("秀termのホスト一覧に「TOVASCII」が登録されていないようです。\r秀termにホスト登録していいですか?",
                     "TOVからの通告")) {
        app.open.registerHost(app);
        return;
    }
    app.host.message("秀termに「TOVASCII」と言う名前のホストを登録し、スクリプトに「QUILBAY.SCR」を指定して下さい。",
                     "TOVからの作業指示", ui::Icon::Information);
}

void TakeDownloadDirectory(context::App& app) {
    try {
        const std::optional<std::string> folder = TerminalIni::Read(app).folders().downloadPath;
        app.settings.downloaddir = common::StripTrailingSeparator(folder.value_or(""));
        context::SaveSettings(app);
    } catch (const common::FileError& error) {
        app.host.message(std::string("ﾀﾞｳﾝﾛｰﾄﾞﾃﾞｨﾚｸﾄﾘが正しくありません。") + "\r\n" + error.what(), "TOVの悲鳴",
                         ui::Icon::Exclamation);
        app.open.directorySettings(app);
    }
}

void CheckUserId(context::App& app) {
    std::optional<std::string> id;
    // An unreadable variable.txt is reported; the other checks go on.
    if (!ui::ReportingFileErrors(app.host, [&] { id = ReadScriptVariable(app, "ASCIINETID="); })) return;
    if (!id || common::SameText(*id, app.settings.userid)) return;
    app.host.message(
        "秀termとQuillbayの環境情報が不一致です。秀termの「ｽｸﾘﾌﾟﾄ-変数一覧」画面を開いて、ASCII net関係の全ての変数を削除してください。",
        "TOVの混乱", ui::Icon::Exclamation);
    throw ui::ProgramEnd{1};
}

}  // namespace terminal
