/*
 * Searches the stored messages by the fields of the window, lists the hits in the grid as they
 * come in and opens a chosen one in the message window. search() checks the fields and then fills
 * m_hits and the grid side by side, so a row index is also an index into m_hits. show() relies on
 * that pairing: it builds a HitView from the hits, starts the reading at the selected row and,
 * once the modal window has closed, selects the row the reading ended on. The search callback
 * watches m_closed, which onUnload() sets, to stop a search whose window is gone.
 */
#include "search/SearchWindow.h"

#include <map>
#include <optional>

#include "common/Text.h"
#include "common/TextFile.h"
#include "reader/LogView.h"
#include "reader/MessageWindow.h"
#include "reader/Reading.h"
#include "store/ForumRegistry.h"

namespace search {

namespace {

constexpr int kHelpTopic = 3070;

// A date field: empty for none; false when it holds no yyyy-mm-dd.
bool ReadDate(const std::string& text, std::optional<common::Date>& date) {
    // A field of blanks trims to empty and sets no limit. Text that does not parse leaves date
    // empty as well, so the caller has to go by the result and not by date.
    const std::string trimmed = common::Trim(text);
    date = common::ParseDateText(trimmed);
    return trimmed.empty() || date.has_value();
}

void ReportUnreadable(context::App& app, const std::string& failure) {
    app.host.message("読めないファイルがありました。\r" + failure, "TOVの警告", ui::Icon::Exclamation);
}

// The grid row of a hit; mail and bulletins have no note numbers.
std::vector<std::string> GridRow(const Hit& hit) {
    const bool forum = hit.kind == store::StoredKind::Forum;
    // The cells stand in the order of the header set in the constructor; a column added here needs
    // a heading and a width there.
    return {hit.forumId,
            forum ? std::to_string(hit.baseNote) : "",
            forum ? hit.response : "",
            hit.authorId,
            hit.handle,
            hit.date,
            hit.line};
}

// The hits as a log view of their own: each hit a response with a base note
// of its own and its message's text. File errors throw common::FileError.
class HitView {
public:
    // Reads the text of each hit up front, so a message file that cannot be read fails the
    // construction before a window opens.
    HitView(context::App& app, const std::vector<Hit>& hits) : m_view(app, "", "", "") {
        std::map<std::string, std::string> titles;  // forum ID -> title
        for (std::size_t i = 0; i < hits.size(); ++i) {
            const Hit& hit = hits[i];
            const bool forum = hit.kind == store::StoredKind::Forum;
            auto [title, added] = titles.try_emplace(hit.forumId);
            // added is true only for the first hit with this ID, so the title is looked up once
            // however many hits share it.
            if (added) title->second = forum ? store::ForumTitle(app, hit.forumId) : FolderTitle(hit.kind);
            m_view.baseNotes.push_back(reader::ViewBaseNote{.number = hit.baseNote,
                                                            .title = hit.title,
                                                            .authorId = hit.authorId,
                                                            .handle = hit.handle,
                                                            .text = "",
                                                            .responses = 1,
                                                            .titled = true});
            // baseNote is an index into baseNotes and not a note number: response i points at the
            // entry just pushed for the same hit.
            m_view.responses.push_back(reader::ViewResponse{.baseNote = i,
                                                            .number = hit.response,
                                                            .authorId = hit.authorId,
                                                            .handle = hit.handle,
                                                            .date = hit.date,
                                                            .bytes = hit.bytes,
                                                            .summary = {}});
            m_forums.push_back({hit.forumId, title->second, forum});
            // Texts are stored under numbers from 1, responses are indexed from 0: the text of hit
            // 0 goes in as 1, that of hit 1 as 2.
            m_view.texts.store(i + 1, MessageText(app.settings, hit));
        }
    }

    reader::LogView& view() { return m_view; }
    const std::vector<reader::Reading::Forum>& forums() const { return m_forums; }

private:
    static std::string FolderTitle(store::StoredKind kind) {
        return kind == store::StoredKind::Mail ? "電子メール" : "インフォメーション";
    }

    reader::LogView m_view;
    std::vector<reader::Reading::Forum> m_forums;
};

}  // namespace

SearchWindow::SearchWindow(context::App& app) : AppWindow(app, "searchfrm", "発言の検索") {
    setHelpTopic(kHelpTopic);
    txttext.setSizeHint(40);
    txtforum.setSizeHint(12);
    txtauthor.setSizeHint(12);
    txtsince.setSizeHint(12);
    txtuntil.setSizeHint(12);
    lblcount.setSizeHint(40);
    grdresult.setHeader({"ﾌｫｰﾗﾑ", "No.", "Res", "ﾕｰｻﾞｰID", "ハンドル", "日付", "内容"});
    grdresult.setColumnWidths({10, 5, 5, 9, 12, 10, 46});
    grdresult.setSizeHint(0, 14);
    grdresult.onDoubleClick = [this] { show(); };
    swsearch.setDefault(true);
    swsearch.onClick = [this] { search(); };
    // There is nothing to show yet; search() enables the button when it has hits.
    swshow.setEnabled(false);
    swshow.onClick = [this] { show(); };
    swend.setCancel(true);
    swend.onClick = [this] { close(); };
    setLayout(ui::Column({ui::Form({{lbltext, txttext},
                                    {lblforum, ui::Row({txtforum, lblauthor, txtauthor, ui::Stretch()})},
                                    {lbldate, ui::Row({txtsince, lbldatesep, txtuntil, lbldatehint, ui::Stretch()})}}),
                          ui::Row({chkloose, ui::Stretch()}), lblcount, grdresult,
                          ui::ButtonRow({swsearch, swshow, swend, swhelp})}));
}

void SearchWindow::search() {
    Query query;
    query.text = txttext.text();
    query.forum = common::Trim(txtforum.text());
    query.author = common::Trim(txtauthor.text());
    query.loose = chkloose.checked();
    if (query.text.empty()) {
        m_app.host.message("検索する文字列を入力してください。", "TOVからの要請", ui::Icon::Exclamation);
        return;
    }
    // Both checks come before the old hits are cleared, so a rejected entry leaves the earlier
    // result on screen and usable.
    if (!ReadDate(txtsince.text(), query.since) || !ReadDate(txtuntil.text(), query.until)) {
        m_app.host.message("期間は1997-04-15のように入力してください。", "TOVからの指摘", ui::Icon::Exclamation);
        return;
    }
    m_hits.clear();
    grdresult.clearRows();
    SearchReport report;
    {
        // Events run while it searches: no second search meanwhile, and closing stops it.
        ui::BusyPointer busy(m_app.host);
        swsearch.setEnabled(false);
        try {
            // The callback stores the hit first and then tells whether to go on. The 1000th hit is
            // therefore still kept and shown, and 1000 < 1000 ends the search.
            report = SearchStore(m_app, query, [this](const Hit& hit) {
                m_hits.push_back(hit);
                grdresult.addRow(GridRow(hit));
                return m_hits.size() < kMaxShownHits && !m_closed;
            });
        } catch (const common::FileError& e) {
            // Hits found before the error stay in the list; the failure is reported below, after
            // the grid has been brought up to date.
            report.failure = e.what();
        }
        // Reached after a FileError too, because the catch above ends it there.
        swsearch.setEnabled(true);
    }
    lblcount.setCaption(m_hits.empty() ? "" : std::to_string(m_hits.size()) + "件の発言が見つかりました");
    swshow.setEnabled(!m_hits.empty());
    if (!m_hits.empty()) grdresult.setSelectedRow(0);
    if (!report.failure.empty()) ReportUnreadable(m_app, report.failure);
    if (m_hits.size() >= kMaxShownHits)
        m_app.host.message("見つかった発言が多いため、初めの1000件だけを表示します。", "TOVからの報告",
                           ui::Icon::Information);
    else if (m_hits.empty())
        m_app.host.message("該当する発言は見つかりませんでした。", "TOVの調査結果報告", ui::Icon::Information);
}

void SearchWindow::show() {
    const int row = grdresult.selectedRow();
    // The test of m_hits covers a double click on a grid without rows.
    if (row < 0 || m_hits.empty()) {
        m_app.host.message("何か発言を選択してください。", "TOVからの通告", ui::Icon::None);
        return;
    }
    // The optional lets the view be built inside the try and still live until the message window
    // has closed.
    std::optional<HitView> hits;
    try {
        hits.emplace(m_app, m_hits);
    } catch (const common::FileError& e) {
        ReportUnreadable(m_app, e.what());
        return;
    }
    reader::Reading reading(hits->view());
    reading.forums = hits->forums();
    // HitView adds one response per hit in the order of m_hits, so the row number is the response
    // index.
    reading.response = static_cast<std::size_t>(row);
    reader::MessageWindow message(m_app, reading, reader::MessageWindow::Kind::Show);
    m_app.host.showModal(message);
    // The user may have moved to another hit in the message window; the grid follows to the last
    // one read.
    grdresult.setSelectedRow(static_cast<int>(reading.response));
}

}  // namespace search
