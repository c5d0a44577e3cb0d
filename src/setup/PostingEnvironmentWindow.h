/*
 * Declares a window whose controls are its own members, so they are constructed with it, in the
 * order written here and after the AppWindow base they are handed. The state between events is
 * small: the edited settings, a flag, and a pointer to one of the three option buttons that go
 * with the single footer text box.
 */
#pragma once
// editenvironment, "発言動作環境": greetings, footers, the honorific guard and
// reformatting of new posts. It edits a copy of the settings and stores it on
// 登録, so that closing the window without 登録 changes nothing.
#include <string>

#include "context/AppWindow.h"
#include "settings/Settings.h"
#include "ui/Control.h"
#include "ui/ListControls.h"
#include "ui/StandardButtons.h"

namespace setup {

class PostingEnvironmentWindow : public context::AppWindow {
public:
    explicit PostingEnvironmentWindow(context::App& app);

    ui::CheckBox chkhead{*this, "chkhead", "発言の先頭にヘッダーを付加する。"};
    ui::Label lblheadres{*this, "lblheadres", "ﾚｽﾎﾟﾝｽ"};
    ui::ComboBox cmbheadres{*this, "cmbheadres"};
    ui::Label lblheadmail{*this, "lblheadmail", "メール"};
    ui::ComboBox cmbheadmail{*this, "cmbheadmail"};
    ui::CheckBox chktovb{*this, "chktovb", "TOVバスターを使用する。"};
    ui::CheckBox chktovc{*this, "chktovc", "ちゃん"};
    ui::CheckBox chktovs{*this, "chktovs", "さん"};
    ui::CheckBox chktovk{*this, "chktovk", "くん"};
    ui::CheckBox chkfoot{*this, "chkfoot", "発言の最後にフッターを付加する。"};
    ui::OptionButton optbase{*this, "optbase", "ﾍﾞｰｽﾉｰﾄ"};
    ui::OptionButton optres{*this, "optres", "ﾚｽﾎﾟﾝｽ"};
    ui::OptionButton optmail{*this, "optmail", "電子ﾒｰﾙ"};
    ui::TextBox txtfootbase{*this, "txtfootbase"};
    ui::CheckBox chkseikei{*this, "chkseikei", "編集後常に整形を行う。"};
    ui::Label lblseikeicap{*this, "lblseikeicap", "整形桁数"};
    // The two limits are declared further down, which works because a member initializer sees the
    // whole class. The slider runs from 20 to 120.
    ui::Slider hsseikei{*this, "hsseikei", kNarrowestLine, kWidestLine};
    ui::Label lblseikei{*this, "lblseikei"};
    ui::CheckBox editorchk{*this, "editorchk", "発言の削除時に、発言ファイルも削除する。"};
    ui::CheckBox chktovadv{*this, "chktovadv", "Quillbayの使用を宣言する。"};
    ui::Button swenvupd{*this, "swenvupd", "登録(&U)"};
    ui::CancelButton swenvcan{*this, "swenvcan"};
    ui::HelpButton swenvhelp{*this, "swenvhelp"};

    static constexpr int kNarrowestLine = 20;
    static constexpr int kWidestLine = 120;

protected:
    void onLoad() override;

private:
    std::string& footerShown();
    void chooseFooter(ui::OptionButton& option);
    void enableGuard();
    void enableFooter();
    void confirm();

    // Points at a button of this same object, so it must not be carried over to another window.
    ui::OptionButton* m_footerShown = &optbase;
    // Holds only the defaults of Settings until it is assigned, so it has to be filled before its
    // values are shown or stored.
    settings::Settings m_edited;  // stored on 登録
    bool m_showing = false;
};

}  // namespace setup
