/*
 * Shows the patrol and past-log settings and writes them back when the member registers them.
 * onLoad copies the settings into the controls, and the other buttons and boxes then work on the
 * controls alone. registerSettings first asks refused() whether the combination makes sense, and
 * only then stores and saves it. Closing the window any other way leaves the settings as they
 * were.
 */
#include "patrol/PatrolEnvironmentWindow.h"

#include "common/Path.h"
#include "context/SettingsFile.h"
#include "settings/Settings.h"
#include "ui/Host.h"

#include <algorithm>
#include <filesystem>

namespace patrol {
namespace {

using ui::Icon;

enum class DirectoryState { Exists, Missing, Unknown };

// A path that names a file counts as Missing. Unknown is for other errors, such as denied access,
// where nothing can be said about the folder; refused() has a separate message for it.
DirectoryState Examine(const std::string& path) {
    if (path.empty()) return DirectoryState::Missing;
    std::error_code ec;
    // The text is handed over as UTF-8; a plain std::string would be read in the system's code
    // page on Windows.
    auto status = std::filesystem::status(std::filesystem::path(std::u8string(path.begin(), path.end())), ec);
    // A path that is not there may also be reported through ec, so these two errors go on to the
    // check below and end as Missing.
    if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory)
        return DirectoryState::Unknown;
    return std::filesystem::is_directory(status) ? DirectoryState::Exists : DirectoryState::Missing;
}

// Keeps a stored value inside the list: for the four year entries, 5 becomes 3 and -1 becomes 0.
int ListIndexOf(long long value, int count) { return static_cast<int>(std::clamp<long long>(value, 0, count - 1)); }

}  // namespace

PatrolEnvironmentWindow::PatrolEnvironmentWindow(context::App& app) : AppWindow(app, "envjunkaisetting", "巡回設定") {
    setHelpTopic(3019);
    txtview.setSizeHint(40);
    chklogmove.onClick = [this] { frmdate.setEnabled(chklogmove.checked()); };
    chkcmpress.onClick = [this] { frmcmp.setEnabled(chkcmpress.checked()); };
    // Moving and copying need a target folder, deleting does not, so the folder frame follows the
    // chosen handling.
    optmove.onClick = optcopy.onClick = [this] { frmmvcp.setEnabled(true); };
    optdelete.onClick = [this] { frmmvcp.setEnabled(false); };
    chknow.onClick = [this] { clearNow(); };
    swview.onClick = [this] { chooseDirectory(); };
    swjunkaiupdate.setDefault(true);
    swjunkaiupdate.onClick = [this] { registerSettings(); };

    setLayout(ui::Column({
        chkfrmonce,
        chkfrmcmntjunkai,
        ui::Framed(frmpastlog,
                   ui::Column({
                       chklogmove,
                       ui::Framed(frmdate, ui::Row({chknow, cmbyear, cmbmonth, lblpastcmnt, ui::Stretch()})),
                       ui::Framed(frmlogdo, ui::Row({optmove, optdelete, optcopy, ui::Stretch()})),
                       ui::Framed(frmmvcp, ui::Row({txtview, swview})),
                       // Outside its frame, so that a cleared box can be ticked again.
                       chkcmpress,
                       ui::Framed(frmcmp, ui::Row({optdate, optcmnt, ui::Stretch()})),
                   })),
        ui::ButtonRow({swjunkaiupdate, swjunkaican, swjunkaihelp}),
    }));
}

void PatrolEnvironmentWindow::onLoad() {
    const settings::Settings& s = m_app.settings;
    // The position in the list is the value itself: index 2 means 2 years and index 0 means none.
    // registerSettings stores the index directly, so the order must not change.
    cmbyear.setItems({"  －－", " 1年", " 2年", " 3年"});
    cmbmonth.setItems({"  －－", " 1ヶ月", " 2ヶ月", " 3ヶ月", " 4ヶ月", " 5ヶ月", " 6ヶ月", " 7ヶ月", " 8ヶ月",
                       " 9ヶ月", "10ヶ月", "11ヶ月"});
    cmbyear.setListIndex(ListIndexOf(s.logmoveyear, cmbyear.count()));
    cmbmonth.setListIndex(ListIndexOf(s.logmovemonth, cmbmonth.count()));
    chkfrmonce.setChecked(s.junkaionce);
    chkfrmcmntjunkai.setChecked(s.junkaiedit);
    bool on = s.logmoveflg != settings::PastLogHandling::None;
    chklogmove.setChecked(on);
    frmdate.setEnabled(on);
    frmmvcp.setEnabled(false);
    if (on) {
        // The immediate box has no setting of its own; an age of 0 years and 0 months stands for
        // it, which is also what registerSettings writes when it is ticked.
        chknow.setChecked(s.logmoveyear == 0 && s.logmovemonth == 0);
        if (s.logmoveflg == settings::PastLogHandling::Move) optmove.setValue(true);
        if (s.logmoveflg == settings::PastLogHandling::Delete) optdelete.setValue(true);
        if (s.logmoveflg == settings::PastLogHandling::Copy) optcopy.setValue(true);
    }
    txtview.setText(s.logmovedir);
    chkcmpress.setChecked(s.logmovecmp != settings::PastLogPacking::None);
    if (s.logmovecmp == settings::PastLogPacking::CreationDate) optdate.setValue(true);
    if (s.logmovecmp == settings::PastLogPacking::CommentDate) optcmnt.setValue(true);
    frmcmp.setEnabled(chkcmpress.checked());
    // Has to come after the stored packing is shown, since it overrides it. Registering in this
    // state stores Packing::None.
    if (!m_app.archiverAvailable) {
        chkcmpress.setChecked(false);
        for (ui::Control* c : std::initializer_list<ui::Control*>{&chkcmpress, &frmcmp, &optdate, &optcmnt})
            c->setEnabled(false);
    }
}

void PatrolEnvironmentWindow::clearNow() {
    // Unticking the immediate box without an age would be refused later, so one month is selected.
    // Ticking it does not clear an age already chosen; refused() reports that conflict.
    if (!chknow.checked() && cmbyear.listIndex() <= 0 && cmbmonth.listIndex() <= 0) cmbmonth.setListIndex(1);
}

void PatrolEnvironmentWindow::chooseDirectory() {
    std::optional<std::string> chosen = m_app.open.chooseDirectory(m_app, txtview.text());
    if (chosen) txtview.setText(common::StripTrailingSeparator(*chosen));
}

// Shows a message and answers true at the first rule broken, so the member sees one problem at a
// time.
bool PatrolEnvironmentWindow::refused() {
    auto refuse = [this](const char* text, const char* title) {
        m_app.host.message(text, title, Icon::Exclamation);
        return true;
    };
    // With past-log handling off, none of the rules below apply, not even the one for the target
    // folder.
    if (!chklogmove.checked()) return false;
    if (!optmove.value() && !optdelete.value() && !optcopy.value())
        return refuse("ログの扱いを移動・削除・複写の中から選んでください。", "TOVからの説明");
    // Comes before the exit for deleting, so a ticked packing box needs a name choice in that mode
    // too.
    if (chkcmpress.checked() && !optdate.value() && !optcmnt.value())
        return refuse("圧縮時のファイル名を指定してください。", "TOVからのお願い");
    // Exactly one of the two must hold: the immediate box or an age. An index of 0 or -1 counts as
    // no age.
    bool ageChosen = cmbyear.listIndex() > 0 || cmbmonth.listIndex() > 0;
    if (chknow.checked() && ageChosen)
        return refuse("過去ログの指定を即時にしてあるときは、時期を入力できません。", "TOVからのチェック");
    if (!chknow.checked() && !ageChosen)
        return refuse("指定時期が未入力です。ログ取得時に移動・削除・複写するときは、即時を指定してください。",
                      "TOVからのチェック");
    // Deleting uses no target folder; ArchivePastLogs skips its own folder check in that mode as
    // well.
    if (optdelete.value()) return false;
    switch (Examine(txtview.text())) {
        case DirectoryState::Missing:
            return refuse("移動・複写先のﾃﾞｨﾚｸﾄﾘ名が不適切です。", "TOVからの文句");
        case DirectoryState::Unknown:
            return refuse("移動・複写先ディレクトリー名が正しくありません。", "TOVの報告");
        case DirectoryState::Exists:
            break;
    }
    return false;
}

void PatrolEnvironmentWindow::registerSettings() {
    if (refused()) return;
    settings::Settings& s = m_app.settings;
    s.junkaionce = chkfrmonce.checked();
    s.junkaiedit = chkfrmcmntjunkai.checked();
    using Handling = settings::PastLogHandling;
    // With handling on, refused() has made sure that one of the three is chosen, so the last
    // branch can only mean copying.
    s.logmoveflg = !chklogmove.checked() ? Handling::None
                   : optmove.value()     ? Handling::Move
                   : optdelete.value()   ? Handling::Delete
                                         : Handling::Copy;
    // max turns the -1 of a list without a selection into 0.
    s.logmoveyear = chknow.checked() ? 0 : std::max(0, cmbyear.listIndex());
    s.logmovemonth = chknow.checked() ? 0 : std::max(0, cmbmonth.listIndex());
    s.logmovedir = txtview.text();
    using Packing = settings::PastLogPacking;
    s.logmovecmp = !chkcmpress.checked() ? Packing::None
                   : optdate.value()     ? Packing::CreationDate
                                         : Packing::CommentDate;
    context::SaveSettings(m_app);
    markConfirmed();
    close();
}

void OpenPatrolEnvironment(context::App& app) {
    PatrolEnvironmentWindow window(app);
    app.host.showModal(window);
}

}  // namespace patrol
