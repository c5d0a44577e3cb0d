#include "reader/LogView.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <set>
#include <unordered_set>
#include <utility>

#include "common/Cp932.h"
#include "common/Text.h"
#include "common/TextFile.h"
#include "store/BodySpan.h"
#include "store/HeaderFinder.h"
#include "store/LogName.h"
#include "store/NoteHeader.h"

namespace reader {

namespace {

constexpr const char* kNoMessage =
    "ログファイルにASCII netと思えるレスポンスがありませんでした。\r原因が通信回線の不良による文字化けであった場合、メニューから設定-環境設定-動作環境-参照設定を選択し、ログの分割パラメーターを緩やかに設定すれば、分割できる可能性もあります。\rとりあえず、ここでは処理を中断します。";
constexpr const char* kTooMany = "上限レスポンス数を越えたため、途中でログ分割処理を中止します。";

// A line of the service's main menu: its prompt, alone or with the command typed after it.
bool IsMenuLine(std::string_view bytes) { return bytes.starts_with("MENU>>"); }

ViewBaseNote NewBaseNote(long long number) {
    ViewBaseNote note;
    note.number = number;
    return note;
}

// Whether the file lies in the forum's store folder.
bool IsStoredFileOf(const context::App& app, const std::string& forumId, const std::string& path) {
    const std::string logName = store::LogName(app, forumId);
    if (!store::IsUsableLogName(logName)) return false;
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (folder.empty()) folder = ".";
    std::error_code error;
    return std::filesystem::equivalent(folder, store::StoreFolderPath(app, logName), error);
}

long long Limit(const settings::Settings& s) { return s.logmemorycheck ? s.highspeedrescount : s.lowspeedrescount; }

// What a header gives its base note: the base note's own header, or the
// first header of a base note whose own the log does not hold.
struct NoteTitle {
    std::string title, authorId, handle;
};

// A header found by the first pass, by the number of its first line. Another
// forum's header is kept only where it ends a message of the forum.
struct HeaderMark {
    enum class Kind : unsigned char { Other, BaseNote, Response };
    std::uint64_t line = 0;
    long long note = 0;
    Kind kind = Kind::Other;
    bool titles = false;  // takes the next of the titles
};

// What the first pass finds besides the responses' fields, which go straight
// into the view's table (the response past the limit too).
struct Headers {
    std::vector<HeaderMark> marks;
    std::vector<NoteTitle> titles;  // in the order of the marks that take them
};

ViewResponse ResponseFields(const store::HeaderLines& h) {
    return {.baseNote = 0,
            .number = store::ResponseNumber(h[1]),
            .authorId = store::AuthorId(h[3]),
            .handle = store::AuthorHandle(h[3]),
            .date = store::HeaderDate(h[3]),
            .bytes = HeaderBytes(h[3]),
            .summary = {}};
}

// The first pass: counts the forum's messages and lists its base notes, and
// reads the headers up to where the second pass stops at the latest (the
// response past the limit), so that the second pass only copies text.
Headers FirstPass(context::App& app, LogView& view) {
    const long long limit = Limit(app.settings);
    Headers found;
    std::vector<HeaderMark>& marks = found.marks;
    std::unordered_set<long long> known, titled;
    std::set<std::pair<long long, long long>> met;  // messages by base note and response, 0 for the base note
    long long responses = 0;
    std::uint64_t read = 0;
    store::HeaderFinder headers = store::HeaderFinder::Keywords(app.settings);
    store::BodySpan bodies(view.logPath);
    store::LineWindow window;
    store::ScanLog(app, view.logPath, headers, window, [&](const store::LineWindow& w, const store::HeaderLines* h) {
        // The window holds the header's four lines (at the log's start, empty ones before them).
        const std::uint64_t first = ++read > store::LineWindow::kSize ? read - store::LineWindow::kSize : 0;
        if (h && view.forumFile && !store::OfForum((*h)[0], view.forumId)) h = nullptr;
        if (h && !bodies.begins(w, *h)) h = nullptr;
        if (!h) return true;
        const bool baseNote = store::IsBaseNoteLine((*h)[1]);
        const long long note = store::ReadNoteLine((*h)[0]).number;
        // A response the log holds again (a capture that repeats what an
        // earlier one of the latest log brought) shows once, as first met; a
        // base note met again is counted once.
        const long long response = baseNote ? 0 : common::NumericValue(store::ResponseNumber((*h)[1]));
        const bool other = store::HeaderForumId((*h)[0]) != view.forumId;
        const bool again = !other && (baseNote || response > 0) && !met.insert({note, response}).second;
        if (other || (again && !baseNote)) {
            if (!marks.empty() && marks.back().kind != HeaderMark::Kind::Other) marks.push_back({.line = first});
            return true;
        }
        const bool titles = titled.insert(note).second || baseNote;
        marks.push_back({.line = first,
                         .note = note,
                         .kind = baseNote ? HeaderMark::Kind::BaseNote : HeaderMark::Kind::Response,
                         .titles = titles});
        if (titles)
            found.titles.push_back(
                {store::MessageTitle((*h)[2]), store::AuthorId((*h)[3]), store::AuthorHandle((*h)[3])});
        if (!baseNote) view.responses.push_back(ResponseFields(*h));
        if (view.counted <= limit && !again) {
            if (known.insert(note).second) view.baseNotes.push_back(NewBaseNote(note));
            ++view.counted;
        }
        responses += baseNote ? 0 : 1;
        return responses <= limit;
    });
    return found;
}

// The second pass: collects each message's text and fills the tables.
class Collector {
public:
    Collector(context::App& app, LogView& view, std::vector<NoteTitle>& titles, const BuildProgress& progress)
        : m_app(app),
          m_view(view),
          m_progress(progress),
          m_titles(titles),
          m_limit(Limit(app.settings)),
          m_text(view.logPath, app.settings.logmaxline) {
        for (std::size_t i = 0; i < view.baseNotes.size(); ++i) m_index[view.baseNotes[i].number] = i;
    }

    // At the first line of a header. False when the limit stops the reading.
    bool header(const HeaderMark& mark) {
        finish();
        m_text.startHeader();
        if (mark.kind == HeaderMark::Kind::Other) {
            m_state = State::Off;
            return true;
        }
        return start(mark);
    }

    std::size_t built() const { return m_built; }

    // Every line, in order: the header's own lines are skipped. The menu's
    // lines at the end of a message (the prompt that ends a capture, the
    // command that begins the next one appended to it) are no text.
    void line(const LogLine& line) {
        if (m_state == State::Off) return;
        if (IsMenuLine(line.bytes)) {
            m_menuLines.push_back(line);
            return;
        }
        for (const LogLine& held : m_menuLines) m_text.add(held);
        m_menuLines.clear();
        m_text.add(line);
    }

    void finish() {
        m_menuLines.clear();
        if (m_state == State::On) {
            MessageTexts& texts = m_view.texts;
            if (m_text.isLong()) texts.storeWhole(m_built, m_text.whole());
            // Kept in memory, the shown text gives the summary when it is asked for.
            m_view.responses[m_built - 1].summary =
                texts.inMemory() ? ResponseSummary(texts, m_built) : ResponseSummary(m_text.summary());
            texts.storeBytes(m_built, m_text.shown());
        } else if (m_state == State::Base) {
            m_view.baseNotes[m_base].text = common::DecodeCp932(m_text.shown());
        }
        m_state = State::Off;
        m_text.clear();
    }

private:
    enum class State { Off, Base, On };

    std::size_t baseNoteOf(long long number) {
        auto [it, added] = m_index.try_emplace(number, m_view.baseNotes.size());
        if (added) m_view.baseNotes.push_back(NewBaseNote(number));
        return it->second;
    }

    bool start(const HeaderMark& mark) {
        m_base = baseNoteOf(mark.note);
        ViewBaseNote& base = m_view.baseNotes[m_base];
        if (mark.titles) {
            NoteTitle& title = m_titles[m_nextTitle++];
            base.title = std::move(title.title);
            base.authorId = std::move(title.authorId);
            base.handle = std::move(title.handle);
            base.titled = true;
        }
        if (mark.kind == HeaderMark::Kind::BaseNote) {
            m_state = State::Base;
            return true;
        }
        if (static_cast<long long>(m_built) >= m_limit) {
            m_view.limitReached = true;
            m_state = State::Off;
            m_app.host.message(kTooMany, "TOVからの悲鳴", ui::Icon::Information);
            return false;
        }
        m_view.responses[m_built++].baseNote = m_base;
        ++base.responses;
        if (m_progress.onResponse) m_progress.onResponse(static_cast<long>(m_built), m_view.counted);
        m_state = State::On;
        return true;
    }

    context::App& m_app;
    LogView& m_view;
    const BuildProgress& m_progress;
    std::vector<NoteTitle>& m_titles;
    std::size_t m_nextTitle = 0;
    const long long m_limit;
    std::unordered_map<long long, std::size_t> m_index;
    State m_state = State::Off;
    std::vector<LogLine> m_menuLines;  // held back until a line of text follows
    std::size_t m_base = 0;            // the base note of the message being collected
    std::size_t m_built = 0;           // responses; the first pass gave their fields
    MessageBuffer m_text;
};

// The second pass reads the log again without looking for headers: the
// marks say where they are. Returns the number of responses built.
std::size_t SecondPass(context::App& app, LogView& view, Headers& headers, const BuildProgress& progress) {
    Collector collector(app, view, headers.titles, progress);
    common::LineReader reader(view.logPath);
    auto mark = headers.marks.cbegin();
    LogLine line;
    for (std::uint64_t at = 0; reader.nextBounded(line.bytes, store::LineWindow::kKeptBytes, line.span); ++at) {
        for (; mark != headers.marks.cend() && mark->line == at; ++mark) {
            if (!collector.header(*mark)) return collector.built();
        }
        collector.line(line);
        app.yield(static_cast<long>(at));
    }
    collector.finish();
    return collector.built();
}

}  // namespace

LogView::LogView(context::App& app, std::string id, std::string title, std::string path)
    : forumId(std::move(id)),
      forumTitle(std::move(title)),
      logPath(std::move(path)),
      forumFile(IsStoredFileOf(app, forumId, logPath)),
      texts(app.settings.tovdir, app.settings.logmemorycheck) {}

std::string LogView::forumCaption() const { return forumTitle + "(" + forumId + ")"; }

bool BuildView(context::App& app, LogView& view, const BuildProgress& progress) {
    Headers headers = FirstPass(app, view);
    if (view.counted == 0) {
        app.host.message(kNoMessage, "TOVからの報告", ui::Icon::Exclamation);
        return false;
    }
    view.texts.reserve(view.responses.size());
    view.responses.resize(SecondPass(app, view, headers, progress));
    return true;
}

}  // namespace reader
