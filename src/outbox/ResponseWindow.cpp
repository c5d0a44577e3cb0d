/*
 * Writes a new response or rewrites the body file of a queued one. Whether a body file name was
 * given decides which, at each step: the window's name and caption, the text loaded, and what 登録
 * runs. The free functions gather the inputs for a new response, either to a base note or to a
 * message read, and show the window modally. After a successful 登録 the body file's name is kept
 * for bodyFile().
 */
#include "outbox/ResponseWindow.h"

#include "outbox/BodyFile.h"
#include "outbox/Composition.h"
#include "outbox/DraftControls.h"
#include "outbox/Registration.h"
#include "settings/Settings.h"
#include "ui/Host.h"

namespace outbox {

// The base class is initialised before m_inputs, so inputs is still whole when its body file is
// tested here; after the move only m_inputs may be read.
ResponseWindow::ResponseWindow(context::App& app, ResponseInputs inputs)
    : AppWindow(app, inputs.bodyFile.empty() ? "resmake" : "resrepl",
                inputs.bodyFile.empty() ? "レスポンスの作成" : "レスポンスの変更"),
      m_inputs(std::move(inputs)) {
    setHelpTopic(3041);
    resforum.setCaption(m_inputs.forum);
    restitle.setCaption(m_inputs.baseHeading);
    resttl.setCaption(m_inputs.noteHeading);
    SetUpBodyBox(restxt1);
    ConnectFormatButton(m_app, swseikei, restxt1);
    swresok.onClick = [this] { registerResponse(); };
    setLayout(
        ui::Column({resforum, restitle, resttl, restxt1, ui::ButtonRow({swseikei, swresok, swrescan, swreshelp})}));
}

void ResponseWindow::onLoad() {
    restxt1.setText(m_inputs.bodyFile.empty() ? OpeningText(m_app.settings, BodyKind::Response, m_inputs.handle)
                                              : ReadBodyText(m_app, m_inputs.bodyFile));
}

void ResponseWindow::registerResponse() {
    std::string body = restxt1.text();
    if (m_inputs.bodyFile.empty()) {
        ResponseDraft draft{m_inputs.order, body};
        const std::optional<std::string> written = RegisterResponse(m_app, draft);
        // A refused draft leaves the window open with the typed text untouched and m_written
        // empty.
        if (!written) return;
        restxt1.setText(draft.body);
        m_written = *written;
    } else {
        if (!RewriteBody(m_app, BodyKind::Response, m_inputs.bodyFile, body)) return;
        restxt1.setText(body);
        m_written = m_inputs.bodyFile;
    }
    markConfirmed();
    close();
}

std::string UserHeading(const context::App& app) { return app.settings.userid + "(" + app.settings.hndl + ")"; }

void OpenResponse(context::App& app, const std::string& forumId, const std::string& forumTitle, long long baseNote,
                  const std::string& baseTitle) {
    // The empty body file name at the end selects a new response; with forum FPC and base note 12
    // the headings read "title(FPC)" and "Note12 title".
    ResponseWindow window(app, {forumTitle + "(" + forumId + ")", "Note" + std::to_string(baseNote) + " " + baseTitle,
                                UserHeading(app) + " " + common::DateText(app.clock.today()), app.settings.hndl,
                                ResponseOrder{forumId, baseNote, baseTitle}, ""});
    app.host.showModal(window);
}

void OpenReply(context::App& app, const context::NoteReply& reply) {
    ResponseWindow window(app, {reply.forumCaption, reply.baseHeading, reply.noteHeading, reply.handle,
                                ResponseOrder{reply.forumId, reply.baseNote, reply.baseTitle}, ""});
    app.host.showModal(window);
}

}  // namespace outbox
