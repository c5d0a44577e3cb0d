/*
 * Connects the controls of a file picker and guards the action that a derived window supplies. The
 * constructor sets the handlers and the layout, and onLoad then chooses the first pattern and
 * folder, with the handlers already in place. The button and the double click both go through
 * confirm, which either refilters the list or calls act.
 */
#include "app/PickerWindow.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "common/Path.h"
#include "common/TextFile.h"
#include "ui/Host.h"
#include "ui/Layout.h"

namespace fs = std::filesystem;

namespace app {

namespace {

// The listed drive the folder lies on: the longest that is a leading part of its path.
std::string DriveOf(const ui::DriveList& drives, const std::string& folder) {
    // The current drive is the answer when no listed drive holds the folder.
    std::string best = drives.drive();
    std::size_t bestLength = 0;
    for (const std::string& drive : drives.drives()) {
        const std::string root = common::StripTrailingSeparator(drive);
        // The separator is added before comparing, so that "/mnt/a" does not hold "/mnt/ab". A
        // root that already ends in one, such as "/", gets no second.
        const bool holds =
            folder == root || folder.starts_with(root.ends_with(common::kSeparator) ? root : root + common::kSeparator);
        // For "/mnt/usb/logs" both "/" and "/mnt/usb" match, and the longer one wins whatever the
        // order of the list.
        if (holds && drive.size() > bestLength) {
            best = drive;
            bestLength = drive.size();
        }
    }
    return best;
}

// The folder itself or, when it is gone, the nearest folder above it that exists; "" when none.
std::string ExistingFolder(const std::string& folder) {
    fs::path path = common::FsPath(folder);
    std::error_code ec;
    // With the error code argument, a folder that cannot be examined counts as missing instead of
    // raising an exception.
    while (!path.empty() && !fs::is_directory(path, ec)) {
        fs::path parent = path.parent_path();
        // The parent of a root is the root itself, so without this test the climb would never end.
        // A relative path instead shrinks to an empty one, which stops the loop.
        if (parent == path) return {};
        path = std::move(parent);
    }
    return common::PathText(path);
}

}  // namespace

void ShowFolder(ui::DriveList& drives, ui::DirList& folders, const std::string& folder) {
    std::string shown = ExistingFolder(folder);
    if (shown.empty()) shown = drives.drive();
    // The drive goes first. In PickerWindow the drive's change handler moves the directory list to
    // the drive, which in the other order could replace the folder just shown.
    drives.setDrive(DriveOf(drives, shown));
    folders.setPath(shown);
}

PickerWindow::PickerWindow(context::App& app, const PickerSetup& setup, std::string folder)
    : context::AppWindow(app, setup.name, setup.caption),
      Filesel(*this, "Filesel", setup.multiSelect),
      m_folder(std::move(folder)),
      m_preset(setup.preset) {
    setHelpTopic(setup.helpTopic);
    FILETYPECMB.setItems(setup.patterns);
    filename.setSizeHint(28);
    Filesel.setSizeHint(28, 10);
    DIRNAME.setSizeHint(28, 2);
    Dirsel.setSizeHint(28, 8);
    FILETYPECMB.setSizeHint(28);
    DRIVESEL.setSizeHint(28);

    DRIVESEL.onChange = [this] { Dirsel.setPath(DRIVESEL.drive()); };
    Dirsel.onChange = [this] {
        DIRNAME.setCaption(Dirsel.path());
        Filesel.setPath(Dirsel.path());
    };
    Filesel.onClick = [this] { filename.setText(Filesel.fileName()); };
    Filesel.onDoubleClick = [this] { confirm(true); };
    FILETYPECMB.onClick = [this] {
        // The pattern also goes into the name box, so confirming right after choosing it filters
        // again and does not run the action.
        filename.setText(FILETYPECMB.text());
        Filesel.setPattern(FILETYPECMB.text());
    };
    SWOK.onClick = [this] { confirm(false); };
    SWOK.setDefault(true);
    layOut({SWOK, SWCAN, SWHELP});
}

void PickerWindow::layOut(std::initializer_list<ui::Layout> buttons) {
    setLayout(ui::Row({ui::Column({lblfilename, filename, Filesel, lblfiletype, FILETYPECMB}),
                       ui::Column({lbldirname, DIRNAME, Dirsel, lbldrive, DRIVESEL}), ui::ButtonColumn(buttons)}));
}

void PickerWindow::onLoad() {
    // With the patterns "*.log" and "*.*", a preset of "*.*" gives index 1; a preset that is not
    // listed gives 0.
    const auto preset = std::find(FILETYPECMB.items().begin(), FILETYPECMB.items().end(), m_preset);
    FILETYPECMB.setListIndex(
        preset == FILETYPECMB.items().end() ? 0 : static_cast<int>(preset - FILETYPECMB.items().begin()));
    ShowFolder(DRIVESEL, Dirsel, m_folder);
}

void PickerWindow::confirm(bool doubleClick) {
    const std::string& text = filename.text();
    if (text.find_first_of("*?") != std::string::npos) {
        Filesel.setPattern(text);
        return;
    }
    // Only file errors are turned into the message about the name; other exceptions, such as the
    // one that ends the program, pass through.
    try {
        act(doubleClick);
    } catch (const common::FileError&) {
        reportBadFileName();
    }
}

void PickerWindow::reportBadFileName() {
    m_app.host.message("ファイルネームが正しくありません。", "TOVからの通告", ui::Icon::None);
    filename.setText({});
}

// The folder is the one the file list shows, joined to whatever the box holds; whether such a file
// exists is not tested here.
std::string PickerWindow::chosenFile() const { return common::JoinPath(Filesel.path(), filename.text()); }

}  // namespace app
