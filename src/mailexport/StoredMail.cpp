/*
 * Cuts a mail log into mails and turns each into a mail message. Lines pass through a header
 * window and reach the collector only as they leave it, so a header is recognised while its lines
 * are still held back from the body before it. A recognised header ends the mail being collected
 * and starts the next; the end of the log ends the last one. The callback gets a mail it may
 * empty, since the collector resets it afterwards.
 */
#include "mailexport/StoredMail.h"

#include "common/Text.h"
#include "common/TextFile.h"
#include "mailexport/StoredNotes.h"
#include "outbox/MailLog.h"

namespace mailexport {

namespace {

// A line the listing prints around the mails.
bool IsListingLine(std::string_view line) {
    if (line.starts_with("MENU>>")) return true;
    // "Mail 2/3" counts as a listing line, "Mail order" does not; the size test keeps line[5] in
    // range.
    return line.starts_with("Mail ") && line.size() > 5 && line[5] >= '0' && line[5] <= '9';
}

// Works from the end, a line at a time, and relies on the body ending in LF. "Hi\n\nMail 2/3\n"
// loses the listing line, then the empty line, and stops at "Hi\n".
void DropListingEnd(std::string& body) {
    while (!body.empty()) {
        const std::size_t end = body.size() - 1;  // the last line's LF
        // For a body of a single LF, end - 1 would wrap round and rfind() would find that same LF
        // again.
        const std::size_t before = end == 0 ? std::string::npos : body.rfind('\n', end - 1);
        const std::size_t from = before == std::string::npos ? 0 : before + 1;
        const std::string_view last(body.data() + from, end - from);
        if (!last.empty() && !IsListingLine(last)) return;
        body.resize(from);
    }
}

class MailCollector {
public:
    explicit MailCollector(const std::function<void(StoredMail&)>& onMail) : m_onMail(onMail) {}

    void start(const outbox::MailHeaderWindow& window) {
        // Must come first: m_mail still holds the previous mail, and the reset keeps its fields
        // from showing through where this header lacks a line.
        finish();
        for (const std::string& line : window.lines()) {
            if (line.starts_with("From:")) {
                m_mail.senderId = outbox::UserIdOf(line);
                m_mail.handle = outbox::HandleOf(line);
            } else if (line.starts_with("Subject:")) {
                m_mail.subject = common::LTrim(outbox::SubjectOf(line));
            } else if (line.starts_with("Date:")) {
                m_mail.date = outbox::DateOf(line);
            }
        }
        m_inside = true;
        // The header's lines are all still in the window and will come through line() next; they
        // are counted off there.
        m_skip = window.lines().size();
    }

    void line(const std::string& text) {
        if (m_skip > 0) {
            --m_skip;
            return;
        }
        if (!m_inside || (text.empty() && m_mail.body.empty())) return;
        m_mail.body += text;
        m_mail.body += '\n';
    }

    void finish() {
        if (m_inside) {
            DropListingEnd(m_mail.body);
            m_onMail(m_mail);
        }
        m_inside = false;
        m_mail = {};
    }

private:
    const std::function<void(StoredMail&)>& m_onMail;
    StoredMail m_mail;
    bool m_inside = false;
    std::size_t m_skip = 0;
};

}  // namespace

void ReadStoredMail(const std::string& path, const std::function<void(StoredMail&)>& onMail) {
    common::LineReader reader(path);
    outbox::MailHeaderWindow window;
    MailCollector collector(onMail);
    std::size_t read = 0;
    for (std::string line; reader.next(line);) {
        const std::string leaving = window.lines().front();
        window.push(std::move(line));
        // The line that leaves is older than the whole window, so it goes to the current mail
        // before a header can start a new one. Until the window has filled, what leaves is not a
        // line of the log.
        if (++read > window.lines().size()) collector.line(leaving);
        if (window.isMailHeader()) collector.start(window);
    }
    const std::size_t size = window.lines().size();
    // Hands over the lines still in the window; with 2 lines read into a window of 4, it starts at
    // index 2.
    for (std::size_t i = size - std::min(read, size); i < size; ++i) collector.line(window.lines()[i]);
    collector.finish();
}

// A log gives its mails no number, so the content makes the ID; two mails alike in sender, date,
// subject and body share one, and ExportStore() passes on just the first.
std::string MailMessageId(const StoredMail& mail) {
    return HashText(mail.date + "\n" + mail.subject + "\n" + mail.body) + "." + AtomText(mail.senderId) +
           "@mail.invalid";
}

MailMessage MailLogMessage(StoredMail& mail, const common::Date& fallback) {
    MailMessage message;
    message.from = {mail.senderId, mail.handle};
    const std::size_t blank = mail.date.find(' ');
    // "04/10/97 20:00" splits at index 8 into day and time; without a blank the whole text is the
    // day and the time is midnight.
    message.date =
        MessageTime(mail.date.substr(0, blank),
                    blank == std::string::npos ? std::string() : common::Trim(mail.date.substr(blank)), fallback);
    message.subject = mail.subject;
    // Hashes the body, so it has to come before the move below.
    message.messageId = MailMessageId(mail);
    message.body = std::move(mail.body);
    return message;
}

}  // namespace mailexport
