#pragma once
// dirset, "ディレクトリの指定": the five working directories. Each row shows
// its directory, is shown active while the directory is wrong, and opens its
// picker; 終了 is enabled only when all five are right. A row whose directory
// the terminal's own settings give is not changed here.
#include <array>
#include <optional>
#include <string>

#include "app/DirectoryPicker.h"
#include "context/AppWindow.h"
#include "terminal/TerminalIni.h"
#include "ui/Control.h"
#include "ui/StandardButtons.h"

namespace app {

class DirectorySettingsWindow : public context::AppWindow {
public:
    explicit DirectorySettingsWindow(context::App& app);

    ui::Label lbltovdir{*this, "lbltovdir", "Quillbayのディレクトリ"};
    ui::TextBox TOVDIRSET{*this, "TOVDIRSET"};
    ui::Button swseltovdir{*this, "swseltovdir", "設定(&C)"};
    ui::Label lbllogdir{*this, "lbllogdir", "ログのディレクトリ"};
    ui::TextBox logdirtxt{*this, "logdirtxt"};
    ui::Button swsellogdir{*this, "swsellogdir", "設定(&L)"};
    ui::Label lblmaildir{*this, "lblmaildir", "アップロードのディレクトリ"};
    ui::TextBox maildirtxt{*this, "maildirtxt"};
    ui::Button swselmaildir{*this, "swselmaildir", "設定(&M)"};
    ui::Label lblhidedir{*this, "lblhidedir", "秀termのディレクトリ"};
    ui::TextBox hidedirtxt{*this, "hidedirtxt"};
    ui::Button swhidedirset{*this, "swhidedirset", "設定(&T)"};
    ui::Label lbldowndir{*this, "lbldowndir", "ダウンロードのディレクトリ"};
    ui::TextBox txtdowndir{*this, "txtdowndir"};
    ui::Button swdowndir{*this, "swdowndir", "設定(&D)"};
    ui::Button swdirsetend{*this, "swdirsetend", "終了(&E)"};
    ui::HelpButton swdirselhelp{*this, "swdirselhelp"};

    std::string commandLineNote() const override;

protected:
    void onLoad() override;
    // The window stays while a directory is wrong.
    bool onQueryUnload() override { return swdirsetend.enabled(); }

private:
    struct Row {
        ui::Label& caption;
        ui::TextBox& text;
        ui::Button& button;
        std::string settings::Settings::*setting;
        DirectoryPickerKind picker;
        // The terminal's own setting of it, or nullptr.
        std::optional<std::string> terminal::TerminalFolders::*terminalFolder;
    };
    std::array<Row, 5> rows();
    void check();
    void pick(const Row& row);
};

// The directory settings window, modally.
void OpenDirectorySettings(context::App& app);

// The program's directory holds the program, the terminal's holds the terminal,
// the other three exist.
bool WorkingDirectoriesValid(const context::App& app);

}  // namespace app
