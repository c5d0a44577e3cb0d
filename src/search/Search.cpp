#include "search/Search.h"

#include <algorithm>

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

Hit MakeHit(const store::StoredFile& file, const LineHit& found) {
    Hit hit;
    hit.forumId = file.key;
    hit.line = found.line;
    hit.kind = file.kind;
    hit.path = file.path;
    hit.messageOffset = found.messageOffset;
    hit.lineOffset = found.lineOffset;
    if (const auto& m = found.message) {
        if (!m->forumId.empty()) hit.forumId = m->forumId;
        hit.baseNote = m->baseNote;
        hit.response = m->response;
        hit.authorId = m->authorId;
        hit.handle = m->handle;
        hit.date = m->date;
        hit.title = m->title;
        hit.bytes = m->bytes;
    }
    return hit;
}

}  // namespace

std::string TabSeparated(const Hit& hit) {
    std::string line;
    for (const std::string& field :
         {hit.forumId, std::to_string(hit.baseNote), hit.response, hit.authorId, hit.handle, hit.date}) {
        // Only the matched line, the last field, may hold the separator.
        line += field;
        std::replace(line.end() - static_cast<std::ptrdiff_t>(field.size()), line.end(), '\t', ' ');
        line += '\t';
    }
    return line + hit.line;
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
        bool more = true;
        try {
            scan.run(file.path, *headers, [&](const LineHit& found) {
                app.yield(count++);
                Hit hit = MakeHit(file, found);
                const auto date = common::ParseServiceDate(hit.date);
                if (date) hit.date = common::DateText(*date);
                if (!Wanted(query, hit, date)) return true;
                ++report.hits;
                return more = onHit(hit);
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
