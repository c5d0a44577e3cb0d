/*
 * Recognises the headers that divide a stored file into messages, for FileScan to attribute its
 * hits. For picks one of two readers: one for four-line note headers of a single forum, one for
 * bulletins. FileScan hands over its block with hold(), filters lines with mayBegin(), confirms a
 * header with begins() and then calls read() on the same lines. Afterwards bookkeepingLines() and
 * titleStart() tell it which hits inside the header count.
 */
#include "search/MessageHeaders.h"

#include "common/Cp932.h"
#include "common/Text.h"
#include "reader/Information.h"
#include "reader/LogView.h"
#include "store/BodySpan.h"
#include "store/HeaderFinder.h"
#include "store/NoteHeader.h"

namespace search {

namespace {

bool Has(std::string_view line, std::string_view what) { return line.find(what) != std::string_view::npos; }

// The mm/dd/yy that begins a text such as "04/13/97 22:10".
std::string ServiceDate(std::string_view text) { return common::Trim(text).substr(0, 8); }

class NoteHeaderReader : public HeaderReader {
public:
    // With the first line check switched off m_leading is empty; every line then passes mayBegin()
    // and FileScan looks at each line instead of jumping between candidates.
    NoteHeaderReader(const settings::Settings& settings, const std::string& forumId, const std::string& path)
        : m_forumId(forumId),
          m_bodies(path),
          m_test(store::HeaderFinder::Keywords(settings)),
          m_leading(settings.linecheckon[0] ? common::EncodeCp932(settings.lineleftcheck[0]) : std::string()) {}

    // The test's own first check, before any line is copied.
    bool mayBegin(std::string_view firstLine) const override { return firstLine.starts_with(m_leading); }
    std::string_view leading() const override { return m_leading; }

    // Tests only the form of the lines and their forum, not whether they stand inside another
    // message's body; that is left to begins().
    std::optional<MessageInfo> read(const RawLines& lines) override {
        const store::HeaderLines* h = match(lines);
        if (!h) return std::nullopt;
        const store::HeaderLines& l = *h;
        return MessageInfo{.forumId = store::HeaderForumId(l[0]),
                           .baseNote = store::ReadNoteLine(l[0]).number,
                           .response = common::Trim(store::ResponseNumber(l[1])),
                           .authorId = store::AuthorId(l[3]),
                           .handle = store::AuthorHandle(l[3]),
                           .date = store::HeaderDate(l[3]),
                           .title = store::MessageTitle(l[2]),
                           .bytes = reader::HeaderBytes(l[3])};
    }

    // The offset is the file position of the first byte, in the same terms as the line1 and
    // line4End given to begins().
    void hold(std::string_view bytes, std::uint64_t offset) override { m_bodies.hold(bytes, offset); }
    // The body check comes second, as it needs the decoded fourth line, from which the byte count
    // is also read.
    bool begins(const RawLines& lines, std::uint64_t line1, std::uint64_t line4End) override {
        const store::HeaderLines* h = match(lines);
        return h && m_bodies.begins(line1, line4End, (*h)[3]);
    }

    // The note header's four lines; its third holds the title from the seventh character on.
    std::size_t bookkeepingLines() const override { return store::LineWindow::kSize; }
    // Counts characters, not bytes: six ASCII characters give 6, but two double-byte ones among
    // the six give 8. A shorter line gives its end, so nothing of it is searched.
    std::size_t titleStart(std::size_t line, std::string_view bytes) const override {
        if (line != 2) return std::string_view::npos;
        std::size_t at = 0;
        for (int i = 0; i < 6 && at < bytes.size(); ++i) common::NextCp932(bytes, at);
        return at;
    }

private:
    // The header of the forum these lines are, decoded; nullptr when none.
    // The lines matched last are decoded once: read() follows begins() on them.
    const store::HeaderLines* match(const RawLines& lines) {
        if (!mayBegin(lines[0])) return nullptr;
        // A failed match is remembered too: m_header is then null and the same lines are refused
        // without another test.
        if (m_matched && matchedLast(lines)) return m_header;
        // The window and its strings are kept from call to call, for their capacity.
        for (const std::string_view line : lines) {
            // Only the first kKeptBytes are stored, while the span records the full length.
            m_kept.assign(line.substr(0, store::LineWindow::kKeptBytes));
            m_window.push(m_kept, common::LineSpan{0, line.size()});
        }
        const store::HeaderLines* h = m_test.match(m_window);
        m_header = h && store::OfForum((*h)[0], m_forumId) ? h : nullptr;
        m_matched = true;
        return m_header;
    }
    // Compares what the window holds, the kept bytes and the full length. Two lines that differ
    // only beyond the kept bytes count as equal, which is harmless because the test is given no
    // more than that.
    bool matchedLast(const RawLines& lines) const {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (m_window.span(i).length != lines[i].size() ||
                lines[i].substr(0, store::LineWindow::kKeptBytes) != m_window[i])
                return false;
        }
        return true;
    }

    std::string m_forumId;
    store::BodySpan m_bodies;
    store::HeaderFinder m_test;
    std::string m_leading;  // CP932 bytes header line 1 begins with
    store::LineWindow m_window;
    std::string m_kept;
    bool m_matched = false;  // m_window holds the lines matched last, which gave m_header
    // Meaningful only while m_matched is true; null then means the lines in m_window are no header
    // of this forum.
    const store::HeaderLines* m_header = nullptr;
};

class BulletinHeaderReader : public HeaderReader {
public:
    // The label may stand anywhere in the line, so this reader has no fixed leading bytes to offer
    // and leaves leading() to the base class.
    bool mayBegin(std::string_view firstLine) const override { return Has(firstLine, "Title:"); }

    std::optional<MessageInfo> read(const RawLines& lines) override {
        // Both labels are looked for in the raw bytes first, so that ordinary lines are refused
        // before four lines are decoded.
        if (!mayBegin(lines[0]) || !Has(lines[1], "Date:")) return std::nullopt;
        reader::InformationWindow window;
        for (const std::string_view line : lines) window.push(common::DecodeCp932(line));
        if (!window.isHeader()) return std::nullopt;
        const std::string& title = window.lines()[0];
        const std::string& dated = window.lines()[1];
        MessageInfo info;
        // The 5 skips the label itself: "Date: 04/13/97 22:10" leaves " 04/13/97 22:10", which is
        // trimmed and cut to "04/13/97".
        info.date = ServiceDate(dated.substr(dated.find("Date:") + 5));
        info.title = common::Trim(title.substr(title.find("Title:") + 6));
        return info;
    }

    // Once this is true FileScan drops hits until the next header begins.
    bool endsText(std::string_view line) const override { return reader::EndsBulletins(line); }

    // The "Title:" line and the "Bytes:" line.
    std::size_t bookkeepingLines() const override { return 2; }
    // A label found at byte 2 gives 8. Not found is passed on as npos, since adding 6 to it would
    // wrap round to 5 and look like a valid start.
    std::size_t titleStart(std::size_t line, std::string_view bytes) const override {
        const std::size_t title = line == 0 ? bytes.find("Title:") : std::string_view::npos;
        return title == std::string_view::npos ? title : title + 6;
    }
};

}  // namespace

std::unique_ptr<HeaderReader> HeaderReader::For(store::StoredKind kind, const settings::Settings& settings,
                                                const std::string& forumId, const std::string& path) {
    // There is no default case, so a kind added without one of its own also gets the note header
    // reader.
    switch (kind) {
        case store::StoredKind::Bulletins:
            return std::make_unique<BulletinHeaderReader>();
        case store::StoredKind::Mail:  // read by ScanMailLog, not by headers
        case store::StoredKind::Forum:
            break;
    }
    return std::make_unique<NoteHeaderReader>(settings, forumId, path);
}

}  // namespace search
