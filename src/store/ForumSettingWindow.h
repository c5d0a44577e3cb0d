#pragma once
// forumsetting, "ログの登録": the list of log files whose forums, base notes
// and messages are to be registered, each through frmupdate.
#include "context/AppWindow.h"
#include "ui/Control.h"
#include "ui/ListControls.h"
#include "ui/StandardButtons.h"

namespace store {

class ForumSettingWindow : public context::AppWindow {
public:
    explicit ForumSettingWindow(context::App& app);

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
};

}  // namespace store
