#pragma once
// The picker family, built like the classic file dialog: a file name box, the
// file list, the directory list with the path it shows, the file patterns and
// the drives. Choosing a drive moves the directory list, the directory list
// moves the file list, a click on a file or a pattern fills the file name box.
// Confirming (決定 or a double click on a file) with a pattern in the box only
// refilters the list; otherwise the member's own action runs.
#include <string>
#include <vector>

#include "context/AppWindow.h"
#include "ui/Control.h"
#include "ui/FileControls.h"
#include "ui/ListControls.h"
#include "ui/StandardButtons.h"

namespace app {

struct PickerSetup {
    std::string name, caption;
    std::vector<std::string> patterns;
    std::string preset;  // the pattern shown first; the first of the list when not listed
    int helpTopic = 0;
    bool multiSelect = false;
};

class PickerWindow : public context::AppWindow {
public:
    ui::Label lblfilename{*this, "lblfilename", "ファイル名(&N):"};
    ui::TextBox filename{*this, "filename"};
    ui::FileList Filesel;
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

protected:
    // Opens in `folder`, or the nearest folder above it that exists.
    PickerWindow(context::App& app, const PickerSetup& setup, std::string folder);
    void onLoad() override;
    // The member's action on 決定 or a double click on a file. A file error in it
    // tells the user that the file name is wrong and keeps the window open.
    virtual void act(bool doubleClick) = 0;
    // Runs the action unless the file name box holds a pattern.
    void confirm(bool doubleClick);
    // The buttons at the window's side, for a member with one more.
    void layOut(std::initializer_list<ui::Layout> buttons);
    // Tells the user that the file name is wrong and empties the box.
    void reportBadFileName();
    // The full path of the file named in the box.
    std::string chosenFile() const;

private:
    std::string m_folder;
    std::string m_preset;
};

// Shows the folder in the directory list, with its drive chosen; when the folder
// is gone, the nearest folder above it that exists, or the first drive.
void ShowFolder(ui::DriveList& drives, ui::DirList& folders, const std::string& folder);

}  // namespace app
