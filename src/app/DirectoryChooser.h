#pragma once
// dirsellect, "ディレクトリの指定": chooses a plain directory with the drive
// and directory lists and hands it back to its opener with a trailing separator.
#include <optional>
#include <string>

#include "context/AppWindow.h"
#include "ui/Control.h"
#include "ui/FileControls.h"
#include "ui/StandardButtons.h"

namespace app {

class DirectoryChooser : public context::AppWindow {
public:
    DirectoryChooser(context::App& app, std::string folder);

    ui::Label lblpath{*this, "lblpath"};
    ui::DirList Dirsel{*this, "Dirsel"};
    ui::DriveList DRIVESEL{*this, "DRIVESEL"};
    ui::Button SWOK{*this, "SWOK", "決定(&U)"};
    ui::CancelButton SWCAN{*this, "SWCAN"};
    ui::HelpButton SWHELP{*this, "SWHELP"};

    // Filled when confirmed.
    const std::string& chosen() const { return m_chosen; }

protected:
    void onLoad() override;

private:
    std::string m_folder;
    std::string m_chosen;
};

// Opens dirsellect on `folder`; the chosen directory ending in a separator, nothing when cancelled.
std::optional<std::string> ChooseDirectory(context::App& app, const std::string& folder);

}  // namespace app
