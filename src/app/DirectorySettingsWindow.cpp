/*
 * Shows and checks the five working directories that lie in app.settings. A row ties one setting
 * to its controls, its picker and its terminal folder through pointers to members, and the
 * window's loops run over these rows. The window keeps no directory of its own: the picker stores
 * into the settings, and pick() then reads the setting back and runs check() again. Valid() alone
 * decides what is right, so the window, the command-line note and WorkingDirectoriesValid() agree.
 */
#include "app/DirectorySettingsWindow.h"

#include "common/Path.h"
#include "common/TextFile.h"
#include "platform/ProgramFiles.h"
#include "settings/Settings.h"
#include "terminal/Terminal.h"
#include "terminal/TerminalIni.h"
#include "ui/FatalError.h"
#include "ui/Host.h"
#include "ui/Layout.h"

namespace app {

namespace {

using Kind = DirectoryPickerKind;
using settings::Settings;

// The member pointer picks the rule, not the value: two settings that hold the same path are still
// tested differently.
bool Valid(const context::App& app, std::string Settings::*setting) {
    const std::string& dir = app.settings.*setting;
    // An empty directory fails before the path is joined, so the result does not hang on what
    // JoinPath makes of an empty folder.
    if (setting == &Settings::tovdir)
        return !dir.empty() && common::FileExists(common::JoinPath(dir, platform::kProgramFileName));
    if (setting == &Settings::hidetermdir) return terminal::TerminalProgramPresent(app);
    return common::DirectoryExists(dir);
}

// In the order of the window's rows.
constexpr std::string Settings::*kWorkingDirectories[] = {&Settings::tovdir, &Settings::logdir, &Settings::uploaddir,
                                                          &Settings::hidetermdir, &Settings::downloaddir};

}  // namespace

// Stops at the first wrong directory, unlike check(), which has to visit every row.
bool WorkingDirectoriesValid(const context::App& app) {
    for (auto setting : kWorkingDirectories) {
        if (!Valid(app, setting)) return false;
    }
    return true;
}

DirectorySettingsWindow::DirectorySettingsWindow(context::App& app) : AppWindow(app, "dirset", "ディレクトリの指定") {
    setHelpTopic(3021);
    const std::array<Row, 5> all = rows();
    for (std::size_t i = 0; i < all.size(); ++i) {
        all[i].text.setReadOnly(true);
        all[i].text.setSizeHint(56);
        // The handler keeps the index and builds the row again on the click, because `all` is gone
        // once the constructor returns. The references in the new row point to members of this
        // window, which owns the button too.
        all[i].button.onClick = [this, i] { pick(rows()[i]); };
    }
    swdirsetend.setDefault(true);
    swdirsetend.onClick = [this] {
        markConfirmed();
        close();
    };
    setLayout(ui::Column({
        ui::Form({{lbltovdir, ui::Row({TOVDIRSET, swseltovdir})},
                  {lbllogdir, ui::Row({logdirtxt, swsellogdir})},
                  {lblmaildir, ui::Row({maildirtxt, swselmaildir})},
                  {lblhidedir, ui::Row({hidedirtxt, swhidedirset})},
                  {lbldowndir, ui::Row({txtdowndir, swdowndir})}}),
        ui::ButtonRow({swdirsetend, swdirselhelp}),
    }));
}

// The order has to match kWorkingDirectories and the captions in commandLineNote(), which are
// paired by index. A row holds references only, so building the array on each call copies no
// control and no path.
std::array<DirectorySettingsWindow::Row, 5> DirectorySettingsWindow::rows() {
    using terminal::TerminalFolders;
    return {
        {{lbltovdir, TOVDIRSET, swseltovdir, &Settings::tovdir, Kind::Program, nullptr},
         {lbllogdir, logdirtxt, swsellogdir, &Settings::logdir, Kind::Log, &TerminalFolders::logPath},
         {lblmaildir, maildirtxt, swselmaildir, &Settings::uploaddir, Kind::Upload, &TerminalFolders::uploadPath},
         {lblhidedir, hidedirtxt, swhidedirset, &Settings::hidetermdir, Kind::Terminal, &TerminalFolders::exeDir},
         {lbldowndir, txtdowndir, swdowndir, &Settings::downloaddir, Kind::Download, &TerminalFolders::downloadPath}}};
}

void DirectorySettingsWindow::onLoad() {
    // Texts and states are set before hideterm.ini is read, so the window is already filled when a
    // read error is reported.
    for (const Row& row : rows()) row.text.setText(m_app.settings.*row.setting);
    check();
    // Stays without any folder when reading fails, and then the loop below locks no button.
    terminal::TerminalFolders terminalFolders;
    try {
        terminalFolders = terminal::TerminalIni::ReadIfPresent(m_app).folders();
    } catch (const common::FileError& error) {
        // Every row stays open to change, as without the terminal's settings.
        ui::ReportFatalError(m_app.host, error);
    }
    for (const Row& row : rows()) {
        if (!row.terminalFolder) continue;
        // The button is locked only while both paths agree. If LogPath= names another folder than
        // logdir, the row stays changeable.
        const std::optional<std::string>& own = terminalFolders.*row.terminalFolder;
        // The terminal's own setting rules.
        if (own && common::SamePath(*own, m_app.settings.*row.setting)) row.button.setEnabled(false);
    }
}

// Lists each caption with its directory. An empty tovdir, for example, gives its caption followed
// by "(なし)(正しくありません)", since an empty value fails Valid() as well.
std::string DirectorySettingsWindow::commandLineNote() const {
    const ui::Label* const captions[] = {&lbltovdir, &lbllogdir, &lblmaildir, &lblhidedir, &lbldowndir};
    std::string dirs;
    for (std::size_t i = 0; i < std::size(kWorkingDirectories); ++i) {
        const std::string& dir = m_app.settings.*kWorkingDirectories[i];
        dirs += (i == 0 ? "" : "、") + captions[i]->caption() + " " + (dir.empty() ? "(なし)" : dir) +
                (Valid(m_app, kWorkingDirectories[i]) ? "" : "(正しくありません)");
    }
    return "ディレクトリーの設定は今のままです: " + dirs +
           "。秀termの四つは hideterm.ini の ExeDir=、LogPath=、UploadPath=、DownloadPath= から、Quillbayのディレクトリーはインストール(quillbay install --to DIR)で決まります。変えるには、デスクトップ版で「設定-環境設定-ディレクトリ指定」を開いてください。";
}

// Goes through all rows even after a wrong one, because the enabled state of every caption and
// text has to follow its setting. The result also decides whether the window may close, as
// onQueryUnload() asks the button.
void DirectorySettingsWindow::check() {
    bool all = true;
    for (const Row& row : rows()) {
        const bool ok = Valid(m_app, row.setting);
        // A wrong directory stands out; right ones are greyed.
        row.caption.setEnabled(!ok);
        row.text.setEnabled(!ok);
        all = all && ok;
    }
    swdirsetend.setEnabled(all);
}

// After a cancelled picker the setting is unchanged and the same text is written again. All rows
// are checked, not just this one, since putting the last wrong directory right has to enable the
// end button.
void DirectorySettingsWindow::pick(const Row& row) {
    PickDirectory(m_app, row.picker, m_app.settings.*row.setting);
    row.text.setText(m_app.settings.*row.setting);
    check();
}

void OpenDirectorySettings(context::App& app) {
    DirectorySettingsWindow window(app);
    app.host.showModal(window);
}

}  // namespace app
