/*
 * Lets the user pick a folder in a modal window and returns it. A new drive resets the folder
 * list, and a change in the folder list updates the path label. Confirming copies the path into
 * m_chosen before the window closes, and ChooseDirectory reads it only then.
 */
#include "app/DirectoryChooser.h"

#include "app/PickerWindow.h"
#include "common/Path.h"
#include "ui/Host.h"
#include "ui/Layout.h"

namespace app {

DirectoryChooser::DirectoryChooser(context::App& app, std::string folder)
    : context::AppWindow(app, "dirsellect", "ディレクトリの指定"), m_folder(std::move(folder)) {
    setHelpTopic(3026);
    lblpath.setSizeHint(32, 2);
    Dirsel.setSizeHint(32, 10);
    DRIVESEL.setSizeHint(32);
    DRIVESEL.onChange = [this] { Dirsel.setPath(DRIVESEL.drive()); };
    Dirsel.onChange = [this] { lblpath.setCaption(Dirsel.path()); };
    SWOK.setDefault(true);
    SWOK.onClick = [this] {
        m_chosen = Dirsel.path();
        // A root may already end in the separator; adding one blindly would double it.
        if (!m_chosen.ends_with(common::kSeparator)) m_chosen += common::kSeparator;
        markConfirmed();
        close();
    };
    setLayout(ui::Row({ui::Column({lblpath, Dirsel, DRIVESEL}), ui::ButtonColumn({SWOK, SWCAN, SWHELP})}));
}

void DirectoryChooser::onLoad() { ShowFolder(DRIVESEL, Dirsel, m_folder); }

std::optional<std::string> ChooseDirectory(context::App& app, const std::string& folder) {
    DirectoryChooser chooser(app, folder);
    if (app.host.showModal(chooser) != ui::Closed::Confirmed) return std::nullopt;
    return chooser.chosen();
}

}  // namespace app
