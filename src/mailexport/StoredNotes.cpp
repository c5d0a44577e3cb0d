#include "mailexport/StoredNotes.h"

#include "common/Cp932.h"
#include "common/Text.h"
#include "common/TextFile.h"
#include "store/BodySpan.h"
#include "store/HeaderFinder.h"
#include "store/NoteHeader.h"

namespace mailexport {

namespace {

// Collects the text of the message being read, line by line as lines leave
// the header window; empty lines are held back until a line of text follows,
// so that the blank lines around a message stay out of its body.
class NoteCollector {
public:
    explicit NoteCollector(const std::function<void(StoredNote&)>& onNote) : m_onNote(onNote) {}

    void start(const store::HeaderLines& header) {
        finish();
        m_note.forumId = store::HeaderForumId(header[0]);
        m_note.baseNote = store::ReadNoteLine(header[0]).number;
        m_note.response = common::NumericValue(store::ResponseNumber(header[1]));
        m_note.title = store::MessageTitle(header[2]);
        m_note.authorId = store::AuthorId(header[3]);
        m_note.handle = store::AuthorHandle(header[3]);
        m_note.date = store::HeaderDate(header[3]);
        m_note.time = store::HeaderTime(header[3]);
        m_inside = true;
        m_skip = store::LineWindow::kSize;  // the header's own lines
    }

    void line(const std::string& bytes) {
        if (m_skip > 0) {
            --m_skip;
            return;
        }
        if (!m_inside) return;
        if (bytes.empty()) {
            m_blankLines += !m_note.body.empty();
            return;
        }
        m_note.body.append(m_blankLines, '\n');
        m_blankLines = 0;
        common::AppendDecodedCp932(m_note.body, bytes);
        m_note.body += '\n';
    }

    void finish() {
        if (m_inside) m_onNote(m_note);
        m_inside = false;
        m_note.body.clear();
        m_blankLines = 0;
    }

private:
    const std::function<void(StoredNote&)>& m_onNote;
    StoredNote m_note;
    bool m_inside = false;
    std::size_t m_skip = 0;
    std::size_t m_blankLines = 0;
};

}  // namespace

void ReadStoredNotes(const std::string& path, const std::string& forumId,
                     const std::function<void(StoredNote&)>& onNote) {
    common::LineReader reader(path);
    store::HeaderFinder headers = store::HeaderFinder::Fixed();
    store::BodySpan bodies(path);
    store::LineWindow window(path);
    NoteCollector collector(onNote);
    std::size_t read = 0;
    common::LineSpan span;
    for (std::string line; reader.nextBounded(line, std::string::npos, span);) {
        window.push(line, span);  // `line` is now the line that left the window
        if (++read > store::LineWindow::kSize) collector.line(line);
        const store::HeaderLines* header = headers.match(window);
        if (header && store::OfForum((*header)[0], forumId) && bodies.begins(window, *header))
            collector.start(*header);
    }
    for (std::size_t i = store::LineWindow::kSize - std::min(read, store::LineWindow::kSize);
         i < store::LineWindow::kSize; ++i)
        collector.line(window[i]);
    collector.finish();
}

std::string NoteMessageId(const std::string& forumId, long long baseNote, long long response) {
    return std::to_string(baseNote) + "." + std::to_string(response) + "." + AtomText(forumId) + "@forum.invalid";
}

common::DateTime MessageTime(const std::string& date, const std::string& time, const common::Date& fallback) {
    const std::optional<common::Date> day = common::ParseServiceDate(date);
    if (!day) return {fallback, 0, 0, 0};
    common::DateTime at{*day, 0, 0, 0};
    const auto digit = [&time](std::size_t i) { return time[i] >= '0' && time[i] <= '9'; };
    if (time.size() != 5 || time[2] != ':' || !digit(0) || !digit(1) || !digit(3) || !digit(4)) return at;
    const int hour = (time[0] - '0') * 10 + (time[1] - '0'), minute = (time[3] - '0') * 10 + (time[4] - '0');
    if (hour < 24 && minute < 60) {
        at.hour = hour;
        at.minute = minute;
    }
    return at;
}

MailMessage NoteMessage(StoredNote& note, const common::Date& fallback) {
    MailMessage message;
    message.from = {std::move(note.authorId), std::move(note.handle)};
    message.date = MessageTime(note.date, note.time, fallback);
    message.subject = std::move(note.title);
    message.messageId = NoteMessageId(note.forumId, note.baseNote, note.response);
    if (note.response != 0) message.inReplyTo = NoteMessageId(note.forumId, note.baseNote, 0);
    message.body = std::move(note.body);
    return message;
}

}  // namespace mailexport
