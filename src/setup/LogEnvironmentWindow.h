/*
 * Declares the window's controls as public members and keeps the editing state private. Two pieces
 * of state steer the work: m_edited collects the changes, and m_showing holds off click handlers
 * while the controls are being filled. The helper tables link controls to settings by position, so
 * their order is part of how loading and storing work.
 */
#pragma once
// envirnmentfrm, "ログ動作環境": the keywords that split captured logs, the log
// viewer's limits and the speed options. It edits a copy of the settings and
// stores it on 決定, so that closing it without 決定 changes nothing.
#include <array>

#include "context/AppWindow.h"
#include "settings/Settings.h"
#include "ui/Control.h"
#include "ui/ListControls.h"
#include "ui/StandardButtons.h"

namespace setup {

class LogEnvironmentWindow : public context::AppWindow {
public:
    explicit LogEnvironmentWindow(context::App& app);

    ui::Label logselectlabel{*this, "logselectlabel", "ログの分割で使用するキーワードを変更する。"};
    ui::Label lblheaderline{*this, "lblheaderline"};
    ui::Label lblleft{*this, "lblleft", "先頭"};
    ui::Label lblstr1{*this, "lblstr1", "文字列1"};
    ui::Label lblstr2{*this, "lblstr2", "文字列2"};
    ui::Label lblstr3{*this, "lblstr3", "文字列3"};
    ui::Label lblstr4{*this, "lblstr4", "文字列4"};
    ui::CheckBox line1check{*this, "line1check", "1行目"};
    ui::CheckBox line2check{*this, "line2check", "2行目"};
    ui::CheckBox line3check{*this, "line3check", "3行目"};
    ui::CheckBox line4check{*this, "line4check", "4行目"};
    ui::ComboBox line1left{*this, "line1left"};
    ui::ComboBox line2left{*this, "line2left"};
    ui::ComboBox line3left{*this, "line3left"};
    ui::ComboBox line4left{*this, "line4left"};
    ui::ComboBox line1str1{*this, "line1str1"};
    ui::ComboBox line1str2{*this, "line1str2"};
    ui::ComboBox line2str1{*this, "line2str1"};
    ui::ComboBox line2str2{*this, "line2str2"};
    ui::ComboBox line3str1{*this, "line3str1"};
    ui::ComboBox line3str2{*this, "line3str2"};
    ui::ComboBox line4str1{*this, "line4str1"};
    ui::ComboBox line4str2{*this, "line4str2"};
    ui::ComboBox line4str3{*this, "line4str3"};
    ui::ComboBox line4str4{*this, "line4str4"};
    ui::Label lbllogline{*this, "lbllogline", "最大ログ表示文字数"};
    ui::TextBox logline{*this, "logline"};
    ui::CheckBox loghardcheck{*this, "loghardcheck", "最大ログ表示文字数を越えた場合は参照エディターを起動する。"};
    ui::Button sweditor{*this, "sweditor", "Editor指定(&E)"};
    ui::Label lbleditorcap{*this, "lbleditorcap", "指定ｴﾃﾞｨﾀｰ"};
    ui::Label lbleditor{*this, "lbleditor"};
    ui::CheckBox chkmemory{*this, "chkmemory", "可能なかぎりメモリを使用し高速化を図る。"};
    ui::Label lblrescountcap{*this, "lblrescountcap", "ﾚｽﾎﾟﾝｽ上限件数"};
    // Starts with the low-speed range; showResponseLimit() sets the range again for the mode in
    // use.
    ui::Slider scrrescnt{*this, "scrrescnt", kLeastResponses, kLowSpeedMaximum};
    ui::Label lblrescount{*this, "lblrescount"};
    ui::Label lblwinprty{*this, "lblwinprty", "Windows処理優先度"};
    ui::Slider winprtyScroll{*this, "winprtyScroll", 0, 100};
    ui::Label winprtycnt{*this, "winprtycnt"};
    ui::Button swfirstsetting{*this, "swfirstsetting", "初期化(&I)"};
    ui::Button swenvok{*this, "swenvok", "決定(&U)"};
    ui::CancelButton swenvcan{*this, "swenvcan"};
    ui::HelpButton swenvhelp{*this, "swenvhelp"};

    // Lower end of the slider in both modes; only the upper end depends on chkmemory.
    static constexpr int kLeastResponses = 10;
    static constexpr int kLowSpeedMaximum = 2048;
    static constexpr int kHighSpeedMaximum = 32767;

protected:
    void onLoad() override;

private:
    // A keyword list and the cell of the settings it edits.
    struct KeywordList {
        // Both members are references, so an entry is valid only as long as the window and must
        // not be kept beyond it.
        ui::ComboBox& list;
        std::string& setting;
    };
    // Built anew on each call and cheap to copy, as it holds no texts itself. The order has to
    // match kKeywordItems.
    std::array<KeywordList, 14> keywordLists();
    // Index 0 is the first line of a log header, matching the index of linecheckon.
    std::array<ui::CheckBox*, 4> lineChecks() { return {&line1check, &line2check, &line3check, &line4check}; }

    // Fills the controls from m_edited, on loading and again after a reset to the defaults.
    void show();
    void showResponseLimit();
    void switchMemoryMode();
    void switchEditorOption();
    void chooseEditor();
    // Returns false, with a message shown and nothing stored, when the input is refused; the
    // caller closes the window only on true.
    bool confirm();
    // The limit of the mode shown, which the slider edits.
    long long& responseLimit();

    settings::Settings m_edited;  // stored on 決定
    // True only inside show(), while it sets the controls.
    bool m_showing = false;
};

}  // namespace setup
