/*
 * Brings the program from a bare App to one that is ready for its main window, and supplies the
 * table of functions through which windows are opened. StartUp first loads the settings and
 * finishes interrupted work, then checks the archiver, help file, folders, user ID and terminal.
 * ConnectOpeners must run before StartUp, because the checks open the directory settings through
 * that table. A missing system directory or help file ends the program by an exception.
 */
#include "app/Startup.h"

#include "app/DirectoryChooser.h"
#include "app/DirectoryPicker.h"
#include "app/DirectorySettingsWindow.h"
#include "app/FilePicker.h"
#include "app/Installation.h"
#include "app/InstallationFiles.h"
#include "app/OldDataRepair.h"
#include "common/Path.h"
#include "common/Text.h"
#include "common/TextFile.h"
#include "context/SettingsFile.h"
#include "outbox/MailWindow.h"
#include "outbox/ResponseWindow.h"
#include "outbox/UserIdWindows.h"
#include "patrol/BaseNoteSelectionWindow.h"
#include "patrol/CalendarWindow.h"
#include "patrol/PatrolDates.h"
#include "patrol/PostProcess.h"
#include "patrol/ProgressWindow.h"
#include "patrol/ScheduleWindow.h"
#include "platform/Archiver.h"
#include "platform/ProgramFiles.h"
#include "profile/ProfileViewer.h"
#include "profile/TransferWindow.h"
#include "reader/ContinuousLogWindow.h"
#include "reader/Information.h"
#include "reader/NewArrivalsWindow.h"
#include "reader/ReadingSequences.h"
#include "store/LogSplitter.h"
#include "terminal/CommunicationSettings.h"
#include "terminal/HostEntry.h"
#include "terminal/Terminal.h"
#include "terminal/TerminalIni.h"
#include "terminal/TerminalSettings.h"
#include "ui/FatalError.h"

namespace app {

namespace {

using ui::Icon;

// An empty directory holds nothing: joined to a bare name it would name a file of the current folder.
bool HoldsFile(const std::string& dir, std::string_view name) {
    return !dir.empty() && common::FileExists(common::JoinPath(dir, name));
}

// The help file is required: without it the program ends with status 1. HoldsFile makes an unset
// program directory count as a missing file.
void CheckHelpFile(context::App& app) {
    std::string help = app.dataPath(std::string(platform::kHelpFileName));
    if (!HoldsFile(app.settings.tovdir, platform::kHelpFileName)) {
        app.host.message("Quillbayのﾍﾙﾌﾟﾌｧｲﾙが発見出来ません。", "TOVの悲鳴", Icon::Information);
        throw ui::ProgramEnd{1};
    }
    app.host.setHelpFile(help);
}

// Tells whether the terminal's own folders differ from those in the settings. A missing terminal
// program counts as a disagreement, since there is nothing to agree with.
bool DisagreesWithTerminal(context::App& app) {
    const settings::Settings& s = app.settings;
    if (!terminal::TerminalProgramPresent(app)) return true;
    const terminal::TerminalFolders own = terminal::TerminalIni::ReadIfPresent(app).folders();
    // A program folder that the terminal does not name is no disagreement. The three folders below
    // are treated more strictly: one not named is compared as an empty path.
    if (own.exeDir && !common::SamePath(*own.exeDir, s.hidetermdir)) return true;
    return !common::SamePath(own.uploadPath.value_or(""), s.uploaddir) ||
           !common::SamePath(own.logPath.value_or(""), s.logdir) ||
           !common::SamePath(own.downloadPath.value_or(""), s.downloaddir);
}

}  // namespace

context::Openers ProgramOpeners() {
    // Every member, in the order of its declaration: one left out is a warning
    // (an error in the checked build) and fails OpenersTest.
    return {
        .install = Install,
        .copyInstallationFiles = CopyInstallationFiles,
        .repairOldData = RepairOldData,
        .registerHost = terminal::RegisterHost,
        .terminalDirectory =
            [](context::App& a) {
                PickDirectory(a, DirectoryPickerKind::TerminalAtInstallation, a.settings.hidetermdir);
            },
        .terminalDownloadDirectory = terminal::TakeDownloadDirectory,
        .communicationSettings = terminal::OpenCommunicationSettings,
        .directorySettings = OpenDirectorySettings,
        .patrolSettings = patrol::OpenScheduleSettings,
        .chooseFiles = ChooseFiles,
        .chooseDirectory = ChooseDirectory,
        .logFile = reader::ReadLogFile,
        .continuousLog = reader::ShowContinuousLog,
        .logView = reader::ReadLog,
        .response = outbox::OpenResponse,
        .reply = outbox::OpenReply,
        .mail = outbox::OpenMail,
        .forumHistory = reader::ChooseForumHistory,
        .chooseUserIds = outbox::ChooseUserIds,
        .chooseDate = patrol::ChooseDate,
        .profile = profile::ShowProfile,
        .connect = terminal::RunConnection,
        .fileEarlierConnection =
            [](context::App& a) {
                // The answer stays false unless the filing ran through and returned true, so a
                // file error on the way does not count as filed.
                bool filed = false;
                ui::ReportingFileErrors(a.host, [&] { filed = patrol::FinishInterruptedPostProcess(a); });
                return filed;
            },
        .nextPatrolDate = [](context::App& a, const std::string& forumId) { patrol::MoveNextPatrolDate(a, forumId); },
        .registerInformation = reader::RegisterInformation,
        .chooseBaseNotes = patrol::ChooseBaseNotes,
        .newArrivals = reader::ShowNewArrivals,
        .runPatrol = [](context::App& a) { patrol::RunPatrolWindows(a); },
    };
}

// Replaces the whole table at once, so openers set earlier are lost.
void ConnectOpeners(context::App& app) { app.open = ProgramOpeners(); }

// One archiver call: the archiver counts as available when the call raises no
// error, whatever its result code.
void ProbeArchiver(context::App& app) {
    try {
        if (app.is32BitPlatform) {
            std::string archive = app.dataPath("dum.lzh");
            // The probe packs a small file into a throwaway archive in the data directory. Its
            // removal lies inside the same try, so an error raised there also marks the archiver
            // as unavailable.
            platform::RunArchiver("a " + archive + " " + app.dataPath(std::string(platform::kArchiverProbeSourceName)));
            common::RemoveFile(archive);
        } else {
            // Without the 32-bit platform the call names no archive; it only shows whether the
            // archiver can be called at all.
            platform::RunArchiver("x ");
        }
        // Set last, so that it is reached only when nothing above raised an error.
        app.archiverAvailable = true;
    } catch (const std::exception&) {
        app.archiverAvailable = false;
    }
}

// The order matters: the platform flag is set before ProbeArchiver reads it, and the system
// directory is tested before the settings are loaded.
void PrepareSettings(context::App& app) {
    app.is32BitPlatform = platform::kIs32BitPlatform;
    app.programVersion = settings::kProgramVersion;
    if (app.systemDir.empty()) {
        app.host.message("Windows ﾃﾞｨﾚｸﾄﾘが発見出来ません。", "TOVの悲鳴", Icon::Information);
        throw ui::ProgramEnd{1};
    }
    context::LoadSettings(app);
    store::RecoverInterruptedSplit(app);
    if (patrol::PostProcessInterrupted(app)) {
        // What the last patrol brought home is filed before anything else reads the store.
        ProbeArchiver(app);
        // The probe just above is an extra one. The regular probe belongs to CheckEnvironment,
        // which runs later, and the filing should find the archiver flag already set.
        ui::ReportingFileErrors(app.host, [&] { patrol::FinishInterruptedPostProcess(app); });
    }
    profile::RemoveLeftPasswordFile(app);
}

// The working directories are checked, and the user can correct them, before they are compared
// with the terminal's, so the comparison sees the corrected values. The directory settings can
// therefore open twice in one start.
void CheckEnvironment(context::App& app) {
    ProbeArchiver(app);
    CheckHelpFile(app);
    if (!WorkingDirectoriesValid(app)) {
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

void StartUp(context::App& app) {
    // The two phases are reported separately and must keep this order, because every check in the
    // second reads settings or flags that the first has filled in.
    ui::ReportingFileErrors(app.host, [&] { PrepareSettings(app); });
    ui::ReportingFileErrors(app.host, [&] { CheckEnvironment(app); });
}

}  // namespace app
