#include "outbox/MailViewer.h"

#include "outbox/MailWindow.h"
#include "ui/Host.h"

namespace outbox {

MailViewer::MailViewer(context::App& app, const std::vector<ReceivedMail>& mails, int index)
    : AppWindow(app, "mailshow", "電子メールの表示"), m_mails(mails) {
    setHelpTopic(27000);
    netid.setSizeHint(20);
    handle.setSizeHint(20);
    ttlcmnt.setSizeHint(50);
    ui::MakeMessageText(mailtxt, 64, 16);
    swmailback.onClick = [this] { showMail(m_index - 1); };
    swmailnext.onClick = [this] { showMail(m_index + 1); };
    swmailupdate.onClick = [this] { reply(); };
    setLayout(ui::Column({ui::Form({{sendidname, ui::Row({netid, handle, ui::Stretch()})}, {mailtitle, ttlcmnt}}),
                          mailtxt, ui::ButtonRow({swmailback, swmailnext, swmailupdate, swmailcan, swmailhelp})}));
    showMail(index);
}

void MailViewer::showMail(int index) {
    const int count = static_cast<int>(m_mails.size());
    // An index outside the list, as any index is for an empty one, changes nothing, so m_index
    // stays on the mail last shown.
    if (index < 0 || index >= count) return;
    m_index = index;
    const ReceivedMail& mail = m_mails[index];
    netid.setCaption(mail.userId);
    handle.setCaption(mail.handle);
    ttlcmnt.setCaption(mail.title);
    mailtxt.setText(mail.body);
    // With three mails, index 0 leaves only the next button enabled, 1 both, and 2 only the back
    // button.
    swmailback.setEnabled(index > 0);
    swmailnext.setEnabled(index < count - 1);
}

void MailViewer::reply() {
    if (m_mails.empty()) return;
    const ReceivedMail& mail = m_mails[m_index];
    MailWindow window(m_app, MailInputs{mail.userId, mail.handle, "Re:" + mail.title, std::nullopt});
    m_app.host.showModal(window);
}

}  // namespace outbox
