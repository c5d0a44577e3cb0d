/*
 * Lets the user pick a mail log, lists its mails and opens the chosen one in the viewer.
 * ReadReceivedMail runs the two windows one after the other and hands the path chosen in the first
 * to the second. The list window reads the log when it loads and keeps the mails in m_mails, which
 * the list lines follow position for position.
 */
#include "reader/MailLogWindows.h"

#include "common/Path.h"
#include "common/Text.h"
#include "common/TextFile.h"
#include "outbox/MailViewer.h"
#include "ui/Host.h"

namespace reader {

MailLogChooser::MailLogChooser(context::App& app)
    : HistoryChooser(app, "mailhistory", "メールの履歴指定", "maillist", true) {}

std::vector<HistoryEntry> MailLogChooser::entries() const {
    return MonthEntries(m_app.dataPath("mail"), "%*.log", 2, 5, outbox::kMailCapture);
}

MailListWindow::MailListWindow(context::App& app, std::string logPath)
    : AppWindow(app, "mailsel", "電子メールの選択"), m_logPath(std::move(logPath)) {
    setHelpTopic(26000);
    emaillist.setSizeHint(56, 14);
    emaillist.onDoubleClick = [this] { show(); };
    swemailsel.onClick = [this] { show(); };
    swemailsel.setDefault(true);
    setLayout(ui::Column({emaillist, ui::ButtonRow({swemailsel, swemailcan, swemailhelp})}));
}

void MailListWindow::onLoad() {
    std::optional<std::vector<outbox::ReceivedMail>> mails = outbox::ReadMailList(m_app, m_logPath);
    // No result and an empty one end alike: the window closes itself and m_mails stays empty.
    if (!mails || mails->empty()) {
        close();
        return;
    }
    m_mails = std::move(*mails);
    std::vector<std::string> items;
    for (const outbox::ReceivedMail& mail : m_mails)
        items.push_back(mail.userId + "(" + mail.handle + ") " + mail.title);
    emaillist.setItems(std::move(items));
    // Starts on the last mail of the log: with 12 mails, position 11.
    emaillist.setListIndex(emaillist.count() - 1);
}

void MailListWindow::show() {
    const int index = emaillist.listIndex();
    if (index < 0) {
        m_app.host.message("メールが選択されていません。", "TOVからの指摘", ui::Icon::Question);
        return;
    }
    outbox::MailViewer viewer(m_app, m_mails, index);
    m_app.host.showModal(viewer);
}

void ReadReceivedMail(context::App& app) {
    MailLogChooser chooser(app);
    // Any other way of closing the chooser ends here, before chosenLog() is asked for.
    if (app.host.showModal(chooser) != ui::Closed::Confirmed) return;
    MailListWindow list(app, chooser.chosenLog());
    app.host.showModal(list);
}

}  // namespace reader
