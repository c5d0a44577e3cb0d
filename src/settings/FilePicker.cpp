/*
 * Shows a modal window for picking files and returns their full paths. The lists are chained: a
 * new drive sets the folder list, and a new folder sets the caption and the file list. The outcome
 * travels through cancelFlag, which onLoad() sets to 1 and a successful confirm() sets to 0;
 * ChooseFiles() reads it after the window has closed.
 */
#include "settings/FilePicker.h"

#include <filesystem>
#include <system_error>

#include "common/Path.h"
#include "ui/Host.h"

namespace fs = std::filesystem;

namespace settings {

namespace {

// The folder itself or, when it is gone, the nearest folder above it that exists.
std::string ExistingFolder(const std::string& folder) {
    fs::path path = common::FsPath(folder);
    std::error_code ec;
    // With the error_code form a path that cannot be examined counts as missing instead of
    // throwing. If only /logs exists, /logs/1997/may ends at /logs.
    while (!path.empty() && !fs::is_directory(path, ec)) {
        fs::path parent = path.parent_path();
        // A root is its own parent, so without this test a missing drive would loop forever.
        if (parent == path) return {};
        path = std::move(parent);
    }
    return common::PathText(path);
}

// The listed drive the folder lies on: the longest that is a leading part of its path.
std::string DriveOf(const ui::DriveList& drives, const std::string& folder) {
    std::string best = drives.drive();
    std::size_t bestLength = 0;
    for (const std::string& drive : drives.drives()) {
        const std::string root = common::StripTrailingSeparator(drive);
        // The separator is added so that /mnt/d does not claim /mnt/data. Both / and /mnt/d hold
        // /mnt/d/logs, and the longer one wins below.
        const bool holds =
            folder == root || folder.starts_with(root.ends_with(common::kSeparator) ? root : root + common::kSeparator);
        if (holds && drive.size() > bestLength) {
            best = drive;
            bestLength = drive.size();
        }
    }
    return best;
}

}  // namespace

FilePicker::FilePicker(App& app, std::string folder, std::vector<std::string> patterns)
    : AppWindow(app, "filesellect", "ファイルの指定"), m_folder(std::move(folder)) {
    setHelpTopic(3026);
    FILETYPECMB.setItems(std::move(patterns));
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
    Filesel.onDoubleClick = [this] { confirm(); };
    FILETYPECMB.onClick = [this] {
        filename.setText(FILETYPECMB.text());
        Filesel.setPattern(FILETYPECMB.text());
    };
    SWOK.onClick = [this] { confirm(); };
    SWOK.setDefault(true);

    setLayout(ui::Row({ui::Column({lblfilename, filename, Filesel, lblfiletype, FILETYPECMB}),
                       ui::Column({lbldirname, DIRNAME, Dirsel, lbldrive, DRIVESEL}),
                       ui::ButtonColumn({SWOK, SWCAN, SWHELP})}));
}

void FilePicker::onLoad() {
    m_app.cancelFlag = 1;  // closing in any way but 決定 cancels
    m_chosen.clear();
    FILETYPECMB.setListIndex(0);
    std::string folder = ExistingFolder(m_folder);
    if (folder.empty()) folder = DRIVESEL.drive();
    // A change of drive moves Dirsel to that drive, so the wanted folder has to be set after it.
    DRIVESEL.setDrive(DriveOf(DRIVESEL, folder));
    Dirsel.setPath(folder);
}

void FilePicker::confirm() {
    const std::string& text = filename.text();
    // A wildcard is a new filter for the list and not a choice, so the window stays open.
    if (text.find_first_of("*?") != std::string::npos) {
        Filesel.setPattern(text);
        return;
    }
    // The result comes from the selection in the list; the text box is only looked at for
    // wildcards.
    const std::vector<std::string> names = Filesel.selectedFiles();
    if (names.empty()) {
        m_app.host.message("ファイルが１つも選択されていません。", "TOVからの通告", ui::Icon::Exclamation);
        return;
    }
    m_chosen.clear();
    for (const std::string& name : names) m_chosen.push_back(common::JoinPath(Filesel.path(), name));
    m_app.cancelFlag = 0;
    close();
}

std::optional<std::vector<std::string>> ChooseFiles(App& app, const std::string& folder,
                                                    const std::vector<std::string>& patterns) {
    FilePicker picker(app, folder, patterns);
    app.host.showModal(picker);
    if (app.cancelFlag != 0) return std::nullopt;
    return picker.chosenFiles();
}

}  // namespace settings
