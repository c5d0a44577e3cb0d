/*
 * Runs one window in two modes, told apart by whether the record names a body file: writing a new
 * base note, or rewriting the body of a queued one. Both public constructors go through the
 * private one, which sets up the controls they share. An attached response is written in a modal
 * window first and kept in the record until the base note is registered with it.
 */
#include "outbox/BaseNoteComposeWindow.h"

#include "common/Text.h"
#include "outbox/BodyFile.h"
#include "outbox/DraftControls.h"
#include "outbox/Registration.h"
#include "outbox/ResponseWindow.h"
#include "ui/Host.h"

namespace outbox {

BaseNoteComposeWindow::BaseNoteComposeWindow(context::App& app, const std::string& forumId,
                                             const std::string& forumTitle)
    : BaseNoteComposeWindow(app, "basemake", "ベースノートの作成",
                            OutgoingNoteRecord{forumId, "BASE", "", 0, "", "", "", ""}) {
    basetitle.setCaption(forumTitle + "(" + forumId + ")");
}

BaseNoteComposeWindow::BaseNoteComposeWindow(context::App& app, const OutgoingNoteRecord& queued)
    : BaseNoteComposeWindow(app, "baserepl", "ベースノートの変更", queued) {
    basetitle.setCaption(queued.forumId);
    swresmake.setCaption("ﾚｽﾎﾟﾝｽ変更(&R)");
    // There is a response to change only when the queued note has one attached; a blank name
    // counts as none.
    swresmake.setEnabled(!common::Trim(queued.attachedResponse).empty());
    ttltxt.setText(queued.title);
    ttltxt.setReadOnly(true);
    cmntchk.setEnabled(false);
}

BaseNoteComposeWindow::BaseNoteComposeWindow(context::App& app, const char* name, const char* caption,
                                             OutgoingNoteRecord record)
    : AppWindow(app, name, caption), m_record(std::move(record)) {
    setHelpTopic(3040);
    SetUpTitleBox(ttltxt);
    SetUpBodyBox(basetxt);
    ConnectFormatButton(m_app, swseikei, basetxt);
    swresmake.onClick = [this] { openResponse(); };
    swbaseok.onClick = [this] { registerBaseNote(); };
    setLayout(ui::Column({ui::Form({{frmttl, basetitle}, {ttllabel, ttltxt}}), basetxt, cmntchk,
                          ui::ButtonRow({swresmake, swseikei, swbaseok, swbasecan, swbasehelp})}));
}

void BaseNoteComposeWindow::onLoad() {
    // A new note has no body file to read, so its box starts empty.
    if (changing()) basetxt.setText(ReadBodyText(m_app, m_record.bodyFile));
}

void BaseNoteComposeWindow::openResponse() {
    const std::string user = UserHeading(m_app);
    ResponseWindow response(
        m_app, {basetitle.caption(), ttltxt.text() + " " + user, user + " " + common::DateText(m_app.clock.today()), "",
                std::nullopt, changing() ? m_record.attachedResponse : ""});
    m_app.host.showModal(response);
    // In a change the record already names the response's file. For a new note an empty name means
    // that none was registered, and the button stays enabled for another try.
    if (changing() || response.bodyFile().empty()) return;
    m_record.attachedResponse = response.bodyFile();
    // A new base note carries one response at most, so the button goes off after the first.
    swresmake.setEnabled(false);
}

void BaseNoteComposeWindow::registerBaseNote() {
    std::string body = basetxt.text();
    if (changing()) {
        if (!RewriteBody(m_app, BodyKind::Base, m_record.bodyFile, body)) return;
        basetxt.setText(body);
    } else {
        BaseNoteDraft draft{{m_record.forumId, ttltxt.text(), cmntchk.checked(), m_record.attachedResponse}, body};
        if (!RegisterBaseNote(m_app, draft)) return;
        basetxt.setText(draft.body);
    }
    // Reached only when the body was rewritten or the note registered; a failure returns above and
    // leaves the window open with its text.
    markConfirmed();
    close();
}

}  // namespace outbox
