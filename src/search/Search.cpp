#include "search/Search.h"

#include <charconv>
#include <iterator>
#include <memory>
#include <vector>

#include "common/Text.h"
#include "common/TextFile.h"
#include "platform/OrderedWork.h"
#include "search/FileScan.h"
#include "search/MailLogScan.h"

namespace search {

namespace {

bool Wanted(const Query& query, const Hit& hit, const std::optional<common::Date>& date) {
    if (!query.forum.empty() && hit.forumId != query.forum) return false;
    if (!query.author.empty() && !common::SameText(hit.authorId, query.author)) return false;
    if (query.since && (!date || *date < *query.since)) return false;
    if (query.until && (!date || *date > *query.until)) return false;
    return true;
}

// The hits of one file, gathered on a worker thread: each message's fields
// once, then its lines, all their texts one after another in one string, so
// that handing them on to another thread allocates nothing per hit. A
// message's fields, and whether the query wants it, are worked out at its
// first hit.
class FileHits {
public:
    FileHits(const Query& query, const store::StoredFile& file) : m_query(&query), m_key(&file.key) {}

    void add(const LineHit& found) {
        if (!m_started || found.messageOffset != m_messageOffset || (found.message != nullptr) != m_inMessage)
            enter(found);
        if (!m_wanted) return;
        const std::size_t begin = m_text.size();
        m_text += found.line;
        m_lines.push_back({m_messages.size() - 1, begin, m_text.size(), found.lineOffset});
    }

    std::size_t size() const { return m_lines.size(); }

    // The next hit into `hit`, whose strings keep their room; false after the
    // last. Its message's fields are copied only when the message changes.
    bool next(Hit& hit) {
        if (m_next == m_lines.size()) return false;
        const Line& line = m_lines[m_next++];
        if (line.message != m_shown) {
            m_shown = line.message;
            const Message& m = m_messages[line.message];
            std::size_t begin = m.begin;
            for (std::size_t field = 0; field < kTexts; ++field) {
                (hit.*kTextFields[field]).assign(m_text, begin, m.ends[field] - begin);
                begin = m.ends[field];
            }
            hit.baseNote = m.baseNote;
            hit.bytes = m.bytes;
            hit.messageOffset = m.offset;
        }
        hit.line.assign(m_text, line.begin, line.end - line.begin);
        hit.lineOffset = line.offset;
        return true;
    }

private:
    void enter(const LineHit& found) {
        static const MessageInfo kNone;
        const MessageInfo& m = found.message ? *found.message : kNone;
        m_started = true;
        m_messageOffset = found.messageOffset;
        m_inMessage = found.message != nullptr;
        const auto date = common::ParseServiceDate(m.date);
        Hit hit;
        hit.forumId = m.forumId.empty() ? *m_key : m.forumId;
        hit.response = m.response;
        hit.authorId = m.authorId;
        hit.handle = m.handle;
        hit.date = date ? common::DateText(*date) : m.date;
        hit.title = m.title;
        m_wanted = Wanted(*m_query, hit, date);
        if (!m_wanted) return;
        Message& message = m_messages.emplace_back();
        message.begin = m_text.size();
        for (std::size_t field = 0; field < kTexts; ++field) {
            m_text += hit.*kTextFields[field];
            message.ends[field] = m_text.size();
        }
        message.baseNote = m.baseNote;
        message.bytes = m.bytes;
        message.offset = found.messageOffset;
    }

    static constexpr std::size_t kTexts = 6;
    static constexpr std::string Hit::*kTextFields[kTexts] = {&Hit::forumId, &Hit::response, &Hit::authorId,
                                                              &Hit::handle,  &Hit::date,     &Hit::title};
    struct Message {
        std::size_t begin;
        std::size_t ends[kTexts];  // where each field ends in m_text
        long long baseNote, bytes;
        std::uint64_t offset;
    };
    struct Line {
        std::size_t message, begin, end;
        std::uint64_t offset;
    };

    const Query* m_query;
    const std::string* m_key;  // the file's
    std::vector<Message> m_messages;
    std::vector<Line> m_lines;
    std::string m_text;
    // The message being gathered.
    std::uint64_t m_messageOffset = 0;
    bool m_started = false, m_inMessage = false, m_wanted = false;
    // Handing on.
    std::size_t m_next = 0, m_shown = SIZE_MAX;
};

// The hits of one file the query wants, their lines when they are wanted as
// text, or why the file could not be read.
struct FileResult {
    std::optional<FileHits> hits;
    std::string lines;
    std::string failure;
};

// The files are scanned on threads of their own, this many at a time at most,
// and only so many beyond the one whose hits are being handed on.
constexpr unsigned kMostThreads = 12;
constexpr std::size_t kFilesAhead = 32;

using Finish = std::function<void(FileResult&, const store::StoredFile&)>;
// Adds the hits it hands on to `hits`.
using Take = std::function<bool(FileResult&, const store::StoredFile&, long long& hits)>;

// Scans the files the query is for on worker threads, runs `finish` there on
// each file's result, and hands the results to `take` in store order until it
// returns false.
SearchReport ScanStore(settings::App& app, const Query& query, const Finish& finish, const Take& take) {
    SearchReport report;
    if (!Matcher(query.text, query.loose).usable()) return report;
    std::vector<store::StoredFile> files;
    for (store::StoredFile& file : store::StoredMessageFiles(app))
        if (!file.latest && (query.forum.empty() || file.key == query.forum)) files.push_back(std::move(file));
    const settings::Settings& settings = app.settings;
    // Each thread has a matcher and a scan of its own; they learn from the files they read.
    const auto newWork = [&] {
        auto matcher = std::make_shared<Matcher>(query.text, query.loose);
        auto scan = std::make_shared<FileScan>(*matcher);
        return [&, matcher, scan](std::size_t item, const std::atomic<bool>& stopping) {
            const store::StoredFile& file = files[item];
            FileResult result;
            FileHits& hits = result.hits.emplace(query, file);
            const auto add = [&](const LineHit& found) {
                hits.add(found);
                return !stopping;
            };
            try {
                if (file.kind == store::StoredKind::Mail)
                    ScanMailLog(file.path, *matcher, add);
                else
                    scan->run(file.path, *HeaderReader::For(file.kind, settings), add);
            } catch (const common::FileError& e) {
                result.failure = e.what();
            }
            if (finish) finish(result, file);
            return result;
        };
    };
    platform::OrderedWork<FileResult> work(files.size(), newWork, platform::WorkerThreads(kMostThreads), kFilesAhead);
    long count = 0;
    for (const store::StoredFile& file : files) {
        app.yield(count++);
        FileResult result = *work.next();
        if (!result.failure.empty() && report.failedPath.empty()) {
            report.failedPath = file.path;
            report.failure = result.failure;
        }
        if (!take(result, file, report.hits)) break;
    }
    return report;
}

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
        for (auto c = out.begin() + static_cast<std::ptrdiff_t>(start); c != out.end(); ++c)
            if (*c == '\t') *c = ' ';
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
    Hit hit;
    return ScanStore(app, query, {}, [&](FileResult& result, const store::StoredFile& file, long long& hits) {
        hit.kind = file.kind;
        hit.path = file.path;
        while (result.hits->next(hit)) {
            app.yield(static_cast<long>(++hits));
            if (!onHit(hit)) return false;
        }
        return true;
    });
}

SearchReport SearchStoreLines(settings::App& app, const Query& query,
                              const std::function<bool(std::string_view lines)>& onLines) {
    const auto format = [](FileResult& result, const store::StoredFile& file) {
        Hit hit;
        hit.kind = file.kind;
        hit.path = file.path;
        while (result.hits->next(hit)) {
            AppendTabSeparated(result.lines, hit);
            result.lines += '\n';
        }
    };
    return ScanStore(app, query, format, [&](FileResult& result, const store::StoredFile&, long long& hits) {
        hits += static_cast<long long>(result.hits->size());
        return result.lines.empty() || onLines(result.lines);
    });
}

}  // namespace search
