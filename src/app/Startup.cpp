#include "app/Startup.h"

#include "app/Installation.h"
#include "patrol/ScheduleWindow.h"
#include "common/Path.h"
#include "common/Text.h"
#include "common/TextFile.h"
#include "outbox/ResponseWindow.h"
#include "platform/ProgramFiles.h"
#include "settings/FilePicker.h"
#include "settings/SettingsFile.h"
#include "terminal/CommunicationSettings.h"
#include "terminal/HostEntry.h"
#include "terminal/Terminal.h"
#include "terminal/TerminalSettings.h"
#include "ui/FatalError.h"

namespace app {

namespace {

using ui::Icon;

void OpenDirectorySettings(settings::App& app) {
    // The directory settings window comes with the settings windows; until then say what to do.
    app.host.message("ディレクトリー指定の画面はまだ用意されていません。" + app.iniPath() +
                         " の tovdir=、hidetermdir=、logdir=、uploaddir=、downloaddir= を確認してください。",
                     "TOVからの作業指示", Icon::Information);
}

// An empty directory holds nothing: joined to a bare name it would name a file of the current folder.
bool HoldsFile(const std::string& dir, std::string_view name) {
    return !dir.empty() && common::FileExists(common::JoinPath(dir, name));
}

void CheckHelpFile(settings::App& app) {
    std::string help = app.dataPath(std::string(platform::kHelpFileName));
    if (!HoldsFile(app.settings.tovdir, platform::kHelpFileName)) {
        app.host.message("Quillbayのﾍﾙﾌﾟﾌｧｲﾙが発見出来ません。", "TOVの悲鳴", Icon::Information);
        throw ui::ProgramEnd{1};
    }
    app.host.setHelpFile(help);
}

bool SamePath(const std::string& a, const std::string& b) {
    return common::SameText(common::StripTrailingSeparator(a), common::StripTrailingSeparator(b));
}

bool DisagreesWithTerminal(settings::App& app) {
    const settings::Settings& s = app.settings;
    if (!terminal::TerminalProgramPresent(app)) return true;
    std::string exeDir = terminal::ReadTerminalSetting(app, "ExeDir=");
    if (app.errorFlag == 0 && !SamePath(exeDir, s.hidetermdir)) return true;
    return !SamePath(terminal::ReadTerminalSetting(app, "UploadPath="), s.uploaddir) ||
           !SamePath(terminal::ReadTerminalSetting(app, "LogPath="), s.logdir) ||
           !SamePath(terminal::ReadTerminalSetting(app, "DownloadPath="), s.downloaddir);
}

}  // namespace

void ConnectOpeners(settings::App& app) {
    app.open.install = Install;
    app.open.registerHost = terminal::RegisterHost;
    app.open.communicationSettings = terminal::OpenCommunicationSettings;
    app.open.directorySettings = OpenDirectorySettings;
    app.open.patrolSettings = patrol::OpenScheduleSettings;
    app.open.chooseFiles = settings::ChooseFiles;
    app.open.connect = terminal::RunConnection;
    app.open.response = outbox::OpenResponse;
}

bool DirectoriesMissing(const settings::App& app) {
    const settings::Settings& s = app.settings;
    return !HoldsFile(s.tovdir, platform::kProgramFileName) || !terminal::TerminalProgramPresent(app) ||
           !common::DirectoryExists(s.uploaddir) || !common::DirectoryExists(s.downloaddir) ||
           !common::DirectoryExists(s.logdir);
}

void PrepareSettings(settings::App& app) {
    app.is32BitPlatform = platform::kIs32BitPlatform;
    app.programVersion = settings::kProgramVersion;
    if (app.systemDir.empty()) {
        app.host.message("Windows ﾃﾞｨﾚｸﾄﾘが発見出来ません。", "TOVの悲鳴", Icon::Information);
        throw ui::ProgramEnd{1};
    }
    settings::LoadSettings(app);
}

void CheckEnvironment(settings::App& app) {
    app.archiverAvailable = false;  // no archiver is built in yet
    CheckHelpFile(app);
    if (DirectoriesMissing(app)) {
        app.host.message("Quillbayのﾃﾞｨﾚｸﾄﾘｰ情報が正しくありません。ﾃﾞｨﾚｸﾄﾘｰ情報の修正をしてください。", "TOVの悲鳴",
                         Icon::Exclamation);
        app.open.directorySettings(app);
    }
    terminal::CheckUserId(app);
    terminal::CheckHostEntry(app);
    if (DisagreesWithTerminal(app)) {
        app.host.message("秀termとQuillbayのﾃﾞｨﾚｸﾄﾘｰ情報が不整合状態となっています。\r\n設定値を再確認してください。",
                         "TOVからの勧告", Icon::Exclamation);
        app.open.directorySettings(app);
    }
}

void StartUp(settings::App& app) {
    ui::ReportingFileErrors(app.host, [&] { PrepareSettings(app); });
    ui::ReportingFileErrors(app.host, [&] { CheckEnvironment(app); });
}

}  // namespace app
