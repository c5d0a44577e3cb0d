#include "app/Installation.h"

#include <filesystem>

#include "common/KeyFile.h"
#include "common/Path.h"
#include "common/Permissions.h"
#include "common/Text.h"
#include "common/TextFile.h"
#include "settings/SettingsFile.h"

namespace app {

namespace {

using ui::Icon;

std::string AskUserId(settings::App& app) {
    for (;;) {
        auto answer = app.host.inputBox("ユーザーIDを入力して下さい。", "ユーザー登録", "net");
        if (answer && !common::Trim(*answer).empty()) return common::Trim(*answer);
    }
}

// The user ID the terminal logs in with, from its variables; asked when there is none.
std::string TerminalUserId(settings::App& app) {
    std::string variables = common::JoinPath(app.settings.hidetermdir, "variable.txt");
    if (!common::FileExists(variables)) {
        app.host.message(
            "あなたは秀termをインストールした直後のように見えます。\rこの場合、最初のアクセス時にユーザーIDとパスワードを秀termから聞いてきます。",
            "TOVからの報告", Icon::Exclamation);
        return AskUserId(app);
    }
    for (const std::string& line : common::ReadLines(variables)) {
        if (line.find("ASCIINETID=") != std::string::npos) {
            std::string id = common::Trim(common::Mid(line, 12, 8));
            if (!id.empty()) return id;
        }
    }
    return AskUserId(app);
}

void TakeTerminalDirectories(settings::App& app) {
    std::string ini = app.terminalIniPath();
    if (!common::FileExists(ini)) {
        app.host.message(
            "秀termがインストールされていないように見えます。もし、すでにインストールされているなら、秀termのディレクトリにあるhideterm.iniというファイルをwindowsのディレクトリに移動して下さい。とりあえず、処理を中断します。",
            "TOVからの通告", Icon::Question);
        throw ui::ProgramEnd{1};
    }
    common::Lines lines = common::ReadLines(ini);
    auto value = [&](const char* key) {
        return common::StripTrailingSeparator(common::FindKeyValue(lines, key).value_or(""));
    };
    settings::Settings& s = app.settings;
    s.hidetermdir = value("ExeDir=");
    s.logdir = value("LogPath=");
    s.uploaddir = value("UploadPath=");
    s.downloaddir = value("DownloadPath=");
    if (s.hidetermdir.empty()) s.hidetermdir = common::JoinPath(s.downloaddir, "..");
}

void SetInstallationDefaults(settings::Settings& s) {
    settings::ResetLogEnvironmentDefaults(s);
    s.hndl.clear();
    s.itop = "0";
    s.ileft = "0";
    s.header = 1;
    s.headerres.clear();
    s.headermail.clear();
    s.tovbuster = s.tovbusterchan = s.tovbustersun = s.tovbusterkun = 1;
    s.footer = 0;
    s.footerbase.clear();
    s.footerres.clear();
    s.footermail.clear();
    s.tovadvok = 1;
    s.deleteflg = 0;
    s.limitline = 60;
    s.basecount = s.rescount = s.mailcount = 1;
}

// A backup of the settings in the current folder or beside the program becomes the settings.
bool RestoreBackup(settings::App& app) {
    for (const std::string& folder : {common::PathText(std::filesystem::current_path()), app.installSource}) {
        const std::string backup = common::JoinPath(folder, "quillbay.old");
        if (folder.empty() || !common::FileExists(backup)) continue;
        common::CopyFile(backup, app.iniPath());
        common::MakeOwnerOnly(app.iniPath());
        return true;
    }
    return false;
}

}  // namespace

void Install(settings::App& app) {
    if (RestoreBackup(app)) return;
    settings::Settings& s = app.settings;
    s.tovdir = app.installSource;
    TakeTerminalDirectories(app);
    s.userid = TerminalUserId(app);
    SetInstallationDefaults(s);
    common::WriteLines(app.iniPath(), {"dummy"});
    settings::SaveSettings(app);
}

}  // namespace app
