/*
 * Lets the user edit the log settings in m_edited, a copy that onLoad() takes from the
 * application. show() carries the copy into the controls and confirm() checks the input and
 * carries it back; the editor path, the priority and the limit of the mode being left are written
 * to the copy as soon as they change. keywordLists() ties the keyword lists to their strings for
 * both directions. Only a successful confirm() reaches the application's settings and the file.
 */
#include "setup/LogEnvironmentWindow.h"

#include <filesystem>
#include <string>
#include <vector>

#include "common/Path.h"
#include "common/TextFile.h"
#include "context/SettingsFile.h"
#include "setup/KeywordText.h"
#include "ui/Host.h"
#include "ui/Layout.h"

namespace setup {

namespace {

using Items = std::vector<std::string>;

// The entries of each keyword list, in the order of keywordLists().
const Items kKeywordItems[14] = {
    {" Note", kNoKeyword}, {"[ ", kNoKeyword}, {"Title:", kNoKeyword},  {"Bytes:", kNoKeyword},
    {"(", kNoKeyword},     {")", kNoKeyword},  {"]", kNoKeyword},       {kNoKeyword, "RESPONSE:"},
    {kNoKeyword},          {kNoKeyword},       {"Author:", kNoKeyword}, {"Date :", kNoKeyword},
    {"(", kNoKeyword},     {")", kNoKeyword},
};

constexpr int kLineCheckWidth = 8;
constexpr int kKeywordWidth = 12;
// The bounds in both messages repeat those tested in confirm(); change them together.
constexpr const char* kLogLineRange32 = "最大ログ表示文字数は、100-300000の範囲の数字で設定して下さい。";
constexpr const char* kLogLineRange16 = "最大ログ表示文字数は、100-30000の範囲の数字で設定して下さい。";

// Signs, blanks and decimal points fail as well as empty text, so std::stoll can be called on what
// passes without finding nothing to convert.
bool AllDigits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

LogEnvironmentWindow::LogEnvironmentWindow(context::App& app)
    : context::AppWindow(app, "envirnmentfrm", "ログ動作環境") {
    setHelpTopic(3004);
    std::array<KeywordList, 14> lists = keywordLists();
    for (std::size_t i = 0; i < lists.size(); ++i) {
        // Items and lists are matched by index alone, so a list added or moved in keywordLists()
        // needs the same change in kKeywordItems.
        lists[i].list.setItems(kKeywordItems[i]);
        lists[i].list.setSizeHint(kKeywordWidth);
    }
    for (ui::CheckBox* check : lineChecks()) check->setSizeHint(kLineCheckWidth);
    lblheaderline.setSizeHint(kLineCheckWidth);
    for (ui::Label* label : {&lblleft, &lblstr1, &lblstr2, &lblstr3, &lblstr4}) label->setSizeHint(kKeywordWidth);
    logline.setSizeHint(8);
    lbleditor.setSizeHint(40);
    lblrescount.setSizeHint(6);
    winprtycnt.setSizeHint(8);
    scrrescnt.setSizeHint(30);
    winprtyScroll.setSizeHint(30);
    scrrescnt.setLargeChange(64);
    winprtyScroll.setLargeChange(10);

    chkmemory.onClick = [this] { switchMemoryMode(); };
    loghardcheck.onClick = [this] { switchEditorOption(); };
    sweditor.onClick = [this] { chooseEditor(); };
    scrrescnt.onChange = [this] { lblrescount.setCaption(std::to_string(scrrescnt.value())); };
    winprtyScroll.onChange = [this] {
        // Written to the copy at once; confirm() does not read this slider again.
        m_edited.windowsbackcount = winprtyScroll.value();
        winprtycnt.setCaption(std::to_string(winprtyScroll.value()) + " / 100");
    };
    swfirstsetting.onClick = [this] {
        // Resets the copy only. The defaults take effect on 決定, and closing without it drops them.
        settings::ResetLogEnvironmentDefaults(m_edited);
        show();
    };
    swenvok.setDefault(true);
    swenvok.onClick = [this] {
        // A refused input leaves the window open with what was typed.
        if (confirm()) close();
    };

    setLayout(ui::Column({
        logselectlabel,
        // One column per keyword position, so that each list stands under its heading.
        ui::Row({ui::Column({lblheaderline, line1check, line2check, line3check, line4check}),
                 ui::Column({lblleft, line1left, line2left, line3left, line4left}),
                 ui::Column({lblstr1, line1str1, line2str1, line3str1, line4str1}),
                 ui::Column({lblstr2, line1str2, line2str2, line3str2, line4str2}),
                 ui::Column({lblstr3, ui::Stretch(), line4str3}), ui::Column({lblstr4, ui::Stretch(), line4str4}),
                 ui::Stretch()}),
        ui::Row({lbllogline, logline, ui::Stretch()}),
        ui::Row({loghardcheck, ui::Stretch(), sweditor}),
        ui::Row({lbleditorcap, lbleditor, ui::Stretch()}),
        chkmemory,
        ui::Form(
            {{lblrescountcap, ui::Row({scrrescnt, lblrescount})}, {lblwinprty, ui::Row({winprtyScroll, winprtycnt})}}),
        ui::ButtonRow({swfirstsetting, swenvok, swenvcan, swenvhelp}),
    }));
}

std::array<LogEnvironmentWindow::KeywordList, 14> LogEnvironmentWindow::keywordLists() {
    settings::Settings& s = m_edited;
    auto& c = s.linecheck;
    return {{{line1left, s.lineleftcheck[0]},
             {line2left, s.lineleftcheck[1]},
             {line3left, s.lineleftcheck[2]},
             {line4left, s.lineleftcheck[3]},
             {line1str1, c[0][0]},
             {line1str2, c[0][1]},
             {line2str1, c[1][0]},
             {line2str2, c[1][1]},
             {line3str1, c[2][0]},
             {line3str2, c[2][1]},
             {line4str1, c[3][0]},
             {line4str2, c[3][1]},
             {line4str3, c[3][2]},
             {line4str4, c[3][3]}}};
}

void LogEnvironmentWindow::onLoad() {
    m_edited = m_app.settings;
    show();
}

void LogEnvironmentWindow::show() {
    const settings::Settings& s = m_edited;
    // While this is set, switchMemoryMode() and switchEditorOption() return at once. Otherwise a
    // click handler run by setChecked() could save the slider's old value as a limit, replace the
    // editor path or open the file dialog.
    m_showing = true;
    for (const KeywordList& keyword : keywordLists()) keyword.list.setText(ShownKeyword(keyword.setting));
    for (std::size_t line = 0; line < 4; ++line) lineChecks()[line]->setChecked(s.linecheckon[line]);
    logline.setText(std::to_string(s.logmaxline));
    loghardcheck.setChecked(s.logcommentonly);
    chkmemory.setChecked(s.logmemorycheck);
    m_showing = false;
    // Done here because the handler that normally does it is held off above.
    sweditor.setEnabled(loghardcheck.checked());
    lbleditor.setCaption(s.editor);
    // Needs chkmemory already set, as the check box chooses both the range and the limit.
    showResponseLimit();
    winprtyScroll.setValue(static_cast<int>(s.windowsbackcount));
    winprtycnt.setCaption(std::to_string(winprtyScroll.value()) + " / 100");
}

// Returns a reference, so the same choice serves for reading and for storing. It follows the check
// box, not m_edited.logmemorycheck, which changes only in confirm().
long long& LogEnvironmentWindow::responseLimit() {
    return chkmemory.checked() ? m_edited.highspeedrescount : m_edited.lowspeedrescount;
}

void LogEnvironmentWindow::showResponseLimit() {
    // The range goes first: a high-speed limit of 5000 would not fit while the slider still ended
    // at 2048.
    scrrescnt.setRange(kLeastResponses, chkmemory.checked() ? kHighSpeedMaximum : kLowSpeedMaximum);
    scrrescnt.setValue(static_cast<int>(responseLimit()));
    lblrescount.setCaption(std::to_string(scrrescnt.value()));
}

void LogEnvironmentWindow::switchMemoryMode() {
    if (m_showing) return;
    // The slider still shows the limit of the mode being left.
    (chkmemory.checked() ? m_edited.lowspeedrescount : m_edited.highspeedrescount) = scrrescnt.value();
    showResponseLimit();
}

void LogEnvironmentWindow::switchEditorOption() {
    if (m_showing) return;
    std::string& editor = m_edited.editor;
    sweditor.setEnabled(loghardcheck.checked());
    if (loghardcheck.checked()) {
        // Turning the option on asks for an editor only if the stored path names no existing file.
        // Turning it off stores such a path, so turning it on again normally asks anew.
        if (editor.empty() || !common::FileExists(editor)) chooseEditor();
    } else {
        editor = common::JoinPath(m_edited.tovdir, "none");  // names no program
    }
    lbleditor.setCaption(editor);
}

void LogEnvironmentWindow::chooseEditor() {
    const std::string& editor = m_edited.editor;
    // The dialog opens where the present editor lies, or in tovdir if none is set.
    const std::string folder =
        editor.empty() ? m_edited.tovdir : common::PathText(common::FsPath(editor).parent_path());
    // A cancelled dialog or an empty choice keeps the present editor; of several files the first
    // is taken.
    if (auto files = m_app.open.chooseFiles(m_app, folder, {"*.*", "*.exe", "*.com"}); files && !files->empty()) {
        m_edited.editor = files->front();
    }
    lbleditor.setCaption(m_edited.editor);
}

bool LogEnvironmentWindow::confirm() {
    const long long most = m_app.is32BitPlatform ? 300000 : 30000;
    const std::string& text = logline.text();
    // The order of the tests matters: digits and length are settled before std::stoll, and seven
    // digits cannot overflow. "99" is refused, "30001" passes only on the 32-bit platform, and
    // "00000100" fails for its eight characters.
    if (!AllDigits(text) || text.size() > 7 || std::stoll(text) < 100 || std::stoll(text) > most) {
        m_app.host.message(m_app.is32BitPlatform ? kLogLineRange32 : kLogLineRange16, "TOVからの文句",
                           ui::Icon::Exclamation);
        return false;
    }
    bool anyLine = false;
    for (ui::CheckBox* check : lineChecks()) anyLine = anyLine || check->checked();
    if (!anyLine) {
        // Either answer ends in a refusal; the question only selects which message follows.
        if (m_app.host.ask("それは、ログの分割をしなくてもいいということですか?", "TOVの怪訝な疑問")) {
            m_app.host.message("そんなのいやです。", "TOVの意志表示", ui::Icon::Exclamation);
        } else {
            m_app.host.message("だったら、やり直して下さい。", "TOVから怒りのメッセージ", ui::Icon::Exclamation);
        }
        return false;
    }
    settings::Settings& s = m_edited;
    // Assigns through the references into m_edited; the const applies to the pair, not to the
    // string it refers to.
    for (const KeywordList& keyword : keywordLists()) keyword.setting = StoredKeyword(keyword.list.text());
    s.logmemorycheck = chkmemory.checked();
    s.logcommentonly = loghardcheck.checked();
    s.logmaxline = std::stoll(text);
    for (std::size_t line = 0; line < 4; ++line) s.linecheckon[line] = lineChecks()[line]->checked();
    // Stores the limit of the mode shown. The other mode's limit is already in the copy, put there
    // by switchMemoryMode() or unchanged since loading.
    responseLimit() = scrrescnt.value();
    // SaveSettings() is given only the application, so the edited copy has to be stored there
    // first.
    settings::StoreEdited(m_app.settings, m_edited);
    context::SaveSettings(m_app);
    markConfirmed();
    return true;
}

}  // namespace setup
