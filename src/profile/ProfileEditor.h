#pragma once
// envprof, "プロフィールの変更": the user's own profile, which items of it are
// public, and through selfprofedit, "自己紹介の編集", the self-introduction.
#include <array>

#include "context/AppWindow.h"
#include "ui/Control.h"
#include "ui/StandardButtons.h"

namespace profile {

class ProfileEditor : public context::AppWindow {
public:
    explicit ProfileEditor(context::App& app);

    ui::Frame frmprofile{*this, "frmprofile", "プロフィールの登録"};
    ui::Label lblkname{*this, "lblkname", "名前(漢字)"};
    ui::TextBox txtkname{*this, "txtkname"};
    ui::Label lblname{*this, "lblname", "ふりがな"};
    ui::TextBox txtname{*this, "txtname"};
    ui::Label lblhndl{*this, "lblhndl", "ハンドル"};
    ui::TextBox txthndl{*this, "txthndl"};
    ui::Label lblsex{*this, "lblsex", "性別"};
    ui::OptionButton swmale{*this, "swmale", "男性"};
    ui::OptionButton swfemale{*this, "swfemale", "女性"};
    // Can be selected, but acceptable() refuses it, so it is never stored.
    ui::OptionButton optother{*this, "optother", "その他"};
    ui::Label lblbirthday{*this, "lblbirthday", "生年月日"};
    ui::TextBox txtbirthday{*this, "txtbirthday"};
    // The form CheckBirthDateText takes apart: 19650403 is year 1965, month 4, day 3.
    ui::Label lblbirthform{*this, "lblbirthform", "(YYYYMMDD形式)"};
    ui::Label lblwork{*this, "lblwork", "職業"};
    ui::TextBox txtwork{*this, "txtwork"};
    ui::Label lbllike{*this, "lbllike", "趣味"};
    ui::TextBox txtlike{*this, "txtlike"};
    ui::Label lblmac{*this, "lblmac", "使用機種"};
    ui::TextBox txtmac{*this, "txtmac"};
    ui::Label lbladrno{*this, "lbladrno", "郵便番号"};
    ui::TextBox txtadrno{*this, "txtadrno"};
    ui::Label lbladr1{*this, "lbladr1", "都道府県"};
    ui::TextBox txtadr1{*this, "txtadr1"};
    ui::Label lbladr2{*this, "lbladr2", "市/区/郡"};
    ui::TextBox txtadr2{*this, "txtadr2"};
    ui::Label lbladr3{*this, "lbladr3", "所番地"};
    ui::TextBox txtadr3{*this, "txtadr3"};
    ui::Label lbltelno{*this, "lbltelno", "電話番号"};
    ui::TextBox txttelno{*this, "txttelno"};
    // The check boxes from here on become the y and n marks of profshow.txt.
    ui::CheckBox chkkname{*this, "chkkname", "公開"};
    ui::CheckBox chkname{*this, "chkname", "公開"};
    ui::CheckBox chkhndl{*this, "chkhndl", "公開"};
    // The sex has a public mark like the other items, although it has no text box.
    ui::CheckBox chksex{*this, "chksex", "公開"};
    ui::CheckBox chkbirthday{*this, "chkbirthday", "公開"};
    ui::CheckBox chkwork{*this, "chkwork", "公開"};
    ui::CheckBox chklike{*this, "chklike", "公開"};
    ui::CheckBox chkmac{*this, "chkmac", "公開"};
    ui::CheckBox chkadrno{*this, "chkadrno", "公開"};
    ui::CheckBox chkadr1{*this, "chkadr1", "公開"};
    ui::CheckBox chkadr2{*this, "chkadr2", "公開"};
    ui::CheckBox chkadr3{*this, "chkadr3", "公開"};
    ui::CheckBox chktelno{*this, "chktelno", "公開"};
    ui::Button sweditor{*this, "sweditor", "自己紹介の編集(&E)"};
    ui::Button swok{*this, "swok", "決定(&S)"};
    ui::CancelButton swcan{*this, "swcan"};
    ui::HelpButton swhelp{*this, "swhelp"};

protected:
    void onLoad() override;

private:
    // Runs acceptable(), writes the profile, then the settings, and closes; a refused check or a
    // failed write leaves the window open.
    void confirm();
    // False, with the message, when the profile cannot be stored as entered.
    bool acceptable() const;

    // The text box of each item in the order of proffile.txt; none for the sex.
    std::array<ui::TextBox*, 13> m_boxes;
    // The public mark of each item, at the same index as in m_boxes. No entry is null, so these
    // are used without a test.
    std::array<ui::CheckBox*, 13> m_public;
};

class SelfIntroEditor : public context::AppWindow {
public:
    explicit SelfIntroEditor(context::App& app);

    ui::TextBox txtedit{*this, "txtedit"};
    ui::Button swok{*this, "swok", "決定(&S)"};
    ui::CancelButton swcan{*this, "swcan"};
    ui::HelpButton swhelp{*this, "swhelp"};

protected:
    void onLoad() override;
};

// Opens the profile change window.
void EditProfile(context::App& app);

}  // namespace profile
