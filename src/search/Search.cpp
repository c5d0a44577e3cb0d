#include "search/Search.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "common/Text.h"
#include "common/TextFile.h"
#include "search/FileScan.h"

namespace search {

namespace {

bool Wanted(const Query& query, const Hit& hit, const std::optional<common::Date>& date) {
    if (!query.forum.empty() && hit.forumId != query.forum) return false;
    if (!query.author.empty() && !common::SameText(hit.authorId, query.author)) return false;
    if (query.since && (!date || *date < *query.since)) return false;
    if (query.until && (!date || *date > *query.until)) return false;
    return true;
}

// The hits of one file. A message's fields, and whether the query wants it,
// are worked out once, at its first hit.
class FileHits {
public:
    FileHits(const Query& query, const store::StoredFile& file) : m_query(query), m_file(file) {
        m_hit.kind = file.kind;
        m_hit.path = file.path;
    }

    // The hit of the line, or nullptr when the query does not want its message.
    const Hit* at(const LineHit& found) {
        if (!m_started || found.messageOffset != m_hit.messageOffset || (found.message != nullptr) != m_inMessage)
            enter(found);
        if (!m_wanted) return nullptr;
        m_hit.line = found.line;
        m_hit.lineOffset = found.lineOffset;
        return &m_hit;
    }

private:
    void enter(const LineHit& found) {
        static const MessageInfo kNone;
        const MessageInfo& m = found.message ? *found.message : kNone;
        m_hit.forumId = m.forumId.empty() ? m_file.key : m.forumId;
        m_hit.baseNote = m.baseNote;
        m_hit.response = m.response;
        m_hit.authorId = m.authorId;
        m_hit.handle = m.handle;
        m_hit.title = m.title;
        m_hit.bytes = m.bytes;
        m_hit.messageOffset = found.messageOffset;
        const auto date = common::ParseServiceDate(m.date);
        m_hit.date = date ? common::DateText(*date) : m.date;
        m_wanted = Wanted(m_query, m_hit, date);
        m_inMessage = found.message != nullptr;
        m_started = true;
    }

    const Query& m_query;
    const store::StoredFile& m_file;
    Hit m_hit;
    bool m_started = false, m_inMessage = false, m_wanted = false;
};

}  // namespace

void AppendTabSeparated(std::string& out, const Hit& hit) {
    char number[24];
    const auto baseNote = std::to_chars(std::begin(number), std::end(number), hit.baseNote).ptr;
    for (const std::string_view field :
         {std::string_view(hit.forumId), std::string_view(number, baseNote), std::string_view(hit.response),
          std::string_view(hit.authorId), std::string_view(hit.handle), std::string_view(hit.date)}) {
        // Only the matched line, the last field, may hold the separator.
        const std::size_t start = out.size();
        out += field;
        std::replace(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(), '\t', ' ');
        out += '\t';
    }
    out += hit.line;
}

std::string TabSeparated(const Hit& hit) {
    std::string line;
    AppendTabSeparated(line, hit);
    return line;
}

SearchReport SearchStore(settings::App& app, const Query& query, const std::function<bool(const Hit&)>& onHit) {
    SearchReport report;
    Matcher matcher(query.text, query.loose);
    if (!matcher.usable()) return report;
    FileScan scan(matcher);
    long count = 0;
    for (const store::StoredFile& file : store::StoredMessageFiles(app)) {
        if (file.latest || (!query.forum.empty() && file.key != query.forum)) continue;
        app.yield(count++);
        const auto headers = HeaderReader::For(file.kind, app.settings);
        FileHits hits(query, file);
        bool more = true;
        try {
            scan.run(file.path, *headers, [&](const LineHit& found) {
                app.yield(count++);
                const Hit* hit = hits.at(found);
                if (!hit) return true;
                ++report.hits;
                return more = onHit(*hit);
            });
        } catch (const common::FileError& e) {
            if (report.failedPath.empty()) {
                report.failedPath = file.path;
                report.failure = e.what();
            }
        }
        if (!more) break;
    }
    return report;
}

}  // namespace search
