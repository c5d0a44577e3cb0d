/*
 * Shows the base notes of one view as list lines and opens the response list of the one chosen.
 * The constructor fills the list in the order of the view's baseNotes, so a list position and an
 * index into baseNotes are the same number. That number travels to the response window and back
 * through the shared Reading.
 */
#include "reader/LogViewBaseNoteWindow.h"

#include "common/Text.h"
#include "reader/ResponseListWindow.h"

namespace reader {

namespace {

// A number wider than the column is kept whole: 7 in width 4 gets three blanks before it, 12345
// takes five characters and shifts the rest of the line.
std::string RightAligned(long long n, std::size_t width) {
    const std::string digits = std::to_string(n);
    return digits.size() >= width ? digits : std::string(width - digits.size(), ' ') + digits;
}

// Cutting first keeps the unsigned subtraction from wrapping below zero when the text is longer
// than the column.
std::string Padded(const std::string& text, std::size_t chars) {
    const std::string cut = common::Left(text, chars);
    return cut + std::string(chars - common::CharLength(cut), ' ');
}

}  // namespace

std::string BaseNoteLine(const ViewBaseNote& note) {
    return "Note" + RightAligned(note.number, 4) + Padded(note.title, 20) + note.authorId + "(" + note.handle + ") " +
           RightAligned(note.responses, 4) + "件";
}

LogViewBaseNoteWindow::LogViewBaseNoteWindow(context::App& app, Reading& reading)
    : BaseNoteListWindow(app, "hypernotes", reading.view().forumId, reading.view().forumTitle), m_reading(reading) {
    NOTELIST.setSizeHint(64, 16);
    for (const ViewBaseNote& note : reading.view().baseNotes) NOTELIST.addItem(BaseNoteLine(note));
}

void LogViewBaseNoteWindow::onLoad() {
    if (NOTELIST.count() == 0) {
        m_app.host.message("ベースノートが１つもありませんでした。", "TOVの調査結果報告", ui::Icon::Information);
        return;
    }
    NOTELIST.setListIndex(0);
}

void LogViewBaseNoteWindow::choose() {
    if (NOTELIST.listIndex() < 0) return;
    m_reading.baseNote = static_cast<std::size_t>(NOTELIST.listIndex());
    ResponseListWindow responses(m_app, m_reading);
    m_app.host.showModal(responses);
    // titlesel may have moved to another base note.
    NOTELIST.setListIndex(static_cast<int>(m_reading.baseNote));
}

}  // namespace reader
