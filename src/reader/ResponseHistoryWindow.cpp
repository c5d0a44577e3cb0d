/*
 * Reuses the response list for one base note across several monthly logs. The two move buttons
 * change the month instead of the base note: the view is rebuilt from the other file, put into the
 * shared Reading, and the base note is looked up again by number, since its index can differ from
 * log to log.
 */
#include "reader/ResponseHistoryWindow.h"

#include "reader/LogShowWindow.h"

namespace reader {

ResponseHistoryWindow::ResponseHistoryWindow(context::App& app, Reading& reading, std::unique_ptr<LogView>& view,
                                             long long baseNote, MonthNavigation months)
    : ResponseListWindow(app, reading,
                         {"responsesel", "レスポンスの選択（履歴照会）", 22000, MessageWindow::Kind::Note}),
      m_view(view),
      m_baseNote(baseNote),
      m_months(std::move(months)) {
    swbacknote.setCaption("前月(&B)");
    swnextnote.setCaption("翌月(&N)");
    swbacknote.onClick = [this] { move(&MonthNavigation::previous); };
    swnextnote.onClick = [this] { move(&MonthNavigation::next); };
    // The base constructor has already shown a note, but virtual calls made there do not reach
    // this class's setMoves. Showing again sets the buttons by month.
    showBaseNote(BaseNoteIndex(m_reading.view(), m_baseNote));
}

void ResponseHistoryWindow::setMoves() {
    swbacknote.setEnabled(m_months.hasEarlier());
    swnextnote.setEnabled(m_months.hasLater());
}

void ResponseHistoryWindow::move(bool (MonthNavigation::*step)()) {
    if (!(m_months.*step)()) return;
    grdtitle.setRows({});
    // Copied because both strings belong to the view that is destroyed next.
    const std::string forumId = m_view->forumId, forumTitle = m_view->forumTitle;
    // The old view's temporary files go before the new one writes its own.
    m_view.reset();
    m_view = BuildLogView(m_app, forumId, forumTitle, m_months.currentPath());
    if (!m_view) {
        close();
        return;
    }
    m_reading.setView(*m_view);
    showBaseNote(BaseNoteIndex(*m_view, m_baseNote));
}

std::size_t BaseNoteIndex(const LogView& view, long long number) {
    for (std::size_t i = 0; i < view.baseNotes.size(); ++i)
        if (view.baseNotes[i].number == number) return i;
    return 0;
}

}  // namespace reader
