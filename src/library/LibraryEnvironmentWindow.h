#pragma once
// frmlibenv, "ライブラリ環境設定": fetches the list of libraries, or the
// information and kinds of the chosen ones. Confirmed when the information
// arrived whole, so that the opener goes on to the library choice.
#include "context/AppWindow.h"
#include "ui/Control.h"
#include "ui/ListControls.h"
#include "ui/StandardButtons.h"

namespace library {

class LibraryEnvironmentWindow : public context::AppWindow {
public:
    explicit LibraryEnvironmentWindow(context::App& app);

    ui::Frame frmlibok{*this, "frmlibok", "ﾗｲﾌﾞﾗﾘｰ一覧表"};
    ui::OptionButton optliball{*this, "optliball", "一覧の取得", &frmlibok};
    ui::OptionButton optlibsel{*this, "optlibsel", "情報の取得", &frmlibok};
    ui::ListBox lstlib{*this, "lstlib", true};
    ui::Button swlinlistasc{*this, "swlinlistasc", "ASCII netに接続(&A)"};
    ui::CancelButton swcan{*this, "swcan"};
    ui::HelpButton swhelp{*this, "swhelp"};

protected:
    void onLoad() override;

private:
    void fillLibraries();
    void fetchList();
    void fetchInformation();
};

}  // namespace library
