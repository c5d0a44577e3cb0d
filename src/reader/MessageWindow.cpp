/*
 * Shows one response at a time, with buttons and keys to move to others, answer, write mail or
 * open the author's profile. Each move ends in show(), which records the position in the shared
 * Reading, refills the labels, buttons and text, and then hands the whole text, if there is one,
 * to the external editor. The windows that opened this one can therefore read from the Reading
 * where the user stopped.
 */
#include "reader/MessageWindow.h"

#include <algorithm>

#include "common/TextFile.h"
#include "platform/Process.h"

namespace reader {

// The kind decides the window's name here and, in startEditor(), whether the editor starts
// minimized; the rest is the same for both.
MessageWindow::MessageWindow(context::App& app, Reading& reading, Kind kind)
    : AppWindow(app, kind == Kind::Show ? "cmntshow" : "cmntnote", "発言の内容"), m_reading(reading), m_kind(kind) {
    setHelpTopic(25000);
    titlelabel.setSizeHint(60);
    lbltitl.setSizeHint(50);
    lblresno.setSizeHint(14);
    cmntTxt.setMultiLine(true);
    cmntTxt.setReadOnly(true);
    cmntTxt.setMessageFont(true);
    cmntTxt.setWordWrap(true);
    cmntTxt.setSizeHint(80, 18);
    cmntTxt.onKeyPress = [this](int& key) { onKey(key); };
    swprecmnt.onClick = [this] { step(-1); };
    swaftercmnt.onClick = [this] { step(+1); };
    swresmake.onClick = [this] { reply(); };
    // The response and its base note are looked up at the click, not when the handler is set, so
    // the mail goes to the author of the message then on show.
    swmailmake.onClick = [this] {
        m_app.open.mail(m_app, response().authorId, response().handle, "Re:" + m_reading.base().title);
    };
    swprofile.onClick = [this] { m_app.open.profile(m_app, response().authorId, response().handle); };
    swdelt.onClick = [this] {
        m_marked = !m_marked;
        swdelt.setCaption(m_marked ? "復活(&D)" : "削除(&D)");
    };
    swend.setCancel(true);
    swend.onClick = [this] { close(); };
    setLayout(
        ui::Column({ntsnmlbl, titlelabel, ui::Row({lbltitl, ui::Stretch(), lblresno}), cmntTxt,
                    ui::ButtonRow({swprecmnt, swaftercmnt, swresmake, swmailmake, swprofile, swdelt, swend, swhelp})}));
}

void MessageWindow::onLoad() { show(m_reading.response); }

void MessageWindow::show(std::size_t index) {
    // Recorded before anything is filled in: step(), nextBaseNote() and startEditor() start from
    // this position, and the base note must follow the response for the heading and for the list
    // of base notes.
    m_reading.response = index;
    m_reading.baseNote = response().baseNote;
    const ViewResponse& r = response();
    ntsnmlbl.setCaption(m_reading.forumCaption(index));
    swresmake.setEnabled(m_reading.forumOf(index).answerable);
    titlelabel.setCaption(BaseHeading(m_reading.view(), m_reading.baseNote, ") "));
    lbltitl.setCaption(r.authorId + "(" + r.handle + ") " + r.date + " " + std::to_string(r.bytes) + "bytes");
    lblresno.setCaption("Res No." + r.number);
    // The mark belongs to the message on show, so moving on resets it together with the button's
    // caption.
    m_marked = false;
    swdelt.setCaption("削除(&D)");
    // Only messages written under the user's own ID can be marked.
    swdelt.setEnabled(r.authorId == m_app.settings.userid);
    const std::vector<std::size_t> shown = m_reading.shownResponses();
    const auto at = std::find(shown.begin(), shown.end(), index);
    // Both buttons stay off when the response is not among the shown ones, because it then has no
    // neighbours there.
    swprecmnt.setEnabled(at != shown.end() && at != shown.begin());
    swaftercmnt.setEnabled(at != shown.end() && at + 1 != shown.end());
    bool cut = false;
    // Responses are counted from 0, texts from 1.
    cmntTxt.setText(m_reading.view().texts.shown(index + 1, m_app.settings.logmaxline, cut));
    if (cut)
        m_app.host.message("文字数が多過ぎて、このコメントは途中までしか表示できません。", "TOVからの通告",
                           ui::Icon::Exclamation);
    startEditor();
}

// Moves within shownResponses(), not by index: with 2, 5 and 9 shown, going forward from 5 leads
// to 9. Nothing happens past either end.
void MessageWindow::step(int direction) {
    const std::vector<std::size_t> shown = m_reading.shownResponses();
    const auto at = std::find(shown.begin(), shown.end(), m_reading.response);
    if (at == shown.end()) return;
    const auto to = at + direction;
    if (to < shown.begin() || to >= shown.end()) return;
    show(*to);
}

// Goes to the first response of the next base note that has one. If note 3 has none and the first
// of note 4 is response 17, going on from note 2 shows 17. When no later note has a response, the
// position and the filter stay as they are.
void MessageWindow::nextBaseNote() {
    const std::vector<ViewResponse>& responses = m_reading.view().responses;
    for (std::size_t base = m_reading.baseNote + 1; base < m_reading.view().baseNotes.size(); ++base) {
        for (std::size_t i = 0; i < responses.size(); ++i) {
            if (responses[i].baseNote != base) continue;
            // With the filter left on, the response found might not be among the shown ones, and
            // step() would then refuse to move from it.
            m_reading.filter.clear();
            return show(i);
        }
    }
}

void MessageWindow::onKey(int& key) {
    // Case matters: small letters move among the shown responses, the capital N leaves the base
    // note.
    if (key == 'n') step(+1);
    if (key == 'p') step(-1);
    if (key == 'N') nextBaseNote();
    key = 0;  // typing is ignored
}

void MessageWindow::startEditor() {
    // A whole text exists only where storeWhole() wrote one, so for other messages the file check
    // below fails and no editor starts.
    const std::string whole = m_reading.view().texts.wholePath(m_reading.response + 1);
    const std::string& editor = m_app.settings.editor;
    if (editor.empty() || !common::FileExists(editor) || !common::FileExists(whole)) return;
    // A failure to start it is no concern of the reading.
    platform::Process::Start(editor, {whole}, "",
                             m_kind == Kind::Show ? platform::WindowStyle::Minimized : platform::WindowStyle::Normal);
}

void MessageWindow::reply() {
    const ViewResponse& r = response();
    const ViewBaseNote& base = m_reading.base();
    const Reading::Forum forum = m_reading.forumOf(m_reading.response);
    // Both headings are taken from the labels as show() filled them, so the reply carries the same
    // wording the reader sees. The forum is looked up by response, as for the caption and the
    // answer button.
    m_app.open.reply(m_app, context::NoteReply{.forumId = forum.id,
                                               .forumTitle = forum.title,
                                               .baseNote = base.number,
                                               .baseTitle = base.title,
                                               .forumCaption = m_reading.forumCaption(m_reading.response),
                                               .baseHeading = titlelabel.caption(),
                                               .noteHeading = lbltitl.caption(),
                                               .handle = r.handle});
}

}  // namespace reader
