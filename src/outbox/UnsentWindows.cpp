/*
 * Lists the queued notes and mails that are still unsent and lets the user change or delete the
 * selected one. Both windows work alike: fill reads the records through Show, which keeps them in
 * list order, and Chosen turns the selected index back into a record. A change opens the matching
 * composition window on that record, while a deletion removes it from the queue and fills the list
 * again.
 */
#include "outbox/UnsentWindows.h"

#include "outbox/BaseNoteComposeWindow.h"
#include "outbox/MailWindow.h"
#include "outbox/ResponseWindow.h"
#include "outbox/UnsentLists.h"
#include "ui/Host.h"

namespace outbox {

namespace {

using ui::Icon;

// Fills the list with the entries of the records, the first one selected;
// tells when the file is missing or nothing waits.
template <class Record>
void Show(context::App& app, ui::ListBox& list, std::vector<Record>& shown, std::optional<std::vector<Record>> records,
          std::string (*entry)(const Record&), const char* noFile, const char* nothing) {
    // No value means the history file is missing, an empty vector that nothing waits; both clear
    // the list, but the messages below tell them apart.
    shown = records.value_or(std::vector<Record>());
    std::vector<std::string> items;
    for (const Record& record : shown) items.push_back(entry(record));
    list.setItems(std::move(items));
    if (!records)
        app.host.message(noFile, "TOVからの補足説明", Icon::Information);
    else if (shown.empty())
        app.host.message(nothing, "TOVからの報告", Icon::Information);
    else
        list.setListIndex(0);
}

// The record of the selected entry; nullptr, after the message, when none is selected.
template <class Record>
const Record* Chosen(context::App& app, const ui::ListBox& list, const std::vector<Record>& shown,
                     const char* message) {
    const int index = list.listIndex();
    // The pointer leads into shown, so it holds only until the next fill replaces that vector.
    if (index >= 0 && index < static_cast<int>(shown.size())) return &shown[index];
    app.host.message(message, "TOVから事実の宣告", Icon::Exclamation);
    return nullptr;
}

}  // namespace

UnsentNotesWindow::UnsentNotesWindow(context::App& app) : AppWindow(app, "editfilesellect", "未送信発言の修正") {
    setHelpTopic(3042);
    filelist.setSizeHint(56, 14);
    filelist.onDoubleClick = [this] { change(); };
    sweditrepl.onClick = [this] { change(); };
    sweditdelt.onClick = [this] { remove(); };
    setLayout(ui::Column({filelist, ui::ButtonRow({sweditrepl, sweditdelt, sweditcan, swedithelp})}));
}

void UnsentNotesWindow::fill() {
    Show(m_app, filelist, m_notes, ListUnsentNotes(m_app), UnsentNoteEntry, "発言の履歴ファイルが存在していません。",
         "現在、未送信の発言は存在していません。");
}

const OutgoingNoteRecord* UnsentNotesWindow::chosen() {
    return Chosen(m_app, filelist, m_notes, "何も発言が選択されていません。");
}

void UnsentNotesWindow::change() {
    const OutgoingNoteRecord* note = chosen();
    if (!note) return;
    // A base note is edited from its whole record, a response only through its body file.
    if (note->isBase()) {
        BaseNoteComposeWindow window(m_app, *note);
        m_app.host.showModal(window);
    } else {
        // The body file name puts the window into its rewriting mode. The note heading and the
        // handle stay empty, and no order is passed because the response is already queued.
        ResponseWindow window(m_app, {note->forumId, note->title, "", "", std::nullopt, note->bodyFile});
        m_app.host.showModal(window);
    }
}

void UnsentNotesWindow::remove() {
    const OutgoingNoteRecord* note = chosen();
    if (!note) return;
    DeleteQueuedNote(m_app, *note);
    // Reads the queue again so that list and m_notes agree; note points into the old m_notes and
    // must not be used after this.
    fill();
}

UnsentMailsWindow::UnsentMailsWindow(context::App& app) : AppWindow(app, "maileditfrm", "未送信メールの修正") {
    setHelpTopic(3044);
    mailfilelist.setSizeHint(56, 14);
    mailfilelist.onDoubleClick = [this] { change(); };
    swmailsel.onClick = [this] { change(); };
    swmaildelt.onClick = [this] { remove(); };
    setLayout(ui::Column({mailfilelist, ui::ButtonRow({swmailsel, swmaildelt, swmailcan, swmailhelp})}));
}

void UnsentMailsWindow::fill() {
    Show(m_app, mailfilelist, m_mails, ListUnsentMails(m_app), UnsentMailEntry,
         "電子メールの履歴ファイルが存在していません。", "現在、未送信の電子メールは存在していません。");
}

const MailRecord* UnsentMailsWindow::chosen() {
    return Chosen(m_app, mailfilelist, m_mails, "何も電子メールが選択されていません。");
}

void UnsentMailsWindow::change() {
    const MailRecord* mail = chosen();
    if (!mail) return;
    // The window is built from the selected record itself, which stays in m_mails while the modal
    // window is open.
    MailWindow window(m_app, *mail);
    m_app.host.showModal(window);
}

void UnsentMailsWindow::remove() {
    const MailRecord* mail = chosen();
    if (!mail) return;
    DeleteQueuedMail(m_app, *mail);
    // As with the notes, the refill replaces m_mails and ends the life of the record mail points
    // to.
    fill();
}

}  // namespace outbox
