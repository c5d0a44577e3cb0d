/*
 * Fills a window from the host section and the access list, tracks the user's choices in memory,
 * and on registration writes the numbers and speed and copies a script into place. load() has to
 * run first, since the lookups, the access kind and both current choices rest on it. A combo box
 * event then goes through lookUp() and choiceOf() into m_first or m_second, and show() puts the
 * result back on the controls. Those choices reach the disk only in registerSettings(), which
 * checks the pair again because both numbers depend on the one shared m_kind.
 */
#include "terminal/CommunicationSettings.h"

#include "common/Path.h"
#include "common/TextFile.h"
#include "terminal/HostEntry.h"
#include "terminal/TerminalSettings.h"
#include "ui/FatalError.h"
#include "ui/Host.h"

namespace terminal {

namespace {

using ui::Icon;

struct SpeedOption {
    ui::OptionButton CommunicationSettingsWindow::*button;
    long long speed;
};

// Ties each button to its speed by member pointer, so that the constructor wires the clicks and
// load() preselects from the same rows. A new speed needs a row here as well as its button in the
// window.
const SpeedOption kSpeedOptions[] = {
    {&CommunicationSettingsWindow::opt300bps, 300},     {&CommunicationSettingsWindow::opt1200bps, 1200},
    {&CommunicationSettingsWindow::opt2400bps, 2400},   {&CommunicationSettingsWindow::opt9600bps, 9600},
    {&CommunicationSettingsWindow::opt14400bps, 14400}, {&CommunicationSettingsWindow::opt19200bps, 19200},
    {&CommunicationSettingsWindow::opt38400bps, 38400}, {&CommunicationSettingsWindow::opt57600bps, 57600},
};

// The speed of an entry that holds none.
constexpr long long kDefaultSpeed = 19200;
constexpr const char* kUnknown = "不明";

}  // namespace

CommunicationSettingsWindow::CommunicationSettingsWindow(context::App& app, bool cancellable)
    : AppWindow(app, "hidecntrolsetting", "通信環境の設定"), m_cancellable(cancellable) {
    setHelpTopic(3038);
    for (ui::ComboBox* combo : {&cmbtelno1, &cmbtelno2}) combo->setSizeHint(40);
    for (ui::Label* label : {&lblarea1, &lblarea2, &lblspeed1, &lblspeed2, &lbltelno1, &lbltelno2})
        label->setSizeHint(20);

    // Both events lead to one handler that reads the box's text afresh, so it does not matter
    // which of them fires.
    cmbtelno1.onChange = cmbtelno1.onClick = [this] { chooseFirst(); };
    cmbtelno2.onChange = cmbtelno2.onClick = [this] { chooseSecond(); };
    for (const SpeedOption& option : kSpeedOptions) {
        (this->*option.button).onClick = [this, speed = option.speed] { m_speed = speed; };
    }
    swenvok.setDefault(true);
    // A refusal has already shown its message; the window then stays open so that the choice can
    // be corrected.
    swenvok.onClick = [this] {
        if (registerSettings()) close();
    };
    swenvcan.setEnabled(cancellable);
    swenvcan.setCancel(cancellable);

    setLayout(ui::Column({
        ui::Framed(frmtelconnect, ui::Row({m_firstPanel.layout(), m_secondPanel.layout()})),
        ui::Framed(frmbpsrate,
                   ui::Column({ui::Row({opt300bps, opt1200bps, opt2400bps, opt9600bps, ui::Stretch()}),
                               ui::Row({opt14400bps, opt19200bps, opt38400bps, opt57600bps, ui::Stretch()})})),
        ui::ButtonRow({swenvok, swenvcan, swenvhelp}),
    }));
}

ui::Layout CommunicationSettingsWindow::NumberPanel::layout() const {
    return ui::Framed(frame, ui::Column({combo, ui::Form({{areaCap, area}, {speedCap, speed}, {numberCap, number}})}));
}

void CommunicationSettingsWindow::onLoad() {
    try {
        load();
    } catch (const common::FileError& error) {
        ui::ReportFatalError(m_app.host, error);
        close();
    }
}

bool CommunicationSettingsWindow::onQueryUnload() {
    if (!m_cancellable) registerSettings();
    return true;
}

void CommunicationSettingsWindow::load() {
    const HostSettings host = ReadHostSettings(m_app);
    std::string first = host.dialNo;
    std::string second = host.dialNo2;
    // On true, both numbers of the host section give way to the new list's pair; the speed read
    // above still holds.
    if (SwitchAccessList(m_app)) {
        first = kNewListDialNo;
        second = kNewListDialNo2;
    }
    const std::string list = AccessListPath(m_app);
    if (common::FileExists(list)) {
        m_points = ReadAccessPoints(list);
    } else {
        m_app.host.message(
            "アクセスポイントの一覧(tellist.txt)がQuillbayのディレクトリーにありません。電話番号を直接入力してください。",
            "TOVからの報告", Icon::Information);
    }
    std::vector<std::string> items;
    // The item text is one of the two forms lookUp() accepts, so a picked item finds its point
    // again.
    for (const AccessPoint& point : m_points) items.push_back(point.displayText());
    cmbtelno1.setItems(items);
    cmbtelno2.setItems(items);

    const AccessPoint* firstPoint = lookUp(first);
    m_kind = firstPoint ? firstPoint->kind : "";
    m_first = choiceOf(first);
    m_second = choiceOf(second);
    show(m_firstPanel, m_first);
    show(m_secondPanel, m_second);

    // A speed none of the buttons offers stays as it is unless the user picks another.
    m_speed = host.baudrate > 0 ? host.baudrate : kDefaultSpeed;
    for (const SpeedOption& option : kSpeedOptions) {
        // With 4800 in the host section no row matches: no button is set here and m_speed keeps
        // 4800.
        if (option.speed == m_speed) (this->*option.button).setValue(true);
    }
}

// Accepts a whole list item or a bare number, compared without "-" and blanks: "03-12" finds a
// point whose number is "0312". The first match wins. The pointer leads into m_points, so it must
// not be kept across a change of that vector.
const AccessPoint* CommunicationSettingsWindow::lookUp(const std::string& text) const {
    const std::string plain = PlainNumber(text);
    // Text that leaves nothing, such as "-", must not match a point whose own number is blank.
    if (plain.empty()) return nullptr;
    for (const AccessPoint& point : m_points) {
        if (point.displayText() == text || PlainNumber(point.number) == plain) return &point;
    }
    return nullptr;
}

CommunicationSettingsWindow::Choice CommunicationSettingsWindow::choiceOf(const std::string& text) const {
    if (const AccessPoint* point = lookUp(text))
        return {point->number, point->area, point->speed, point->displayText()};
    // An unlisted number is kept as typed; its hyphens go only when the host section is written.
    return {text, kUnknown, kUnknown, text};
}

void CommunicationSettingsWindow::chooseFirst() {
    if (m_showing) return;
    const std::string text = cmbtelno1.text();
    // Unlisted text leaves m_kind alone, so a number typed by hand goes with the script variant of
    // the last listed first number.
    if (const AccessPoint* point = lookUp(text)) m_kind = point->kind;
    m_first = choiceOf(text);
    // choiceOf() puts the list item's text here for a listed number. Keeping the typed text stops
    // show() from replacing what the user is still typing.
    m_first.shown = text;
    show(m_firstPanel, m_first);
}

bool CommunicationSettingsWindow::secondKindFits(const std::string& second) const {
    const AccessPoint* point = lookUp(second);
    // A number outside the list has no known kind and is let through.
    if (!point || point->kind == m_kind) return true;
    m_app.host.message("東京直通はそれ以外の地方と複数の指定ができません。", "TOVの指摘", Icon::Exclamation);
    return false;
}

void CommunicationSettingsWindow::chooseSecond() {
    if (m_showing) return;
    const std::string text = cmbtelno2.text();
    // Checked before m_second changes, so that the earlier choice is still there to put back.
    if (!secondKindFits(text)) {
        show(m_secondPanel, m_second);  // back to the number that stands
        return;
    }
    m_second = choiceOf(text);
    m_second.shown = text;
    show(m_secondPanel, m_second);
}

void CommunicationSettingsWindow::show(const NumberPanel& panel, const Choice& choice) {
    // Setting the text can raise the change event, which would lead through chooseFirst() or
    // chooseSecond() back here; the flag makes both return at once.
    m_showing = true;
    panel.combo.setText(choice.shown);
    m_showing = false;
    panel.area.setCaption(choice.area);
    panel.speed.setCaption(choice.speed);
    panel.number.setCaption(choice.number);
}

bool CommunicationSettingsWindow::registerSettings() {
    // m_kind becomes part of a file name below, so only these three values pass. An empty kind is
    // refused too.
    if (m_kind != "0" && m_kind != "1" && m_kind != "2") {
        m_app.host.message("電話番号の指定が正しくありません。", "TOVからの疑問", Icon::Exclamation);
        return false;
    }
    // The first number may have changed after the second was taken.
    if (!secondKindFits(m_second.number)) return false;
    // The kind, checked above, names the variant. Both checks below come before
    // hideterm.ini changes, so a refusal leaves it as it was.
    const std::string variantName = "quilbay" + m_kind + ".scr";
    const std::string variant = m_app.dataPath(variantName);
    if (!common::FileExists(variant)) {
        m_app.host.message(
            "この電話番号の接続に使う秀termのスクリプト「" + variantName +
                "」がQuillbayのディレクトリーにありません。秀termの設定は変更していません。別の電話番号を指定してください。",
            "TOVからの指摘", Icon::Exclamation);
        return false;
    }
    std::optional<std::string> scriptPath;
    try {
        // A missing hideterm.ini yields no ScriptPath= and ends in the message further down; other
        // file errors are reported here.
        scriptPath = TerminalIni::ReadIfPresent(m_app).folders().scriptPath;
    } catch (const common::FileError& error) {
        ui::ReportFatalError(m_app.host, error);
        return false;
    }
    const std::string scriptDir = common::StripTrailingSeparator(scriptPath.value_or(""));
    // The absent key is tested on its own, so the outcome does not hang on how an empty path is
    // treated.
    if (!scriptPath || !common::DirectoryExists(scriptDir)) {
        m_app.host.message(
            "秀termのスクリプトのディレクトリー(ScriptPath=)が見つかりません。秀termの設定は変更していません。秀termの環境設定を確認してください。",
            "TOVからの指摘", Icon::Exclamation);
        return false;
    }
    try {
        // hideterm.ini goes first: if writing it throws, quilbay.scr is not touched.
        WriteHostSettings(m_app, {m_first.number, m_second.number, m_speed});
        common::CopyFile(variant, common::JoinPath(scriptDir, "quilbay.scr"));
    } catch (const common::FileError& error) {
        ui::ReportFatalError(m_app.host, error);
        return false;
    }
    markConfirmed();
    return true;
}

std::string CommunicationSettingsWindow::commandLineNote() const {
    HostSettings host;
    try {
        host = ReadHostSettings(m_app);
    } catch (const common::FileError& error) {
        // A file error becomes the note itself, so the caller gets a text either way.
        return std::string("秀termの設定が読めません: ") + error.what();
    }
    const auto shown = [](const std::string& number) { return number.empty() ? std::string("(なし)") : number; };
    return "秀termのホスト「TOVASCII」は今の設定のままです: 第１回の電話番号 " + shown(host.dialNo) +
           "、第２回の電話番号 " + shown(host.dialNo2) + "、ﾎｽﾄﾓﾃﾞﾑ間ﾎﾞｰﾚｰﾄ " + std::to_string(host.baudrate) +
           "。変えるには、デスクトップ版で「設定-通信環境設定」を開いてください。";
}

void OpenCommunicationSettings(context::App& app, bool cancellable) {
    CommunicationSettingsWindow window(app, cancellable);
    app.host.showModal(window);
}

}  // namespace terminal
