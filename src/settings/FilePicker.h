#pragma once
// filesellect, "ファイルの指定": the picker for one or more files. It opens in
// the opener's folder with the opener's patterns (the first preset) and hands
// back the selected files as full paths, in list order.
#include <optional>
#include <string>
#include <vector>

#include "settings/AppWindow.h"
#include "ui/Control.h"
#include "ui/FileControls.h"
#include "ui/ListControls.h"
#include "ui/StandardButtons.h"

namespace settings {

class FilePicker : public AppWindow {
public:
    FilePicker(App& app, std::string folder, std::vector<std::string> patterns);

    ui::Label lblfilename{*this, "lblfilename", "ファイル名(&N):"};
    ui::TextBox filename{*this, "filename"};
    ui::FileList Filesel{*this, "Filesel", true};
    ui::Label lbldirname{*this, "lbldirname", "ディレクトリ(&D):"};
    ui::Label DIRNAME{*this, "DIRNAME"};
    ui::DirList Dirsel{*this, "Dirsel"};
    ui::Label lblfiletype{*this, "lblfiletype", "ファイルの種類(&T):"};
    ui::ComboBox FILETYPECMB{*this, "FILETYPECMB"};
    ui::Label lbldrive{*this, "lbldrive", "ドライブ(&V):"};
    ui::DriveList DRIVESEL{*this, "DRIVESEL"};
    ui::Button SWOK{*this, "SWOK", "決定(&U)"};
    ui::CancelButton SWCAN{*this, "SWCAN"};
    ui::HelpButton SWHELP{*this, "SWHELP"};

    // Filled when confirmed (app.cancelFlag 0); app.cancelFlag is 1 otherwise.
    const std::vector<std::string>& chosenFiles() const { return m_chosen; }

protected:
    void onLoad() override;

private:
    void confirm();

    std::string m_folder;
    std::vector<std::string> m_chosen;
};

// Opens filesellect modally; the chosen files, nothing when cancelled.
std::optional<std::vector<std::string>> ChooseFiles(App& app, const std::string& folder,
                                                    const std::vector<std::string>& patterns);

}  // namespace settings
