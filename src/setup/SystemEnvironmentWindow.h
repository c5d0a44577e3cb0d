/*
 * Declares the window for font and window placement as a set of control members plus two functions
 * of its own. onLoad brings the stored settings into the controls, and showSample redraws the
 * sample from what the two font lists hold at that moment.
 */
#pragma once
// systemenvironment, "システム動作環境": the display font of message text and
// where windows open.
#include "context/AppWindow.h"
#include "ui/Control.h"
#include "ui/ListControls.h"
#include "ui/StandardButtons.h"

namespace setup {

class SystemEnvironmentWindow : public context::AppWindow {
public:
    explicit SystemEnvironmentWindow(context::App& app);

    ui::Frame frmfont{*this, "frmfont", "表示フォントの設定"};
    ui::Label lblfonttype{*this, "lblfonttype", "フォント種類"};
    ui::ComboBox cmbfonttype{*this, "cmbfonttype"};
    ui::Label lblfontsize{*this, "lblfontsize", "フォントサイズ"};
    ui::ComboBox cmbfontsize{*this, "cmbfontsize"};
    ui::Label lblsample{*this, "lblsample", "サンプル"};
    ui::TextBox txtsample{*this, "txtsample"};
    ui::Frame frmwindows{*this, "frmwindows", "ｳｨﾝﾄﾞｳ位置の設定"};
    // Both option buttons are given frmwindows, which is declared before them and so already
    // constructed.
    ui::OptionButton optpastwindows{*this, "optpastwindows", "前回表示した位置に表示", &frmwindows};
    ui::OptionButton optmiddlewindows{*this, "optmiddlewindows", "常に画面中央に表示", &frmwindows};
    ui::Button swok{*this, "swok", "登録(&S)"};
    ui::CancelButton swcan{*this, "swcan"};
    ui::HelpButton swhelp{*this, "swhelp"};

protected:
    void onLoad() override;

private:
    void showSample(const char* text);
};

}  // namespace setup
