/*
 * Shows the known user IDs in a list, either to choose the recipients of a mail or to maintain the
 * table, and takes in new IDs. The base window loads the file into m_users and the list box, entry
 * for entry, and each insertion or removal must change both. The chooser hands out recipients and
 * a handle once confirmed, and the functions at the end run it modally and pass its result on.
 */
#include "outbox/UserIdWindows.h"

#include "common/Text.h"
#include "common/TextFile.h"
#include "outbox/MailWindow.h"
#include "outbox/UserIdTable.h"
#include "outbox/UserMailState.h"
#include "ui/Host.h"

namespace outbox {

namespace {

using ui::Icon;

constexpr const char* kComplaint = "TOVからの文句";
constexpr int kMostRecipients = 16;

std::string StateLabel(const std::string& state) {
    if (common::SameText(state, "nosend")) return "未送信";
    if (common::SameText(state, "send")) return "送信済";
    if (common::SameText(state, "rcv")) return "受領済";
    return "なし";
}

}  // namespace

// The ID must stay at the front: insert looks for duplicates by this prefix, and remove cuts the
// ID back out of the entry text.
std::string UserIdEntry(const UserIdRecord& user) {
    return user.id + "(" + user.handle + ") " + StateLabel(user.state);
}

UserIdListWindow::UserIdListWindow(context::App& app, std::string name, std::string caption)
    : AppWindow(app, std::move(name), std::move(caption)) {
    setHelpTopic(3032);
    userlist.setSizeHint(40, 16);
    swinsert.onClick = [this] { insert(); };
}

void UserIdListWindow::onLoad() {
    const std::string path = m_app.dataPath(kUserIdFile);
    if (!common::FileExists(path)) {
        m_app.host.message("フォーラム情報の登録を行っていません。ユーザーID情報は、フォーラムの登録後に行われます。",
                           "TOVからの言訳", Icon::Exclamation);
        // The list and m_users stay empty, but the window remains open and a user can still be
        // inserted.
        return;
    }
    m_users = UserIdTable::Load(path).records();
    std::vector<std::string> items;
    long count = 0;
    for (const UserIdRecord& user : m_users) {
        items.push_back(UserIdEntry(user));
        m_app.yield(++count);
    }
    userlist.setItems(std::move(items));
}

std::vector<UserIdRecord> UserIdListWindow::selectedUsers() {
    std::vector<UserIdRecord> users;
    // The list position is used directly as the index into m_users, so the two must have the same
    // order and length.
    for (int i = 0; i < userlist.count(); ++i)
        if (userlist.selected(i)) users.push_back(m_users[i]);
    if (users.empty()) m_app.host.message("ユーザーIDが選択されていません。", kComplaint, Icon::Exclamation);
    return users;
}

void UserIdListWindow::showProfile() {
    const std::vector<UserIdRecord> users = selectedUsers();
    // With several users selected, only the first in list order is shown; with none, selectedUsers
    // has already told the user.
    if (!users.empty()) m_app.open.profile(m_app, users.front().id, users.front().handle);
}

// Takes the entry out of both the list and m_users; later entries move up by one.
void UserIdListWindow::removeEntry(int index) {
    userlist.removeItem(index);
    m_users.erase(m_users.begin() + index);
}

void UserIdListWindow::insert() {
    UserIdEntryWindow entry(m_app);
    m_app.host.showModal(entry);
    // Empty unless the entry window was confirmed with an ID and a handle that passed its checks.
    if (!entry.entered()) return;
    const UserIdRecord& user = *entry.entered();
    for (const std::string& item : userlist.items()) {
        // Refuses an ID already listed, whatever its handle; without this, AddUserId would replace
        // the stored record and the list would show the ID twice.
        if (item.starts_with(user.id)) {
            m_app.host.message("既にあるユーザーIDです。", kComplaint, Icon::Exclamation);
            return;
        }
    }
    AddUserId(m_app, user.id, user.handle, user.state);
    userlist.addItem(UserIdEntry(user));
    m_users.push_back(user);
}

UserIdChooser::UserIdChooser(context::App& app) : UserIdListWindow(app, "useridsel", "ユーザーIDを指定") {
    swusersel.onClick = [this] { choose(); };
    swusersel.setDefault(true);
    swprof.onClick = [this] { showProfile(); };
    setLayout(ui::Column({userlist, ui::ButtonRow({swusersel, swinsert, swprof, swusercan, swuserhelp})}));
}

void UserIdChooser::choose() {
    const std::vector<UserIdRecord> users = selectedUsers();
    if (users.empty()) return;
    if (static_cast<int>(users.size()) > kMostRecipients) {
        m_app.host.message("同時に送信できるユーザーID数は16までです。", "TOVからのお願い", Icon::Exclamation);
        return;
    }
    m_recipients.clear();
    // Each ID is followed by one blank, the last one too: two users give "QLB12345 QLB12346 ", 18
    // characters.
    for (const UserIdRecord& user : users) m_recipients += common::Left(user.id, kUserIdLength) + " ";
    // One handle goes with all the recipients, that of the last selected user.
    m_handle = users.back().handle;
    markConfirmed();
    close();
}

UserIdTableWindow::UserIdTableWindow(context::App& app) : UserIdListWindow(app, "useridupdt", "ユーザーID情報") {
    swdelt.onClick = [this] { remove(); };
    swprofile.onClick = [this] { showProfile(); };
    setLayout(ui::Column({userlist, ui::ButtonRow({swdelt, swinsert, swprofile, swusercan, swuserhelp})}));
}

void UserIdTableWindow::remove() {
    int removed = 0;
    // Runs from the end because removeEntry moves later entries up: with rows 1 and 3 selected,
    // removing 3 first leaves row 1 in its place, while the other order would turn 3 into 2.
    for (int i = userlist.count() - 1; i >= 0; --i) {
        if (!userlist.selected(i)) continue;
        // The ID is the first 8 characters of the entry text, "QLB12345" from "QLB12345(abc) なし".
        RemoveUserId(m_app, common::Left(userlist.item(i), kUserIdLength));
        removeEntry(i);
        ++removed;
    }
    if (removed == 0) {
        m_app.host.message("ユーザーIDが選択されていません。", kComplaint, Icon::Exclamation);
        return;
    }
    m_app.host.message(" " + std::to_string(removed) + "ユーザーを削除しました。", "TOVからの報告", Icon::Exclamation);
}

UserIdEntryWindow::UserIdEntryWindow(context::App& app) : AppWindow(app, "useridinsertfrm", "ユーザーIDの登録") {
    txtuserid.setText("net");
    txtuserid.setSizeHint(12);
    txtusername.setSizeHint(30);
    swokuser.onClick = [this] { confirm(); };
    swokuser.setDefault(true);
    setLayout(
        ui::Column({ui::Form({{lbluserid, txtuserid}, {lblhndl, txtusername}}), ui::ButtonRow({swokuser, swcanuser})}));
}

void UserIdEntryWindow::confirm() {
    const std::string id = txtuserid.text();
    // A failed check returns with the window still open and m_entered unset, so the input can be
    // corrected.
    if (!IsUserId(id)) {
        m_app.host.message("ユーザーIDが不正です。", kComplaint, Icon::Exclamation);
        return;
    }
    // userid.dat cannot hold a double quote in a field.
    if (txtusername.text().find('"') != std::string::npos) {
        m_app.host.message("ハンドルに「\"」は使えません。", kComplaint, Icon::Exclamation);
        return;
    }
    // A user entered by hand starts with the mail state "none", which the list shows as なし.
    m_entered = UserIdRecord{id, txtusername.text(), "none"};
    markConfirmed();
    close();
}

std::string ChooseUserIds(context::App& app) {
    UserIdChooser chooser(app);
    // An empty string means the chooser was left without confirming; a confirmed choice holds at
    // least one ID.
    return app.host.showModal(chooser) == ui::Closed::Confirmed ? chooser.recipients() : "";
}

void WriteMail(context::App& app) {
    UserIdChooser chooser(app);
    if (app.host.showModal(chooser) != ui::Closed::Confirmed) return;
    // The chooser has closed but still exists, so its recipients and handle can be read here.
    MailWindow mail(app, MailInputs{chooser.recipients(), chooser.handle(), "", std::nullopt});
    app.host.showModal(mail);
}

}  // namespace outbox
