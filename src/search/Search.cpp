#include "search/Search.h"

#include <charconv>
#include <iterator>
#include <memory>
#include <vector>

#include "common/IdSet.h"
#include "common/Path.h"
#include "common/Text.h"
#include "common/TextFile.h"
#include "platform/OrderedWork.h"
#include "platform/os/File.h"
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

// The forum messages met so far in store order, by forum ID, base note and
// response: a base note stored again by a later patrol is the same message,
// and only its first copy is searched, as the export writes only that one. A
// forum's files come one after another and hold only its messages, so what
// was met is forgotten at the next forum's files: memory stays within what
// one forum holds.
class MetMessages {
public:
    void enter(const store::StoredFolder& folder) {
        if (folder.key == m_forum) return;
        m_forum = folder.key;
        m_ids.clear();
    }
    // False when the message was met before.
    bool firstTime(std::uint64_t id) { return m_ids.insert(id); }

private:
    std::string m_forum;
    common::IdSet m_ids;
};

// The hits of one file, gathered on a worker thread: each message's fields
// once, then its lines, all their texts one after another in one string, so
// that handing them on to another thread allocates nothing per hit. A
// message's fields, and whether the query wants it, are worked out at its
// first hit.
class FileHits {
public:
    FileHits(const Query& query, const store::StoredFolder& folder)
        : m_query(&query), m_key(&folder.key), m_forum(folder.kind == store::StoredKind::Forum) {}

    void add(const LineHit& found) {
        if (!m_started || found.messageOffset != m_messageOffset || (found.message != nullptr) != m_inMessage)
            enter(found);
        if (!m_wanted) return;
        const std::size_t begin = m_text.size();
        m_text += found.line;
        m_lines.push_back({m_messages.size() - 1, begin, m_text.size(), found.lineOffset});
        ++m_messages.back().hits;
    }

    // On the thread that hands the hits on, in store order: leaves out the
    // messages of this file met before, here or in an earlier file. True when
    // there were any.
    bool leaveOutRepeats(MetMessages& met) {
        bool any = false;
        for (Message& message : m_messages) {
            if (!message.decided) message.repeat = message.keyed && !met.firstTime(message.id);
            message.decided = true;
            any = any || message.repeat;
        }
        return any;
    }

    // Once the hits gathered so far were handed on: keeps only the message
    // being gathered, which the next hits may still belong to.
    void clearHandedOn() {
        dropLines();
        if (m_wanted && !m_messages.empty()) {
            Message last = m_messages.back();
            last.hits = 0;
            last.linesEnd = 0;
            m_messages.assign(1, last);
        } else {
            m_messages.clear();
        }
    }

    // The bytes it holds.
    std::size_t bytes() const {
        return m_text.capacity() + m_messages.capacity() * sizeof(Message) + m_lines.capacity() * sizeof(Line);
    }

    // The hits that are handed on.
    long long size() const {
        long long hits = 0;
        for (const Message& message : m_messages) hits += message.repeat ? 0 : static_cast<long long>(message.hits);
        return hits;
    }

    // Every hit as a TabSeparated line onto `out`, each ending in "\n". The
    // hits' texts go then: only the lines are handed on.
    void appendLines(std::string& out) {
        Hit hit;
        while (next(hit)) {
            AppendTabSeparated(out, hit);
            out += '\n';
            m_messages[m_shown].linesEnd = out.size();
        }
        dropLines();
    }

    // The parts of those lines that belong to the messages handed on, each run
    // of them at once, until onLines returns false.
    bool handOnLines(std::string_view lines, const std::function<bool(std::string_view)>& onLines) const {
        std::size_t begin = 0, end = 0;
        for (const Message& message : m_messages) {
            if (message.repeat) {
                if (end > begin && !onLines(lines.substr(begin, end - begin))) return false;
                begin = message.linesEnd;
            }
            end = message.linesEnd;
        }
        return end == begin || onLines(lines.substr(begin, end - begin));
    }

    // The next hit into `hit`, whose strings keep their room; false after the
    // last. Its message's fields are copied only when the message changes.
    bool next(Hit& hit) {
        while (m_next < m_lines.size() && m_messages[m_lines[m_next].message].repeat) ++m_next;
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
    // The hits' texts go, but for the fields of the message being gathered.
    void dropLines() {
        if (m_wanted && !m_messages.empty()) {
            Message& last = m_messages.back();
            m_text = m_text.substr(last.begin, last.ends[kTexts - 1] - last.begin);
            for (std::size_t& end : last.ends) end -= last.begin;
            last.begin = 0;
        } else {
            m_text = {};
        }
        m_lines = {};
        m_next = 0;
        m_shown = SIZE_MAX;
    }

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
        message.keyed = m_forum && found.message != nullptr;
        if (message.keyed) {
            m_id.assign(hit.forumId);
            m_id += '\n';
            m_id += std::to_string(m.baseNote);
            m_id += '\n';
            m_id += std::to_string(common::NumericValue(m.response));
            message.id = std::hash<std::string>{}(m_id);
        }
    }

    static constexpr std::size_t kTexts = 6;
    static constexpr std::string Hit::*kTextFields[kTexts] = {&Hit::forumId, &Hit::response, &Hit::authorId,
                                                              &Hit::handle,  &Hit::date,     &Hit::title};
    struct Message {
        std::size_t begin;
        std::size_t ends[kTexts];  // where each field ends in m_text
        long long baseNote, bytes;
        std::uint64_t offset;
        std::size_t hits = 0;
        bool keyed = false;  // a forum message, with its id
        bool repeat = false;
        bool decided = false;  // whether it is a repeat
        std::uint64_t id = 0;
        std::size_t linesEnd = 0;  // where its lines end in appendLines' text
    };
    struct Line {
        std::size_t message, begin, end;
        std::uint64_t offset;
    };

    const Query* m_query;
    const std::string* m_key;  // the file's
    bool m_forum;              // a forum's file
    std::string m_id;          // room for a message's key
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
    bool tooLarge = false;  // its hits would take more than kFileHitBytes: searched again in parts
    std::uint64_t read = 0;  // the file's bytes
    // The memory it holds.
    std::size_t bytes() const { return sizeof(FileResult) + (hits ? hits->bytes() : 0) + lines.capacity(); }
};

// A file of the store that is searched.
struct StoreFile {
    const store::StoredFolder* folder;
    const std::string* name;
    std::string path() const { return common::JoinPath(folder->folder, *name); }
};

// The files are scanned on threads of their own, this many at a time at
// most, each taking a run of files of about kRunBytes at a time, at most
// kMostRun files; the results held, in work or waiting, take about kHeldBytes.
constexpr unsigned kMostThreads = 12;
constexpr std::size_t kMostRun = 256;
constexpr std::size_t kRunBytes = std::size_t{1} << 20;
constexpr std::size_t kFilesAhead = 2048;
constexpr std::size_t kHeldBytes = std::size_t{2} << 20;
// A file's hits (a long line holds one at every FileScan::kMaxBufferBytes)
// are handed on in parts of about this size, in store order.
constexpr std::size_t kFileHitBytes = std::size_t{1} << 20;

using Finish = std::function<void(FileResult&)>;
// Adds the hits it hands on to `hits`.
using Take = std::function<bool(FileResult&, const StoreFile&, long long& hits)>;

// Scans the files the query is for on worker threads, runs `finish` there on
// each file's result, and hands the results to `take` in store order until it
// returns false.
SearchReport ScanStore(context::App& app, const Query& query, const Finish& finish, const Take& take) {
    SearchReport report;
    if (!Matcher(query.text, query.loose).usable()) return report;
    std::vector<store::StoredFolder> folders = store::StoredMessageFolders(app);
    std::erase_if(folders, [&](const store::StoredFolder& folder) {
        return !query.forum.empty() && folder.key != query.forum;
    });
    std::vector<StoreFile> files;
    for (const store::StoredFolder& folder : folders)
        for (const std::string& name : folder.names) files.push_back({&folder, &name});
    const settings::Settings& settings = app.settings;
    const auto scanFile = [&](Matcher& matcher, FileScan& scan, const StoreFile& file,
                              const std::function<bool(const LineHit&)>& add) {
        const store::StoredFolder& folder = *file.folder;
        const std::string path = file.path();
        if (folder.kind == store::StoredKind::Mail)
            ScanMailLog(path, matcher, add);
        else
            scan.run(path, *HeaderReader::For(folder.kind, settings, folder.key, path), add);
    };
    // A file whose hits are too many to hold: searched again here, its hits
    // handed on a part at a time. False once `take` returned false.
    const auto takeInParts = [&](FileResult& result, const StoreFile& file) {
        Matcher matcher(query.text, query.loose);
        FileScan scan(matcher);
        FileHits& hits = *result.hits;
        bool taking = true;
        const auto handOn = [&] {
            if (finish) finish(result);
            taking = take(result, file, report.hits);
            hits.clearHandedOn();
            result.lines.clear();
            return taking;
        };
        try {
            scanFile(matcher, scan, file, [&](const LineHit& found) {
                hits.add(found);
                return hits.bytes() <= kFileHitBytes || handOn();
            });
        } catch (const common::FileError& e) {
            if (report.failedPath.empty()) {
                report.failedPath = file.path();
                report.failure = e.what();
            }
        }
        return taking && handOn();
    };
    // Each thread has a matcher and a scan of its own; they learn from the files they read.
    const auto newWork = [&] {
        os::UseOwnFileTable();
        auto matcher = std::make_shared<Matcher>(query.text, query.loose);
        auto scan = std::make_shared<FileScan>(*matcher);
        return [&, matcher, scan](std::size_t item, const std::atomic<bool>& stopping) {
            const store::StoredFolder& folder = *files[item].folder;
            FileResult result;
            FileHits& hits = result.hits.emplace(query, folder);
            const auto add = [&](const LineHit& found) {
                hits.add(found);
                result.tooLarge = hits.bytes() > kFileHitBytes;
                return !stopping && !result.tooLarge;
            };
            try {
                scanFile(*matcher, *scan, files[item], add);
                result.read = scan->bytesRead();
            } catch (const common::FileError& e) {
                result.failure = e.what();
            }
            if (result.tooLarge) {
                result.hits.emplace(query, folder);
            } else if (finish) {
                finish(result);
            }
            return result;
        };
    };
    using Work = platform::OrderedWork<FileResult>;
    Work work(files.size(), newWork, platform::WorkerThreads(kMostThreads), kFilesAhead,
              Work::Runs{kMostRun, [](const FileResult& result) { return result.bytes(); }, kHeldBytes,
                         [](const FileResult& result) { return static_cast<std::size_t>(result.read); }, kRunBytes});
    long count = 0;
    for (const StoreFile& file : files) {
        app.yield(count++);
        FileResult result = *work.next();
        if (!result.failure.empty() && report.failedPath.empty()) {
            report.failedPath = file.path();
            report.failure = result.failure;
        }
        if (!(result.tooLarge ? takeInParts(result, file) : take(result, file, report.hits))) break;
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

SearchReport SearchStore(context::App& app, const Query& query, const std::function<bool(const Hit&)>& onHit) {
    Hit hit;
    MetMessages met;
    return ScanStore(app, query, {}, [&](FileResult& result, const StoreFile& file, long long& hits) {
        met.enter(*file.folder);
        result.hits->leaveOutRepeats(met);
        for (bool first = true; result.hits->next(hit); first = false) {
            if (first) {
                hit.kind = file.folder->kind;
                hit.path = file.path();
            }
            app.yield(static_cast<long>(++hits));
            if (!onHit(hit)) return false;
        }
        return true;
    });
}

SearchReport SearchStoreLines(context::App& app, const Query& query,
                              const std::function<bool(std::string_view lines)>& onLines) {
    const auto format = [](FileResult& result) { result.hits->appendLines(result.lines); };
    MetMessages met;
    return ScanStore(app, query, format, [&](FileResult& result, const StoreFile& file, long long& hits) {
        met.enter(*file.folder);
        const bool repeats = result.hits->leaveOutRepeats(met);
        hits += result.hits->size();
        if (result.lines.empty()) return true;
        return repeats ? result.hits->handOnLines(result.lines, onLines) : onLines(result.lines);
    });
}

}  // namespace search
