#pragma once
// frmlibtypesel, "ライブラリ一覧の条件指定": the search conditions of a
// listing of one library, and the run that fetches it. Confirmed when the
// listing arrived, so that the opener goes on to the download window.
#include <string>
#include <vector>

#include "context/AppWindow.h"
#include "library/LibraryFiles.h"
#include "library/LibraryScript.h"
#include "ui/Control.h"
#include "ui/ListControls.h"
#include "ui/StandardButtons.h"

namespace library {

class ConditionsWindow : public context::AppWindow {
public:
    ConditionsWindow(context::App& app, std::string library);

    // Members are constructed in declaration order, so each frame stands ahead of the option
    // buttons that are given its address.
    ui::Label lbltitle{*this, "lbltitle"};
    ui::Frame frmlibsel{*this, "frmlibsel", "ﾗｲﾌﾞﾗﾘ一覧の抽出条件指定"};
    ui::OptionButton optalllist{*this, "optalllist", "全ての内容から抽出", &frmlibsel};
    ui::OptionButton Optnewlist{*this, "Optnewlist", "最新内容から抽出", &frmlibsel};
    ui::Frame frmtype{*this, "frmtype", "ﾌｧｲﾙの種別で検索"};
    ui::OptionButton opttypenone{*this, "opttypenone", "無指定", &frmtype};
    ui::OptionButton opttypeset{*this, "opttypeset", "種別指定", &frmtype};
    ui::ListBox lstfiletype{*this, "lstfiletype"};
    ui::Frame frmkeyword{*this, "frmkeyword", "簡単な説明で検索"};
    ui::TextBox txtkeycmnt{*this, "txtkeycmnt"};
    ui::ListBox lstkeycmnt{*this, "lstkeycmnt"};
    ui::Button swkeyadd{*this, "swkeyadd", "追加(&K)"};
    ui::Button swkeydelt{*this, "swkeydelt", "削除(&L)"};
    ui::Frame frmname{*this, "frmname", "ﾌｧｲﾙ名で検索"};
    ui::TextBox txtfilename{*this, "txtfilename"};
    ui::ListBox lstfilename{*this, "lstfilename"};
    ui::Button swfileadd{*this, "swfileadd", "追加(&F)"};
    ui::Button swfiledelt{*this, "swfiledelt", "削除(&G)"};
    ui::Frame frmidsel{*this, "frmidsel", "ｱｯﾌﾟﾛｰﾄﾞIDで検索"};
    // Has no text box beside it, unlike the comments and file names: IDs come from the user ID
    // chooser.
    ui::ListBox lstid{*this, "lstid"};
    ui::Button swidadd{*this, "swidadd", "追加(&I)"};
    ui::Button swiddelt{*this, "swiddelt", "削除(&J)"};
    ui::Frame frmfilesize{*this, "frmfilesize", "ﾌｧｲﾙｻｲｽﾞで検索"};
    ui::OptionButton optnone{*this, "optnone", "無指定", &frmfilesize};
    ui::OptionButton optequal{*this, "optequal", "同じ", &frmfilesize};
    ui::OptionButton optupper{*this, "optupper", "以上", &frmfilesize};
    ui::OptionButton optunder{*this, "optunder", "以下", &frmfilesize};
    ui::TextBox txtfilesize{*this, "txtfilesize"};
    ui::Label lblbyte{*this, "lblbyte", "バイト"};
    ui::Frame frmdate{*this, "frmdate", "日付で検索"};
    ui::OptionButton optdaynone{*this, "optdaynone", "無指定", &frmdate};
    ui::OptionButton opttoday{*this, "opttoday", "その日", &frmdate};
    ui::OptionButton optfuture{*this, "optfuture", "以後", &frmdate};
    ui::OptionButton optpast{*this, "optpast", "以前", &frmdate};
    ui::Button swdate{*this, "swdate", "日付指定(&D)"};
    // Holds the chosen date as "yy/mm/dd" and is the only place it is kept; an empty caption means
    // no date yet.
    ui::Label lbldate{*this, "lbldate"};
    ui::Frame frmcount{*this, "frmcount", "ｱｸｾｽ回数で検索"};
    ui::OptionButton optnonecnt{*this, "optnonecnt", "無指定", &frmcount};
    ui::OptionButton optequalcnt{*this, "optequalcnt", "同じ", &frmcount};
    ui::OptionButton optuppercnt{*this, "optuppercnt", "以上", &frmcount};
    ui::OptionButton optcntunder{*this, "optcntunder", "以下", &frmcount};
    ui::Slider scrcnt{*this, "scrcnt", 0, 9999};
    // Shows the slider's value as text, and this text becomes the access condition.
    ui::Label lblcnt{*this, "lblcnt"};
    ui::Button swok{*this, "swok", "ASCII netに接続(&A)"};
    ui::CancelButton swcan{*this, "swcan"};
    ui::HelpButton swhelp{*this, "swhelp"};

protected:
    void onLoad() override;

private:
    void addUserIds();
    void connect();
    // Tells the user what is lacking when it returns false.
    bool conditionsComplete() const;
    // Call only after conditionsComplete() has returned true, since the kind is looked up by the
    // selected row.
    ListingConditions conditions() const;

    std::string m_library;
    // In the order of the rows of lstfiletype; empty when the library has no .knd file.
    std::vector<Kind> m_kinds;
};

}  // namespace library
