#include "reader/LogView.h"

#include <algorithm>

#include "common/Cp932.h"
#include "common/Text.h"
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

// The bytes of the UTF-8 character that begins with `lead`.
std::size_t Utf8Length(unsigned char lead) { return lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4; }

bool IsSummaryBlank(std::string_view c) { return c == " " || c == "\u3000" || c == "\r" || c == "\n" || c == "\t"; }

// Adds the characters of a summary that `text` holds, until it has kSummaryChars;
// the kept characters go over in runs.
void AddToSummary(std::string& kept, std::size_t& chars, std::string_view text) {
    std::size_t run = 0, pos = 0;
    while (pos < text.size() && chars < kSummaryChars) {
        const std::size_t length = std::min(Utf8Length(static_cast<unsigned char>(text[pos])), text.size() - pos);
        if (IsSummaryBlank(text.substr(pos, length))) {
            kept.append(text, run, pos - run);
            run = pos + length;
        } else {
            ++chars;
        }
        pos += length;
    }
    kept.append(text, run, pos - run);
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
        if (m_state != State::Off) collect(window, 0);
        return true;
    }

    void end(const store::LineWindow& window) {
        if (m_state != State::Off) {
            for (std::size_t i : {1, 2}) collect(window, i);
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
        const bool isBaseNote = store::IsBaseNoteLine(header[1]);
        if (isBaseNote || !base.titled) {
            base.title = store::MessageTitle(header[2]);
            base.authorId = store::AuthorId(header[3]);
            base.handle = store::AuthorHandle(header[3]);
            base.titled = true;
        }
        if (isBaseNote) {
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

    // Line i of the window into the message's text, as the log's bytes.
    void collect(const store::LineWindow& window, std::size_t i) {
        if (m_bufferChars < m_maxChars) {
            if (m_skip > 0) {
                --m_skip;
                return;
            }
            m_buffer += "\r\n";
            m_bufferChars += 2;
            append(window, i);
            return;
        }
        if (m_chunks.size() < kMaxMessageChunks) {
            m_chunks.push_back(m_buffer);
            m_buffer.clear();
            m_bufferChars = 0;
            append(window, i);
        }
        m_skip = 0;
    }

    // The whole line, also when the window keeps only its beginning.
    void append(const store::LineWindow& window, std::size_t i) {
        const std::size_t from = m_buffer.size();
        if (window.cut(i))
            common::ReadSpan(window.source(), window.span(i), [this](std::string_view part) { m_buffer += part; });
        else
            m_buffer += window[i];
        m_bufferChars += static_cast<long long>(common::Cp932CharCount(std::string_view(m_buffer).substr(from)));
    }

    void finish() {
        if (m_state == State::Off) return clear();
        if (m_state == State::On && !m_chunks.empty()) {
            m_chunks.push_back(m_buffer);
            m_view.texts.storeWhole(m_view.responses.size(), m_chunks);
        }
        const std::string_view shown = m_chunks.empty() ? m_buffer : m_chunks.front();
        if (m_state == State::On) {
            m_view.responses.back().summary = SummaryOfBytes(shown);
            m_view.texts.store(m_view.responses.size(), shown);
        } else {
            m_view.baseNotes[m_base].text = common::DecodeCp932(shown);
        }
        m_state = State::Off;
        clear();
    }

    // The buffer keeps its room for the next message.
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
    AddToSummary(kept, chars, text);
    return kept;
}

std::string SummaryOfBytes(std::string_view cp932) {
    std::string kept, line;
    std::size_t chars = 0;
    // A line end is never part of a double-byte character, so the text decodes line by line.
    for (std::size_t pos = 0; pos < cp932.size() && chars < kSummaryChars;) {
        const std::size_t end = std::min(cp932.find('\n', pos), cp932.size() - 1) + 1;
        line.clear();
        common::AppendDecodedCp932(line, cp932.substr(pos, end - pos));
        AddToSummary(kept, chars, line);
        pos = end;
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
