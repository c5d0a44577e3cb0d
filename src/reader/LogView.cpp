#include "reader/LogView.h"

#include "common/Cp932.h"
#include "common/Text.h"
#include "store/HeaderTest.h"
#include "store/NoteHeader.h"

namespace reader {

namespace {

constexpr const char* kNoMessage =
    "ログファイルにASCII netと思えるレスポンスがありませんでした。\r原因が通信回線の不良による文字化けであった場合、メニューから設定-環境設定-動作環境-参照設定を選択し、ログの分割パラメーターを緩やかに設定すれば、分割できる可能性もあります。\rとりあえず、ここでは処理を中断します。";
constexpr const char* kTooMany = "上限レスポンス数を越えたため、途中でログ分割処理を中止します。";

// Characters of decoded text: every byte that does not continue a UTF-8 sequence.
long long Chars(std::string_view utf8) {
    long long n = 0;
    for (const char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

ViewBaseNote NewBaseNote(long long number) {
    ViewBaseNote note;
    note.number = number;
    return note;
}

long long Limit(const settings::Settings& s) {
    return s.logmemorycheck == 1 ? s.highspeedrescount : s.lowspeedrescount;
}

// The second pass: collects each message's text and fills the tables.
class Collector {
public:
    Collector(settings::App& app, LogView& view, const BuildProgress& progress)
        : m_app(app),
          m_view(view),
          m_progress(progress),
          m_limit(Limit(app.settings)),
          m_maxChars(app.settings.logmaxline) {
        for (std::size_t i = 0; i < view.baseNotes.size(); ++i) m_index[view.baseNotes[i].number] = i;
    }

    // False when the limit stops the reading.
    bool line(const store::LineWindow& window, const store::HeaderLines* header) {
        if (header) {
            m_skip = 4;
            finish();
            if (store::HeaderForumId((*header)[0]) != m_view.forumId)
                m_state = State::Off;
            else if (!start(*header))
                return false;
        }
        if (m_state != State::Off) collect(window[0]);
        return true;
    }

    void end(const store::LineWindow& window) {
        if (m_state != State::Off) {
            for (std::size_t i : {1, 2}) collect(window[i]);
        }
        finish();
    }

private:
    enum class State { Off, Base, On };

    std::size_t baseNoteOf(long long number) {
        auto [it, added] = m_index.try_emplace(number, m_view.baseNotes.size());
        if (added) m_view.baseNotes.push_back(NewBaseNote(number));
        return it->second;
    }

    bool start(const store::HeaderLines& header) {
        m_base = baseNoteOf(store::NoteNumber(header[0]));
        ViewBaseNote& base = m_view.baseNotes[m_base];
        if (store::IsBaseNoteLine(header[1]) || !base.titled) {
            base.title = store::MessageTitle(header[2]);
            base.authorId = store::AuthorId(header[3]);
            base.handle = store::AuthorHandle(header[3]);
            base.titled = true;
        }
        if (store::IsBaseNoteLine(header[1])) {
            m_state = State::Base;
            return true;
        }
        m_view.responses.push_back(ViewResponse{.baseNote = m_base,
                                                .number = store::ResponseNumber(header[1]),
                                                .authorId = store::AuthorId(header[3]),
                                                .handle = store::AuthorHandle(header[3]),
                                                .date = store::HeaderDate(header[3]),
                                                .bytes = HeaderBytes(header[3]),
                                                .summary = {}});
        if (static_cast<long long>(m_view.responses.size()) > m_limit) {
            m_view.responses.pop_back();
            m_view.limitReached = true;
            m_state = State::Off;
            m_app.host.message(kTooMany, "TOVからの悲鳴", ui::Icon::Information);
            return false;
        }
        ++base.responses;
        if (m_progress.onResponse) m_progress.onResponse(static_cast<long>(m_view.responses.size()), m_view.counted);
        m_state = State::On;
        return true;
    }

    // A raw line of the log into the message's text.
    void collect(const std::string& bytes) {
        if (m_bufferChars < m_maxChars) {
            if (m_skip > 0) {
                --m_skip;
                return;
            }
            m_buffer += "\r\n";
            m_bufferChars += 2;
            append(bytes);
            return;
        }
        if (m_chunks.size() < kMaxMessageChunks) {
            m_chunks.push_back(std::move(m_buffer));
            m_buffer.clear();
            m_bufferChars = 0;
            append(bytes);
        }
        m_skip = 0;
    }

    void append(const std::string& bytes) {
        const std::size_t from = m_buffer.size();
        common::AppendDecodedCp932(m_buffer, bytes);
        m_bufferChars += Chars(std::string_view(m_buffer).substr(from));
    }

    void finish() {
        if (m_state == State::Off) return clear();
        std::string shown;
        if (m_chunks.empty()) {
            shown = std::move(m_buffer);
        } else {
            shown = m_chunks.front();
            if (m_state == State::On) {
                m_chunks.push_back(std::move(m_buffer));
                m_view.texts.storeWhole(m_view.responses.size(), m_chunks);
            }
        }
        if (m_state == State::On) {
            m_view.responses.back().summary = Summary(shown);
            m_view.texts.store(m_view.responses.size(), std::move(shown));
        } else {
            m_view.baseNotes[m_base].text = std::move(shown);
        }
        m_state = State::Off;
        clear();
    }

    void clear() {
        m_buffer.clear();
        m_bufferChars = 0;
        m_chunks.clear();
    }

    settings::App& m_app;
    LogView& m_view;
    const BuildProgress& m_progress;
    const long long m_limit, m_maxChars;
    std::unordered_map<long long, std::size_t> m_index;
    State m_state = State::Off;
    std::size_t m_base = 0;  // the base note of the message being collected
    std::string m_buffer;
    long long m_bufferChars = 0;
    std::vector<std::string> m_chunks;
    int m_skip = 0;
};

// The first pass: the forum's messages counted, its base notes listed.
void Count(settings::App& app, LogView& view) {
    const long long limit = Limit(app.settings);
    std::unordered_map<long long, bool> known;
    store::HeaderTest headers = store::HeaderTest::Keywords(app.settings);
    store::LineWindow window;
    store::ScanLog(app, view.logPath, headers, window, [&](const store::LineWindow&, const store::HeaderLines* h) {
        if (!h || store::HeaderForumId((*h)[0]) != view.forumId) return true;
        const long long number = store::NoteNumber((*h)[0]);
        if (known.emplace(number, true).second) view.baseNotes.push_back(NewBaseNote(number));
        return ++view.counted <= limit;
    });
}

}  // namespace

LogView::LogView(settings::App& app, std::string id, std::string title, std::string path)
    : forumId(std::move(id)),
      forumTitle(std::move(title)),
      logPath(std::move(path)),
      texts(app.settings.tovdir, app.settings.logmemorycheck == 1) {}

std::string LogView::forumCaption() const { return forumTitle + "(" + forumId + ")"; }

std::string Summary(const std::string& text) {
    std::string kept;
    std::size_t chars = 0;
    for (std::size_t pos = 0; pos < text.size() && chars < kSummaryChars;) {
        const std::size_t from = pos;
        const char32_t c = common::NextCodePoint(text, pos);
        if (c == U' ' || c == U'\u3000' || c == U'\r' || c == U'\n' || c == U'\t') continue;
        kept.append(text, from, pos - from);
        ++chars;
    }
    return kept;
}

long long HeaderBytes(const std::string& line4) {
    if (!common::StartsWith(line4, "Bytes:")) return 0;
    const std::string rest = common::LTrim(line4.substr(6));
    return common::NumericValue(rest.substr(0, rest.find(' ')));
}

bool BuildView(settings::App& app, LogView& view, const BuildProgress& progress) {
    Count(app, view);
    if (view.counted == 0) {
        app.host.message(kNoMessage, "TOVからの報告", ui::Icon::Exclamation);
        return false;
    }
    view.responses.reserve(static_cast<std::size_t>(view.counted));
    Collector collector(app, view, progress);
    store::HeaderTest headers = store::HeaderTest::Keywords(app.settings);
    store::LineWindow window;
    bool whole = true;
    store::ScanLog(app, view.logPath, headers, window, [&](const store::LineWindow& w, const store::HeaderLines* h) {
        return whole = collector.line(w, h);
    });
    if (whole) collector.end(window);
    return true;
}

}  // namespace reader
