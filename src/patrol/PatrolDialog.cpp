/*
 * Lets the member put together a patrol in two lists, one for forums read whole and one for forums
 * read index first, then prepares it and starts the terminal. The list entries are the only record
 * of the choice: ItemOf writes them and ForumOf reads them back, so the two must change together.
 * onLoad fills the lists, the buttons edit them and choice() collects them. RunPatrolDialog takes
 * over the started terminal once the window has closed.
 */
#include "patrol/PatrolDialog.h"

#include "common/Path.h"
#include "common/Text.h"
#include "common/TextFile.h"
#include "patrol/CalendarWindow.h"
#include "patrol/PatrolRun.h"
#include "patrol/PatrolStart.h"
#include "patrol/ProgressWindow.h"
#include "patrol/TimedStart.h"
#include "store/ForumChooser.h"
#include "store/ForumTorokuWindow.h"
#include "terminal/Terminal.h"
#include "ui/Layout.h"

namespace patrol {

namespace {

const ui::Message kNothingToPatrol{"巡回すべきフォーラムがないようです。", "TOVからの質問", ui::Icon::Information};

// "(FPC)パソコン通信", with "<03/05/96>" after it when the forum has an unread date.
std::string ItemOf(const PatrolForum& forum) {
    const std::string item = "(" + forum.id + ")" + forum.title;
    return forum.unreadDate.empty() ? item : item + "<" + forum.unreadDate + ">";
}

// The reverse of ItemOf: "(FPC)Talk<03/05/96>" gives the ID FPC, the title Talk and the date
// 03/05/96. The first closing bracket ends the ID, so later ones stay in the title. An item
// without one gives an empty forum.
PatrolForum ForumOf(const std::string& item) {
    PatrolForum forum;
    const std::size_t close = item.find(')');
    if (close == std::string::npos) return forum;
    forum.id = item.substr(1, close - 1);
    forum.title = item.substr(close + 1);
    const std::size_t open = forum.title.rfind('<');
    if (open != std::string::npos && forum.title.ends_with('>')) {
        const std::string date = forum.title.substr(open + 1, forum.title.size() - open - 2);
        // A title may itself end in angle brackets, so the ending is cut off only when it reads as
        // a date.
        if (common::ParseServiceDate(date)) {
            forum.unreadDate = date;
            forum.title.resize(open);
        }
    }
    return forum;
}

// Compares IDs alone, so an entry that carries an unread date still counts as the same forum.
bool Listed(const ui::ListBox& list, const std::string& forumId) {
    for (const std::string& item : list.items())
        if (ForumOf(item).id == forumId) return true;
    return false;
}

std::vector<PatrolForum> ForumsOf(const ui::ListBox& list) {
    std::vector<PatrolForum> forums;
    for (const std::string& item : list.items()) forums.push_back(ForumOf(item));
    return forums;
}

}  // namespace

std::string LastConnectionText(const context::App& app) {
    const std::string phone = common::JoinPath(app.settings.hidetermdir, "phone.txt");
    if (common::FileExists(phone)) {
        for (const std::string& line : common::ReadLines(phone)) {
            // The first line whose leading 30 characters, trimmed, are the host name in all lower
            // or all upper case wins; a mixed spelling does not match.
            const std::string host = common::Trim(common::Left(line, 30));
            if (host == "tovascii" || host == "TOVASCII") return common::Mid(line, 31, 19);
        }
    }
    return "未巡回";
}

PatrolDialog::PatrolDialog(context::App& app) : AppWindow(app, "junkaicmnt", "今回巡回する内容") {
    setHelpTopic(3059);
    for (ui::ListBox* list : {&lstforum, &lstbasenote}) list->setSizeHint(40, 6);
    lblpastdate.setSizeHint(20);
    swaddfrm.onClick = [this] { addForum(lstforum); };
    swaddbase.onClick = [this] { addForum(lstbasenote); };
    swdeltfrm.onClick = [this] { removeForum(lstforum); };
    swdeltbase.onClick = [this] { removeForum(lstbasenote); };
    swdatefrm.onClick = [this] { setUnreadDate(); };
    // The disabled button is itself the stored choice: choice() reads it as the request for the
    // mail check. A second press cannot take it back.
    swmail.onClick = [this] { swmail.setEnabled(false); };
    swaccess.onClick = [this] { access(); };
    swaccesstime.onClick = [this] { accessAtTime(); };
    setLayout(ui::Column(
        {ui::Framed(frmforum, ui::Row({lstforum, ui::Column({swaddfrm, swdeltfrm, swdatefrm, ui::Stretch()})})),
         ui::Framed(frmbasenote, ui::Row({lstbasenote, ui::Column({swaddbase, swdeltbase, ui::Stretch()})})),
         ui::Row({lbldatepast, lblpastdate, ui::Stretch()}),
         ui::ButtonRow({swaccess, swaccesstime, swmail, swcan, swhelp})}));
}

void PatrolDialog::onLoad() {
    lblpastdate.setCaption(LastConnectionText(m_app));
    // Without registered forums the window offers registration and leaves both lists empty; forums
    // registered there can then be added with the add buttons.
    if (!common::FileExists(m_app.dataPath("forum.dat"))) {
        m_app.host.message(
            "フォーラム情報がまだ登録されていません。「設定－フォーラム登録」でフォーラム登録を行ってください。今はちょうど気分がいいから画面を出して上げますね。",
            "TOVからの親切", ui::Icon::Exclamation);
        store::ForumTorokuWindow registration(m_app);
        m_app.host.showModal(registration);
        return;
    }
    const PatrolChoice due = DueForums(m_app);
    for (const PatrolForum& forum : due.oneStep) lstforum.addItem(ItemOf(forum));
    for (const PatrolForum& forum : due.twoStep) lstbasenote.addItem(ItemOf(forum));
    if (due.empty()) m_app.host.message("巡回するフォーラムがありません。", "TOVからの報告", ui::Icon::Information);
}

void PatrolDialog::addForum(ui::ListBox& list) {
    store::ForumChooser chooser(m_app);
    if (m_app.host.showModal(chooser) != ui::Closed::Confirmed) return;
    // Both lists are searched, so that a forum cannot be added for reading whole and index first
    // at once.
    if (Listed(lstforum, chooser.forumId()) || Listed(lstbasenote, chooser.forumId())) {
        m_app.host.message("このフォーラムは既に巡回指定されています。", "TOVからのお願い", ui::Icon::Information);
        return;
    }
    list.addItem(ItemOf({chooser.forumId(), chooser.forumTitle(), {}}));
}

void PatrolDialog::removeForum(ui::ListBox& list) {
    if (list.listIndex() < 0) {
        m_app.host.message("削除する巡回フォーラムが指定されていません。", "TOVからの文句", ui::Icon::Exclamation);
        return;
    }
    list.removeItem(list.listIndex());
}

// A date set is taken off again; otherwise the calendar gives one. Either way
// the forum moves to the end of the list.
void PatrolDialog::setUnreadDate() {
    const int index = lstforum.listIndex();
    if (index < 0) {
        m_app.host.message("フォーラムが指定されていません。", "TOVからの文句", ui::Icon::Information);
        return;
    }
    PatrolForum forum = ForumOf(lstforum.item(index));
    if (!forum.unreadDate.empty()) {
        forum.unreadDate.clear();
    } else {
        const std::optional<common::Date> date = ChooseDate(m_app, m_app.clock.today());
        // Leaving the calendar without a date changes nothing, because the entry is removed only
        // further down.
        if (!date) return;
        forum.unreadDate = common::ServiceDateText(*date);
    }
    lstforum.removeItem(index);
    lstforum.addItem(ItemOf(forum));
    // The selection follows the moved entry, so pressing the button again acts on the same forum.
    lstforum.setListIndex(lstforum.count() - 1);
}

PatrolChoice PatrolDialog::choice() const { return {ForumsOf(lstforum), ForumsOf(lstbasenote), !swmail.enabled()}; }

// A timed start can use only lstforum. If just lstbasenote has entries, it gets the message that
// there is nothing to patrol; if both have entries, it gets the refusal of two-step access. A
// direct connection accepts either list.
bool PatrolDialog::prepare(bool timed) {
    if (lstforum.count() == 0 && (timed || lstbasenote.count() == 0)) {
        m_app.host.message(kNothingToPatrol.text, kNothingToPatrol.title, kNothingToPatrol.icon);
        return false;
    }
    if (timed && lstbasenote.count() > 0) {
        m_app.host.message("2ｽﾃｯﾌﾟｱｸｾｽは予約実行では使えません。", "TOVからの文句", ui::Icon::Information);
        return false;
    }
    return PreparePatrol(m_app, choice());
}

// When preparing fails or the terminal does not start, the window stays open and the lists keep
// their entries.
void PatrolDialog::access() {
    if (!prepare(false)) return;
    platform::Process terminal = terminal::StartConnection(m_app);
    if (!terminal.started()) return;
    // Stored before closing, because RunPatrolDialog looks at terminal() as soon as showModal
    // returns.
    m_terminal = std::move(terminal);
    markConfirmed();
    close();
}

// Leaves m_terminal empty, so RunPatrolDialog opens no progress window on account of a timed
// start.
void PatrolDialog::accessAtTime() {
    if (prepare(true)) RunTimedStart(m_app);
}

void RunPatrolDialog(context::App& app) {
    if (!TerminalFoldersReady(app)) return;
    PatrolDialog dialog(app);
    app.host.showModal(dialog);
    // The dialog object is still alive here and owns the process until it is moved out. Closing
    // the window without connecting leaves terminal() empty, and nothing follows.
    if (dialog.terminal()) RunPatrolWindows(app, std::move(*dialog.terminal()));
}

}  // namespace patrol
