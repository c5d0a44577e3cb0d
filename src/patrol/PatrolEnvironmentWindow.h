#pragma once
// envjunkaisetting, the patrol settings window: two patrol options and the
// monthly handling of past logs (what, from what age, where to, packed how).
// 登録 checks the choices, stores them and saves the settings.
#include "context/AppWindow.h"
#include "ui/Control.h"
#include "ui/ListControls.h"
#include "ui/StandardButtons.h"

namespace patrol {

class PatrolEnvironmentWindow : public context::AppWindow {
public:
    explicit PatrolEnvironmentWindow(context::App& app);

    ui::CheckBox chkfrmonce{*this, "chkfrmonce", "１日にフォーラムは２回巡回しない"};
    ui::CheckBox chkfrmcmntjunkai{*this, "chkfrmcmntjunkai", "初回巡回時は直近１ヶ月の巡回指定をする。"};
    ui::Frame frmpastlog{*this, "frmpastlog", "過去ログの扱い"};
    ui::CheckBox chklogmove{*this, "chklogmove", "指定時期より過去のログを移動・削除・複写する。"};
    ui::Frame frmdate{*this, "frmdate", "指定時期"};
    ui::CheckBox chknow{*this, "chknow", "即時"};
    ui::ComboBox cmbyear{*this, "cmbyear"};
    ui::ComboBox cmbmonth{*this, "cmbmonth"};
    ui::Label lblpastcmnt{*this, "lblpastcmnt", "より過去のログに対して移動・削除・複写の処理を行う。"};
    ui::Frame frmlogdo{*this, "frmlogdo", "ログの扱い"};
    ui::OptionButton optmove{*this, "optmove", "移動", &frmlogdo};
    ui::OptionButton optdelete{*this, "optdelete", "削除", &frmlogdo};
    ui::OptionButton optcopy{*this, "optcopy", "複写", &frmlogdo};
    ui::Frame frmmvcp{*this, "frmmvcp", "移動・複写先ﾃﾞｨﾚｸﾄﾘ"};
    ui::TextBox txtview{*this, "txtview"};
    ui::Button swview{*this, "swview", "参照(&V)"};
    ui::Frame frmcmp{*this, "frmcmp", "圧縮時のファイル名"};
    ui::CheckBox chkcmpress{*this, "chkcmpress", "圧縮する"};
    ui::OptionButton optdate{*this, "optdate", "作成日付(Dyyyymm.lzh)", &frmcmp};
    ui::OptionButton optcmnt{*this, "optcmnt", "発言年月(Cyyyymm.lzh)", &frmcmp};
    ui::Button swjunkaiupdate{*this, "swjunkaiupdate", "登録(&U)"};
    ui::CancelButton swjunkaican{*this, "swjunkaican"};
    ui::HelpButton swjunkaihelp{*this, "swjunkaihelp"};

protected:
    void onLoad() override;

private:
    void clearNow();
    void chooseDirectory();
    // The first refusal of the choices, shown; false when there is none.
    bool refused();
    void registerSettings();
};

void OpenPatrolEnvironment(context::App& app);

}  // namespace patrol
