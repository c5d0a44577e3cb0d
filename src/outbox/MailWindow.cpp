#include "outbox/MailWindow.h"

#include "outbox/BodyFile.h"
#include "outbox/Composition.h"
#include "outbox/DraftControls.h"
#include "outbox/Registration.h"
#include "ui/Host.h"

namespace outbox {

MailWindow::MailWindow(context::App& app, MailInputs inputs)
    : MailWindow(app, "mailmake", "電子メールの作成", "swseikei", std::move(inputs), "") {}

MailWindow::MailWindow(context::App& app, const MailRecord& queued)
    : MailWindow(app, "mailrepl", "電子メールの変更", "seseikei", {queued.recipients, "", queued.title, std::nullopt},
                 queued.bodyFile) {
    handle.setVisible(false);
    ttlcmnt.setReadOnly(true);
}

MailWindow::MailWindow(context::App& app, const char* name, const char* caption, const char* formatName,
                       MailInputs inputs, std::string bodyFile)
    : AppWindow(app, name, caption),
      swseikei(*this, formatName, "整形(&F)"),
      m_inputs(std::move(inputs)),
      m_bodyFile(std::move(bodyFile)) {
    setHelpTopic(m_bodyFile.empty() ? 3043 : 3044);
    netid.setCaption(m_inputs.recipients);
    handle.setCaption(m_inputs.handle);
    ttlcmnt.setText(m_inputs.title);
    SetUpTitleBox(ttlcmnt);
    SetUpBodyBox(mailtxt);
    ConnectFormatButton(m_app, swseikei, mailtxt);
    swmailupdate.onClick = [this] { registerMail(); };
    setLayout(ui::Column({ui::Form({{sendidname, ui::Row({netid, ui::Stretch(), handle})}, {mailtitle, ttlcmnt}}),
                          mailtxt, ui::ButtonRow({swseikei, swmailupdate, swmailcan, swmailhelp})}));
}

void MailWindow::onLoad() {
    if (!m_bodyFile.empty())
        mailtxt.setText(ReadBodyText(m_app, m_bodyFile));
    else
        mailtxt.setText(m_inputs.opening.value_or(OpeningText(m_app.settings, BodyKind::Mail, m_inputs.handle)));
}

void MailWindow::registerMail() {
    MailDraft draft{m_inputs.recipients, ttlcmnt.text(), mailtxt.text()};
    if (m_bodyFile.empty()) {
        if (!RegisterMail(m_app, draft)) return;
    } else if (!CheckMail(m_app, draft) || !RewriteBody(m_app, BodyKind::Mail, m_bodyFile, draft.body)) {
        return;
    }
    mailtxt.setText(draft.body);
    markConfirmed();
    close();
}

void OpenMail(context::App& app, const std::string& userId, const std::string& handle, const std::string& title) {
    MailWindow window(app, MailInputs{userId, handle, title, std::nullopt});
    app.host.showModal(window);
}

}  // namespace outbox
