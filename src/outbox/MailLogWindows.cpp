/*
 * Lets the user pick a mail log and then a mail in it to view. ReadReceivedMail runs the two
 * windows one after the other, and the chooser hands over its result through the shared cancel
 * flag and its stored path. In both windows the list box row is the index into a vector filled in
 * the same order, so rows and vector must be built together.
 */
#include "outbox/MailLogWindows.h"

#include <algorithm>
#include <filesystem>

#include "common/Path.h"
#include "common/Text.h"
#include "common/TextFile.h"
#include "outbox/MailViewer.h"
#include "ui/Host.h"

namespace outbox {

namespace {

namespace fs = std::filesystem;

constexpr const char* kLatest = "最新のアクセス結果";

// The month logs of the folder, by name.
std::vector<std::string> MonthLogs(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // Errors go to ec instead of being thrown, so a missing folder simply gives no names.
    for (fs::directory_iterator it(fs::path(folder), ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        std::string name = it->path().filename().string();
        if (it->is_regular_file(typeError) && common::MatchesPattern(name, "%*.log")) names.push_back(std::move(name));
    }
    // Directory iteration has no fixed order; sorting puts the names in order of their two year
    // digits, then the month.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

std::string MailLogEntry(const std::string& fileName) {
    // Positions count from 1: in "%97-04.log" the year is at 2 and the month at 5.
    return common::Mid(fileName, 2, 2) + "年" + common::Mid(fileName, 5, 2) + "月";
}

MailLogChooser::MailLogChooser(settings::App& app) : AppWindow(app, "mailhistory", "メールの履歴指定") {
    setHelpTopic(20000);
    maillist.setSizeHint(30, 10);
    maillist.onDoubleClick = [this] { choose(); };
    swset.onClick = [this] { choose(); };
    swset.setDefault(true);
    setLayout(ui::Column({maillist, ui::ButtonRow({swset, swcan, swhelp})}));
}

void MailLogChooser::onLoad() {
    // Set before anything else, so that closing the window in any way other than choose() counts
    // as a cancel.
    m_app.cancelFlag = 1;
    const std::string folder = m_app.dataPath("mail");
    std::vector<std::string> items;
    for (const std::string& name : MonthLogs(folder)) {
        items.push_back(MailLogEntry(name));
        // Each path is added together with its entry, because choose() looks it up by the row
        // number.
        m_paths.push_back(common::JoinPath(folder, name));
    }
    const std::string latest = common::JoinPath(folder, kMailCapture);
    // The capture log goes in last, which makes it the row selected at the start when it exists.
    if (common::FileExists(latest)) {
        items.push_back(kLatest);
        m_paths.push_back(latest);
    }
    maillist.setItems(std::move(items));
    // With no logs this sets -1, no selection, and choose() then asks for one.
    maillist.setListIndex(maillist.count() - 1);
}

void MailLogChooser::choose() {
    const int index = maillist.listIndex();
    if (index < 0) {
        m_app.host.message("何か履歴を選択して下さい。", "TOVからの要請", ui::Icon::Exclamation);
        return;
    }
    m_chosen = m_paths[index];
    // Tells ReadReceivedMail that the stored path is valid.
    m_app.cancelFlag = 0;
    close();
}

MailListWindow::MailListWindow(settings::App& app, std::string logPath)
    : AppWindow(app, "mailsel", "電子メールの選択"), m_logPath(std::move(logPath)) {
    setHelpTopic(26000);
    emaillist.setSizeHint(56, 14);
    emaillist.onDoubleClick = [this] { show(); };
    swemailsel.onClick = [this] { show(); };
    swemailsel.setDefault(true);
    setLayout(ui::Column({emaillist, ui::ButtonRow({swemailsel, swemailcan, swemailhelp})}));
}

void MailListWindow::onLoad() {
    std::optional<std::vector<ReceivedMail>> mails = ReadMailList(m_app, m_logPath);
    // ReadMailList has already told the user why there is nothing to show, so the window closes
    // without a further message.
    if (!mails || mails->empty()) {
        close();
        return;
    }
    m_mails = std::move(*mails);
    std::vector<std::string> items;
    // One row for each mail, in log order, so that show() can use the row number as index into
    // m_mails.
    for (const ReceivedMail& mail : m_mails) items.push_back(mail.userId + "(" + mail.handle + ") " + mail.title);
    emaillist.setItems(std::move(items));
    emaillist.setListIndex(emaillist.count() - 1);
}

void MailListWindow::show() {
    const int index = emaillist.listIndex();
    if (index < 0) {
        m_app.host.message("メールが選択されていません。", "TOVからの指摘", ui::Icon::Question);
        return;
    }
    // The viewer gets the whole list and a starting place, not just the one mail.
    MailViewer viewer(m_app, m_mails, index);
    m_app.host.showModal(viewer);
}

void ReadReceivedMail(settings::App& app) {
    MailLogChooser chooser(app);
    app.host.showModal(chooser);
    // The flag is tested right after the chooser closes, before another window can change it. The
    // chooser object is still alive, so its path can be read below.
    if (app.cancelFlag != 0) return;
    MailListWindow list(app, chooser.chosenLog());
    app.host.showModal(list);
}

}  // namespace outbox
