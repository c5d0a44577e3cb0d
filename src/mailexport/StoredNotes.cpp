/*
 * Splits a stored log into its messages and turns them into mail messages. Lines pass through a
 * window as long as a header; a line reaches the collector only when it leaves the window, so a
 * header is recognised while its lines are still inside and the text before it has already gone to
 * the message it belongs to. The collector builds up the body as UTF-8 and hands it on in pieces
 * or at the message's end. Once a piece callback returns false, nothing more is handed on.
 */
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
// so that the blank lines around a message stay out of its body. A line
// longer than the window keeps is read again from the file, a block at a time.
class NoteCollector {
public:
    NoteCollector(std::string path, const NotePieces& pieces) : m_path(std::move(path)), m_pieces(pieces) {}

    void start(const store::HeaderLines& header) {
        // Hands on the message before this one, whose fields are overwritten below.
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
        // The header is matched while it is still in the window, so its lines are the next ones to
        // leave it and would otherwise open the body.
        m_skip = store::LineWindow::kSize;  // the header's own lines
    }

    // False once the reading is to stop.
    bool line(const std::string& bytes, const common::LineSpan& span) {
        if (m_skip > 0) {
            --m_skip;
            return true;
        }
        if (!m_inside) return true;
        if (span.length == 0) {
            // Adds 1 only once the message has text, so leading blank lines are never counted;
            // trailing ones are counted but dropped, as no text follows to write them out.
            m_blankLines += m_any;
            return true;
        }
        m_any = true;
        m_note.body.append(m_blankLines, '\n');
        m_blankLines = 0;
        // The kept bytes fall short of the span's length when the line was cut; it is then read
        // again from the file.
        if (span.length == bytes.size()) {
            common::AppendDecodedCp932(m_note.body, bytes);
        } else {
            // A lead byte at a block's end is decoded with the next block.
            std::string carried;
            common::ReadSpan(m_path, span, [&](std::string_view block) {
                if (!m_going) return;
                std::string_view bytes = block;
                if (!carried.empty()) bytes = carried.append(block);
                const std::size_t whole = WholeCharacters(bytes);
                common::AppendDecodedCp932(m_note.body, bytes.substr(0, whole));
                // Copied out before the swap, since `bytes` may be a view into `carried` itself.
                std::string rest(bytes.substr(whole));
                carried.swap(rest);
                handOnPiece();
            });
            // A lead byte still waiting at the line's end has no partner and is decoded alone.
            common::AppendDecodedCp932(m_note.body, carried);
        }
        m_note.body += '\n';
        handOnPiece();
        return m_going;
    }

    void finish() {
        // Not called after a stop, so a message cut short by the piece callback gets no end call.
        if (m_inside && m_going) m_pieces.onNote(m_note);
        m_inside = m_any = false;
        // The callback may have moved the body away; clearing gives it a known state for the next
        // message.
        m_note.body.clear();
        m_blankLines = 0;
    }

private:
    // The bytes up to the last one, when it may lead a pair.
    static std::size_t WholeCharacters(std::string_view bytes) {
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
        // Walks from the start, because a pair's second byte can look like a lead byte when seen
        // alone. For 41 82 A0 82 the position goes 0, 1, 3, and 3 is returned: the last 82 waits
        // for the next block.
        std::size_t pos = 0;
        while (pos + 1 < bytes.size()) pos += byte(pos) >= 0x80 && common::IsCp932Pair(byte(pos), byte(pos + 1)) ? 2 : 1;
        return pos < bytes.size() && byte(pos) >= 0x80 ? pos : bytes.size();
    }

    void handOnPiece() {
        if (!m_going || m_note.body.size() < m_pieces.pieceBytes) return;
        // A false result is kept for good: later lines, pieces and the final call all test it.
        m_going = m_pieces.onPiece(m_note);
        m_note.body.clear();
    }

    std::string m_path;
    // Only a reference, so the caller's pieces must outlive the collector.
    const NotePieces& m_pieces;
    StoredNote m_note;
    bool m_inside = false, m_any = false, m_going = true;
    std::size_t m_skip = 0;
    std::size_t m_blankLines = 0;
};

}  // namespace

void ReadStoredNotes(const std::string& path, const std::string& forumId, const NotePieces& pieces) {
    common::LineReader reader(path);
    store::HeaderFinder headers = store::HeaderFinder::Fixed();
    store::BodySpan bodies(path);
    store::LineWindow window(path);
    NoteCollector collector(path, pieces);
    std::size_t read = 0;
    common::LineSpan span;
    for (std::string line; reader.nextBounded(line, store::LineWindow::kKeptBytes, span);) {
        // Taken before the push, which moves the window on and with it the span of the leaving
        // line.
        const common::LineSpan leaving = window.span(0);
        window.push(line, span);  // `line` is now the line that left the window
        // The first lines only fill the window, and what they push out is not from the file. The
        // leaving line is collected before the header test below, so it still goes to the message
        // before.
        if (++read > store::LineWindow::kSize && !collector.line(line, leaving)) return;
        const store::HeaderLines* header = headers.match(window);
        if (header && store::OfForum((*header)[0], forumId) && bodies.begins(window, *header))
            collector.start(*header);
    }
    // At the end of the file the window still holds the last lines. A log shorter than the window
    // fills only its last places, so with 2 lines read the loop starts at kSize - 2 and skips the
    // unfilled ones.
    for (std::size_t i = store::LineWindow::kSize - std::min(read, store::LineWindow::kSize);
         i < store::LineWindow::kSize; ++i)
        if (!collector.line(window[i], window.span(i))) return;
    collector.finish();
}

void ReadStoredNotes(const std::string& path, const std::string& forumId,
                     const std::function<void(StoredNote&)>& onNote) {
    // No body reaches a piece size of npos, so the empty `onPiece` is never called and each body
    // arrives whole.
    ReadStoredNotes(path, forumId, NotePieces{std::string::npos, {}, onNote});
}

std::string NoteMessageId(const std::string& forumId, long long baseNote, long long response) {
    return std::to_string(baseNote) + "." + std::to_string(response) + "." + AtomText(forumId) + "@forum.invalid";
}

common::DateTime MessageTime(const std::string& date, const std::string& time, const common::Date& fallback) {
    const std::optional<common::Date> day = common::ParseServiceDate(date);
    if (!day) return {fallback, 0, 0, 0};
    common::DateTime at{*day, 0, 0, 0};
    const auto digit = [&time](std::size_t i) { return time[i] >= '0' && time[i] <= '9'; };
    // Only the exact form hh:mm is read: "09:05" counts, "9:05" has four characters and leaves
    // midnight, as does "24:00" by the range test below.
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
    // Each response answers its base note, number 0, and never another response; the ID is
    // computed from the numbers alone, so the base note itself need not have been read.
    if (note.response != 0) message.inReplyTo = NoteMessageId(note.forumId, note.baseNote, 0);
    message.body = std::move(note.body);
    return message;
}

}  // namespace mailexport
