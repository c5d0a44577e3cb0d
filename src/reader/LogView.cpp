#include "reader/LogView.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>
#include <utility>

#include "common/Cp932.h"
#include "common/Text.h"
#include "common/TextFile.h"
#include "store/HeaderTest.h"
#include "store/NoteHeader.h"

namespace reader {

namespace {

constexpr const char* kNoMessage =
    "ログファイルにASCII netと思えるレスポンスがありませんでした。\r原因が通信回線の不良による文字化けであった場合、メニューから設定-環境設定-動作環境-参照設定を選択し、ログの分割パラメーターを緩やかに設定すれば、分割できる可能性もあります。\rとりあえず、ここでは処理を中断します。";
constexpr const char* kTooMany = "上限レスポンス数を越えたため、途中でログ分割処理を中止します。";

ViewBaseNote NewBaseNote(long long number) {
    ViewBaseNote note;
    note.number = number;
    return note;
}

long long Limit(const settings::Settings& s) {
    return s.logmemorycheck == 1 ? s.highspeedrescount : s.lowspeedrescount;
}

// A header found by the first pass, by the number of its first line. A
// header of the chosen forum carries its fields; another forum's header is
// kept only where it ends a message of the forum.
struct HeaderMark {
    std::uint64_t line = 0;
    bool ours = false, baseNote = false;
    long long note = 0;
    std::string title;
    ViewResponse fields;  // all but the base note's index and the summary
};

// The marks in blocks of a fixed room: adding one never moves the others,
// and the second pass gives back each block's room when it is done with it.
class HeaderMarks {
public:
    void push_back(HeaderMark mark) {
        if (m_blocks.empty() || m_blocks.back().size() == kBlock) m_blocks.emplace_back().reserve(kBlock);
        m_blocks.back().push_back(std::move(mark));
    }
    bool empty() const { return m_front == m_blocks.size(); }
    HeaderMark& back() { return m_blocks.back().back(); }
    HeaderMark& front() { return m_blocks[m_front][m_next]; }
    void pop_front() {
        if (++m_next < m_blocks[m_front].size()) return;
        std::vector<HeaderMark>().swap(m_blocks[m_front++]);
        m_next = 0;
    }

private:
    static constexpr std::size_t kBlock = 4096;
    std::vector<std::vector<HeaderMark>> m_blocks;
    std::size_t m_front = 0, m_next = 0;
};

HeaderMark OtherHeader(std::uint64_t line) {
    HeaderMark mark;
    mark.line = line;
    return mark;
}

// `titled` holds the base notes whose title a header gave: a response's title
// is only wanted for a base note that has none yet.
HeaderMark OurHeader(std::uint64_t line, const store::HeaderLines& h, std::unordered_set<long long>& titled) {
    const bool baseNote = store::IsBaseNoteLine(h[1]);
    const long long note = store::NoteNumber(h[0]);
    const bool titles = titled.insert(note).second || baseNote;
    return {.line = line,
            .ours = true,
            .baseNote = baseNote,
            .note = note,
            .title = titles ? store::MessageTitle(h[2]) : std::string(),
            .fields = {.baseNote = 0,
                       .number = store::ResponseNumber(h[1]),
                       .authorId = store::AuthorId(h[3]),
                       .handle = store::AuthorHandle(h[3]),
                       .date = store::HeaderDate(h[3]),
                       .bytes = HeaderBytes(h[3]),
                       .summary = {}}};
}

// The first pass: counts the forum's messages and lists its base notes, and
// marks the headers up to where the second pass stops at the latest (the
// response past the limit), so that the second pass only copies text.
HeaderMarks FirstPass(settings::App& app, LogView& view) {
    const long long limit = Limit(app.settings);
    HeaderMarks marks;
    std::unordered_set<long long> known, titled;
    long long responses = 0;
    std::uint64_t read = 0;
    store::HeaderTest headers = store::HeaderTest::Keywords(app.settings);
    store::LineWindow window;
    store::ScanLog(app, view.logPath, headers, window, [&](const store::LineWindow&, const store::HeaderLines* h) {
        // The window holds the header's four lines (at the log's start, empty ones before them).
        const std::uint64_t first = ++read > store::LineWindow::kSize ? read - store::LineWindow::kSize : 0;
        if (!h) return true;
        if (store::HeaderForumId((*h)[0]) != view.forumId) {
            if (!marks.empty() && marks.back().ours) marks.push_back(OtherHeader(first));
            return true;
        }
        marks.push_back(OurHeader(first, *h, titled));
        if (view.counted <= limit) {
            if (known.insert(marks.back().note).second) view.baseNotes.push_back(NewBaseNote(marks.back().note));
            ++view.counted;
        }
        responses += marks.back().baseNote ? 0 : 1;
        return responses <= limit;
    });
    return marks;
}

// The second pass: collects each message's text and fills the tables.
class Collector {
public:
    Collector(settings::App& app, LogView& view, const BuildProgress& progress)
        : m_app(app),
          m_view(view),
          m_progress(progress),
          m_limit(Limit(app.settings)),
          m_text(view.logPath, app.settings.logmaxline) {
        for (std::size_t i = 0; i < view.baseNotes.size(); ++i) m_index[view.baseNotes[i].number] = i;
    }

    // At the first line of a header. False when the limit stops the reading.
    bool header(HeaderMark& mark) {
        finish();
        m_text.startHeader();
        if (!mark.ours) {
            m_state = State::Off;
            return true;
        }
        return start(mark);
    }

    // Every line but the last, in order: the header's own lines are skipped.
    void line(const LogLine& line) {
        if (m_state != State::Off) m_text.add(line);
    }

    void finish() {
        if (m_state == State::On) {
            if (m_text.isLong()) m_view.texts.storeWhole(m_view.responses.size(), m_text.whole());
            m_view.responses.back().summary = m_text.summary();
            m_view.texts.store(m_view.responses.size(), m_text.shown());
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

    bool start(HeaderMark& mark) {
        m_base = baseNoteOf(mark.note);
        ViewBaseNote& base = m_view.baseNotes[m_base];
        if (mark.baseNote || !base.titled) {
            base.title = std::move(mark.title);
            base.authorId = mark.fields.authorId;
            base.handle = mark.fields.handle;
            base.titled = true;
        }
        if (mark.baseNote) {
            m_state = State::Base;
            return true;
        }
        if (static_cast<long long>(m_view.responses.size()) >= m_limit) {
            m_view.limitReached = true;
            m_state = State::Off;
            m_app.host.message(kTooMany, "TOVからの悲鳴", ui::Icon::Information);
            return false;
        }
        mark.fields.baseNote = m_base;
        m_view.responses.push_back(std::move(mark.fields));
        ++base.responses;
        if (m_progress.onResponse) m_progress.onResponse(static_cast<long>(m_view.responses.size()), m_view.counted);
        m_state = State::On;
        return true;
    }

    settings::App& m_app;
    LogView& m_view;
    const BuildProgress& m_progress;
    const long long m_limit;
    std::unordered_map<long long, std::size_t> m_index;
    State m_state = State::Off;
    std::size_t m_base = 0;  // the base note of the message being collected
    MessageBuffer m_text;
};

// The second pass reads the log again without looking for headers: the
// marks say where they are. The last line of the log is no message's text.
void SecondPass(settings::App& app, LogView& view, HeaderMarks& marks, const BuildProgress& progress) {
    Collector collector(app, view, progress);
    common::LineReader reader(view.logPath);
    constexpr std::size_t kKept = store::LineWindow::kKeptBytes;
    LogLine line, next;
    if (!reader.nextBounded(line.bytes, kKept, line.span)) return;
    for (std::uint64_t at = 0; reader.nextBounded(next.bytes, kKept, next.span); ++at) {
        for (; !marks.empty() && marks.front().line == at; marks.pop_front()) {
            if (!collector.header(marks.front())) return;
        }
        collector.line(line);
        std::swap(line, next);
        app.yield(static_cast<long>(at));
    }
    collector.finish();
}

}  // namespace

LogView::LogView(settings::App& app, std::string id, std::string title, std::string path)
    : forumId(std::move(id)),
      forumTitle(std::move(title)),
      logPath(std::move(path)),
      texts(app.settings.tovdir, app.settings.logmemorycheck == 1) {}

std::string LogView::forumCaption() const { return forumTitle + "(" + forumId + ")"; }

long long HeaderBytes(std::string_view line4) {
    if (!line4.starts_with("Bytes:")) return 0;
    const std::string_view rest = line4.substr(std::min(line4.find_first_not_of(' ', 6), line4.size()));
    return common::NumericValue(rest.substr(0, rest.find(' ')));
}

bool BuildView(settings::App& app, LogView& view, const BuildProgress& progress) {
    HeaderMarks marks = FirstPass(app, view);
    if (view.counted == 0) {
        app.host.message(kNoMessage, "TOVからの報告", ui::Icon::Exclamation);
        return false;
    }
    view.responses.reserve(static_cast<std::size_t>(view.counted));
    view.texts.reserve(static_cast<std::size_t>(view.counted));
    SecondPass(app, view, marks, progress);
    return true;
}

}  // namespace reader
