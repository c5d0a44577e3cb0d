#pragma once
// libdownlist, "ライブラリー情報": the last listing of a library, from which
// the chosen files are downloaded into the terminal's download directory.
#include <string>

#include "context/AppWindow.h"
#include "ui/Control.h"
#include "ui/ListControls.h"
#include "ui/StandardButtons.h"

namespace library {

class DownloadWindow : public context::AppWindow {
public:
    explicit DownloadWindow(context::App& app);

    ui::Label lblpool{*this, "lblpool", "ﾗｲﾌﾞﾗﾘｰ名"};
    ui::ComboBox cmbpool{*this, "cmbpool"};
    ui::ListBox lstfile{*this, "lstfile", true};
    ui::Button swok{*this, "swok", "ASCII netに接続(&A)"};
    ui::CancelButton swcan{*this, "swcan"};
    ui::HelpButton swhelp{*this, "swhelp"};

protected:
    void onLoad() override;

private:
    void fillEntries();
    void download();
};

}  // namespace library
