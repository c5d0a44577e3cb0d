/*
 * Shows a base note with its responses in a grid and opens the selected one in a modal message
 * window. Position and filter live in the shared Reading, which the message window also changes,
 * so open brings the grid back in line afterwards. A change of base note goes through
 * showBaseNote, and fill then rebuilds the rows together with m_rows, which maps a grid row to its
 * index in the view's responses.
 */
#include "reader/ResponseListWindow.h"

#include "reader/MessageWindow.h"

namespace reader {

namespace {

constexpr int kTwipsPerChar = 120;  // a single-byte character of the grid's font

}  // namespace

ResponseListWindow::ResponseListWindow(context::App& app, Reading& reading)
    : ResponseListWindow(app, reading, {"titlesel", "レスポンスの選択", 21000, MessageWindow::Kind::Show}) {}

ResponseListWindow::ResponseListWindow(context::App& app, Reading& reading, const Form& form)
    : AppWindow(app, form.name, form.caption), m_reading(reading), m_message(form.message) {
    setHelpTopic(form.helpTopic);
    frmnmlbl.setCaption(reading.view().forumCaption());
    bsntnm.setSizeHint(60);
    selectidcap.setSizeHint(16);
    baseTxt.setMultiLine(true);
    baseTxt.setReadOnly(true);
    baseTxt.setMessageFont(true);
    baseTxt.setWordWrap(true);
    baseTxt.setSizeHint(80, 8);
    baseTxt.onKeyPress = [](int& key) { key = 0; };
    grdtitle.setHeader({"No.", "ﾕｰｻﾞｰID", "ハンドル", "作成日", "内容"});
    std::vector<int> widths;
    // Widths in twips become whole characters, rounded up so that no column gets narrower: 400
    // gives 4, 1000 gives 9 and 1500 gives 13.
    for (int twips : {400, 1000, 1500, 1200, 5200}) widths.push_back((twips + kTwipsPerChar - 1) / kTwipsPerChar);
    grdtitle.setColumnWidths(std::move(widths));
    grdtitle.setSizeHint(0, 12);
    grdtitle.onDoubleClick = [this] { open(); };
    // At base note 0 the subtraction wraps to the largest size_t, which the range check in
    // showBaseNote turns away.
    swbacknote.onClick = [this] { showBaseNote(m_reading.baseNote - 1); };
    swnextnote.onClick = [this] { showBaseNote(m_reading.baseNote + 1); };
    SWOK.setDefault(true);
    SWOK.onClick = [this] { open(); };
    SWCAN.setCancel(true);
    SWCAN.onClick = [this] {
        // The filter is part of the Reading, which outlives this window, so it is cleared before
        // leaving.
        m_reading.filter.clear();
        close();
    };
    SWNAMESEL.onClick = [this] { toggleFilter(); };
    setLayout(ui::Column({frmnmlbl, bsntnm, basettl, baseTxt, ui::Row({selectidcap, ui::Stretch()}), grdtitle,
                          ui::ButtonRow({swbacknote, swnextnote, SWNAMESEL, SWOK, SWCAN, SWHELP})}));
    showBaseNote(reading.baseNote);
}

void ResponseListWindow::showBaseNote(std::size_t index) {
    if (index >= m_reading.view().baseNotes.size()) return;
    m_reading.baseNote = index;
    // Has to come before fill, which asks shownResponses for the rows and would still apply the
    // old author.
    m_reading.filter.clear();
    bsntnm.setCaption(BaseHeading(m_reading.view(), index));
    baseTxt.setText(m_reading.base().text);
    setMoves();
    const bool any = m_reading.base().responses > 0;
    SWOK.setEnabled(any);
    SWNAMESEL.setEnabled(any);
    fill();
}

void ResponseListWindow::setMoves() {
    swbacknote.setEnabled(m_reading.baseNote > 0);
    // Adding one on the left, not subtracting on the right, keeps the test right for a view
    // without base notes, where size() - 1 would wrap.
    swnextnote.setEnabled(m_reading.baseNote + 1 < m_reading.view().baseNotes.size());
}

void ResponseListWindow::fill() {
    selectidcap.setCaption(m_reading.filter.empty() ? "" : m_reading.filter + "限定");
    m_rows = m_reading.shownResponses();
    std::vector<std::vector<std::string>> rows;
    for (std::size_t i : m_rows) {
        const ViewResponse& r = m_reading.view().responses[i];
        rows.push_back({r.number, r.authorId, r.handle, r.date, r.summary.text()});
    }
    grdtitle.setRows(std::move(rows));
    if (!m_rows.empty()) grdtitle.setSelectedRow(0);
}

void ResponseListWindow::toggleFilter() {
    if (!m_reading.filter.empty()) {
        m_reading.filter.clear();
    } else {
        const int row = grdtitle.selectedRow();
        if (row < 0) return;
        // The grid row goes through m_rows because under a filter, or after the first base note,
        // it is not the index in the view.
        m_reading.filter = m_reading.view().responses[m_rows[static_cast<std::size_t>(row)]].authorId;
    }
    fill();
}

void ResponseListWindow::open() {
    const int row = grdtitle.selectedRow();
    if (row < 0 || m_rows.empty()) {
        m_app.host.message("何かレスポンスを選択してください。", "TOVからの通告", ui::Icon::None);
        return;
    }
    m_reading.response = m_rows[static_cast<std::size_t>(row)];
    const std::size_t base = m_reading.baseNote;
    MessageWindow message(m_app, m_reading, m_message);
    m_app.host.showModal(message);
    // The message window may have moved on to the next base note.
    if (m_reading.baseNote != base) showBaseNote(m_reading.baseNote);
    // Selects the response the message window ended on. If it is not among the rows, the selection
    // stays as it was.
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i] == m_reading.response) grdtitle.setSelectedRow(static_cast<int>(i));
    }
}

}  // namespace reader
