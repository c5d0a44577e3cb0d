#pragma once
// forumsetting, "ログの登録": the list of log files whose forums, base notes
// and messages are to be registered, each through frmupdate.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "settings/AppWindow.h"
#include "ui/Control.h"
#include "ui/ListControls.h"
#include "ui/StandardButtons.h"

namespace store {

// The multi-file picker: opens in the folder with the patterns (the first
// preset) and returns the chosen files as full paths, nothing when cancelled.
using ChooseFiles = std::function<std::optional<std::vector<std::string>>(const std::string& folder,
                                                                          const std::vector<std::string>& patterns)>;

class ForumSettingWindow : public settings::AppWindow {
public:
    ForumSettingWindow(settings::App& app, ChooseFiles chooseFiles);

    ui::ListBox logfilelist{*this, "logfilelist"};
    ui::Button swforumfilesel{*this, "swforumfilesel", "追加(&A)"};
    ui::Button swdeletelog{*this, "swdeletelog", "削除(&D)"};
    ui::Button swfrmsellectend{*this, "swfrmsellectend", "登録(&E)"};
    ui::CancelButton swfrmsettingcan{*this, "swfrmsettingcan"};
    ui::HelpButton swforumsettinghelp{*this, "swforumsettinghelp"};

private:
    void addFiles();
    void deleteFile();
    void registerFiles();

    ChooseFiles m_chooseFiles;
};

}  // namespace store
