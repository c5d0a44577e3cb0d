/*
 * Drives the directory settings window through a scripted host. A test arranges directories in
 * app.settings or in the terminal's own settings file, opens the window, and lets a script click
 * its controls while it is open. What is then checked is which rows are enabled, whether the
 * window may close, and what was stored or reported. A row is locked while its directory is right
 * and agrees with the terminal's file, and opens when it is wrong or differs. The file must
 * therefore be written before the window opens.
 */
#include "app/DirectorySettingsWindow.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/AppSandbox.h"
#include "app/DirectoryPicker.h"
#include "app/Startup.h"
#include "common/Path.h"
#include "common/Text.h"
#include "common/TextFile.h"
#include "context/SettingsFile.h"
#include "settings/Settings.h"

namespace app {
namespace {

using common::JoinPath;
using Window = DirectorySettingsWindow;

class DirectorySettingsWindowTest : public testsupport::AppSandbox {
protected:
    // Loading happens before a test body runs, so a body that assigns app.settings afterwards
    // overrides the loaded value.
    DirectorySettingsWindowTest() { context::LoadSettings(app); }
    // The handler must be registered before the window opens, because the script runs from inside
    // OpenDirectorySettings. It holds script by reference, so it is good only for the duration of
    // this call.
    void run(const std::function<void(Window&)>& script) {
        host.onWindow("dirset", [&](ui::Window& w) { script(static_cast<Window&>(w)); });
        OpenDirectorySettings(app);
    }
    // The terminal's settings with a log path of its own.
    void terminalLogPath(const std::string& logPath) {
        // Replaces the whole file, with the other three directories kept at the sandbox's values,
        // so the log row is the one that can differ.
        writeFile(terminalIni(), "[Environment]\r\nExeDir=" + terminalDir() + "\r\nLogPath=" + logPath +
                                     "\r\nUploadPath=" + uploadDir() + "\r\nDownloadPath=" + downloadDir() + "\r\n");
    }
};

TEST_F(DirectorySettingsWindowTest, RightDirectoriesAreGreyedAndTheTerminalsOwnAreNotChangedHere) {
    run([&](Window& w) {
        EXPECT_EQ(w.TOVDIRSET.text(), programDir());
        EXPECT_EQ(w.logdirtxt.text(), logDir());
        EXPECT_EQ(w.hidedirtxt.text(), terminalDir());
        for (ui::Control* greyed : std::initializer_list<ui::Control*>{&w.lbltovdir, &w.TOVDIRSET, &w.lbldowndir,
                                                                       &w.txtdowndir, &w.hidedirtxt})
            EXPECT_FALSE(greyed->enabled()) << greyed->name();
        EXPECT_TRUE(w.TOVDIRSET.readOnly());
        EXPECT_TRUE(w.swseltovdir.enabled()) << "the terminal does not name the program's directory";
        // These four directories are named in the terminal's file and agree with it, so their
        // buttons are locked.
        for (ui::Button* ruled : {&w.swsellogdir, &w.swselmaildir, &w.swhidedirset, &w.swdowndir})
            EXPECT_FALSE(ruled->enabled()) << ruled->name();
        EXPECT_TRUE(w.swdirsetend.enabled());
        w.swdirsetend.click();
        EXPECT_FALSE(w.isOpen());
    });
    EXPECT_TRUE(host.messages().empty());
}

TEST_F(DirectorySettingsWindowTest, AnUnreadableTerminalSettingsFileIsReportedAndRulesNothing) {
    common::RemoveFile(terminalIni());
    // A folder under the file's name gives a path that exists but cannot be read as a file, which
    // is a different case from a missing file.
    std::filesystem::create_directory(common::FsPath(terminalIni()));
    host.answer(ui::Answer::No);  // go on
    run([&](Window& w) {
        // With no terminal settings to compare against, even the four buttons locked in the test
        // above are open.
        for (ui::Button* open : {&w.swseltovdir, &w.swsellogdir, &w.swselmaildir, &w.swhidedirset, &w.swdowndir})
            EXPECT_TRUE(open->enabled()) << open->name();
        w.swdirsetend.click();
    });
    ASSERT_EQ(host.messages().size(), 2u);
    EXPECT_EQ(host.messages()[0].title, "TOVからの緊急通告");
    EXPECT_NE(host.messages()[0].text.find("\r\n" + terminalIni() + ": not a file"), std::string::npos)
        << host.messages()[0].text;
}

// The command line opens no window: it says which directories stay, flags a wrong one, and where they are changed.
TEST_F(DirectorySettingsWindowTest, TheCommandLineSaysWhatStaysAndWhereItIsChanged) {
    // The folder is never created, so this one entry in the note carries the mark for a wrong
    // directory.
    app.settings.downloaddir = JoinPath(root(), "gone");
    const Window w(app);
    EXPECT_EQ(
        w.commandLineNote(),
        "ディレクトリーの設定は今のままです: Quillbayのディレクトリ " + programDir() + "、ログのディレクトリ " +
            logDir() + "、アップロードのディレクトリ " + uploadDir() + "、秀termのディレクトリ " + terminalDir() +
            "、ダウンロードのディレクトリ " + JoinPath(root(), "gone") +
            "(正しくありません)。秀termの四つは hideterm.ini の ExeDir=、LogPath=、UploadPath=、DownloadPath= から、Quillbayのディレクトリーはインストール(quillbay install --to DIR)で決まります。変えるには、デスクトップ版で「設定-環境設定-ディレクトリ指定」を開いてください。");
}

TEST_F(DirectorySettingsWindowTest, ALogDirectoryOtherThanTheTerminalsCanBeChanged) {
    struct Case {
        std::string terminalPath;
        bool enabled;
    };
    // The third case is the log directory in capitals with a separator at the end. It still counts
    // as the same directory, so the comparison ignores ASCII case and a trailing separator.
    for (const Case& c : {Case{JoinPath(root(), "elsewhere"), true}, Case{logDir(), false},
                          Case{common::ToUpperAscii(logDir()) + common::kSeparator, false}}) {
        SCOPED_TRACE(c.terminalPath);
        terminalLogPath(c.terminalPath);
        run([&](Window& w) {
            EXPECT_EQ(w.swsellogdir.enabled(), c.enabled);
            w.swdirsetend.click();
        });
    }
}

TEST_F(DirectorySettingsWindowTest, AMissingDownloadDirectoryKeepsTheWindowUntilOneIsChosen) {
    app.settings.downloaddir = JoinPath(root(), "gone");
    terminalLogPath(logDir());
    // Runs nested inside the click on swdowndir further down, so the choice is already made when
    // that click returns.
    host.onWindow("downloaddirsel", [&](ui::Window& window) {
        auto& picker = static_cast<DirectoryPicker&>(window);
        EXPECT_EQ(picker.DIRNAME.caption(), root()) << "the nearest folder that exists";
        picker.Dirsel.setPath(downloadDir());
        picker.SWOK.click();
        EXPECT_TRUE(picker.isOpen()) << "the preset pattern only filters";
        picker.filename.setText("");
        picker.SWOK.click();
    });
    run([&](Window& w) {
        EXPECT_TRUE(w.lbldowndir.enabled());
        EXPECT_TRUE(w.txtdowndir.enabled());
        // While the download directory is wrong, both ways out are shut: the end button is
        // disabled and a close request is refused.
        EXPECT_FALSE(w.swdirsetend.enabled());
        EXPECT_TRUE(w.swdowndir.enabled());
        w.requestClose();
        EXPECT_TRUE(w.isOpen()) << "the close box is refused too";
        w.swdowndir.click();
        EXPECT_EQ(w.txtdowndir.text(), downloadDir());
        EXPECT_FALSE(w.txtdowndir.enabled());
        EXPECT_TRUE(w.swdirsetend.enabled());
        w.requestClose();
        EXPECT_FALSE(w.isOpen());
    });
    EXPECT_EQ(app.settings.downloaddir, downloadDir());
}

TEST_F(DirectorySettingsWindowTest, TheTerminalRowOpensThePickerThatWantsTheTerminal) {
    app.settings.hidetermdir = JoinPath(root(), "gone");
    // Serves both openings. The first time OK is refused with a message and the picker stays open,
    // so it has to be cancelled; the second time OK closes it.
    host.onWindow("hidedirsel", [&](ui::Window& window) {
        auto& picker = static_cast<DirectoryPicker&>(window);
        picker.SWOK.click();
        if (picker.isOpen()) picker.SWCAN.click();
    });
    run([&](Window& w) {
        EXPECT_TRUE(w.swhidedirset.enabled());
        w.swhidedirset.click();
        EXPECT_FALSE(w.swdirsetend.enabled());
        w.swdirsetend.click();  // disabled: nothing happens
        EXPECT_TRUE(w.isOpen());
        // Set behind the open window's back, so that the second picker starts on a folder that
        // does hold the terminal.
        app.settings.hidetermdir = terminalDir();
        w.swhidedirset.click();
        w.swdirsetend.click();
    });
    ASSERT_EQ(host.messages().size(), 1u) << "only where the folder shown holds no terminal";
    EXPECT_EQ(host.messages()[0].text, "このﾃﾞｨﾚｸﾄﾘｰには秀termの実行ﾌｧｲﾙがありません。");
    EXPECT_EQ(host.opened(), (std::vector<std::string>{"dirset", "hidedirsel", "hidedirsel"}));
}

TEST_F(DirectorySettingsWindowTest, StartUpAndTheMenuOpenIt) {
    // Fills in app.open, through which the window is opened below.
    ConnectOpeners(app);
    host.onWindow("dirset", [](ui::Window& w) { static_cast<Window&>(w).swdirsetend.click(); });
    app.open.directorySettings(app);
    EXPECT_EQ(host.opened(), std::vector<std::string>{"dirset"});
}

}  // namespace
}  // namespace app
