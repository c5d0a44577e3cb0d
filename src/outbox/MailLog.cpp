/*
 * Files captured mail in monthly logs and splits a log back into single mails. Headers are found
 * by sliding a window of four lines over the text, because no single line marks where a mail
 * starts. RegisterCapturedMail only checks whether there is a header and appends the capture
 * unchanged. ReadMailList goes through the log twice, first counting headers for the message, then
 * collecting the mails.
 */
#include "outbox/MailLog.h"

#include <filesystem>

#include "common/Path.h"
#include "common/Text.h"
#include "common/TextFile.h"
#include "outbox/RecordLines.h"

namespace outbox {

namespace {

// The limit is tested before a line is added, so a body can pass it by one line: at 19,990
// characters an 80-character line still goes in, and the next one is dropped.
constexpr std::size_t kBodyLimit = 20000;

bool Has(std::string_view line, std::string_view what) { return line.find(what) != std::string_view::npos; }

std::size_t CountHeaders(const std::string& path) {
    MailHeaderWindow window;
    std::size_t headers = 0;
    common::LineReader reader(path);
    for (std::string line; reader.next(line);) {
        window.push(std::move(line));
        if (window.isMailHeader()) ++headers;
    }
    return headers;
}

// The second pass over a log: one mail from each header on.
class MailCollector {
public:
    explicit MailCollector(settings::App& app) : m_app(app) {}

    void read(const MailHeaderWindow& window) {
        const auto& l = window.lines();
        // A mail whose header gave no title takes it from a later line with "Subject:", looked for
        // in the newest line of the window.
        if (m_inside && m_mail.title.empty()) m_mail.title = SubjectOf(l[3]);
        if (window.isMailHeader()) {
            // A new header is the only sign that the previous mail has ended, so that mail is
            // stored before its fields are replaced.
            if (m_inside) store();
            m_inside = true;
            m_mail = {SubjectOf(l[3]), UserIdOf(l[1]), HandleOf(l[1]), DateOf(l[2]), ""};
            m_length = 0;
        } else if (m_inside) {
            // Lines are added from the old end of the window, three behind the reader, so that the
            // next header is recognized before its first line could reach this mail's body.
            append(l[0]);
        }
    }

    // Ends the last mail, which no further header closes. read() has dealt with the window's
    // oldest line by now, and the lines after it are still waiting there.
    std::vector<ReceivedMail> finish(const MailHeaderWindow& window) {
        if (m_inside) {
            // The log's last line belongs to no mail.
            m_mail.body += "\r\n" + window.lines()[1] + "\r\n" + window.lines()[2];
            store();
        }
        return std::move(m_mails);
    }

private:
    void append(const std::string& line) {
        if (m_length < kBodyLimit) {
            m_mail.body += "\r\n" + line;
            // The 2 stands for the CR LF put before the line.
            m_length += 2 + common::CharLength(line);
        } else if (!m_warned) {
            m_warned = true;
            // The answer does not change what is read.
            m_app.host.message(
                "一部の電子メールで、最大文字数を超えました。この電子メールについてはこれ以降メッセージを無視します。処理を継続しますか?",
                "TOVの警告", ui::Icon::Exclamation, ui::Buttons::YesNo);
        }
    }

    void store() {
        m_mails.push_back(std::move(m_mail));
        // The moved-from mail is reset so that nothing of it carries over.
        m_mail = {};
    }

    settings::App& m_app;
    std::vector<ReceivedMail> m_mails;
    ReceivedMail m_mail;
    std::size_t m_length = 0;
    bool m_inside = false;
    bool m_warned = false;
};

}  // namespace

// Moves the lines one place towards the old end and puts the new one last. The window starts with
// four empty strings, so it can be tested from the first push on.
void MailHeaderWindow::push(std::string line) {
    for (std::size_t i = 0; i + 1 < m_lines.size(); ++i) m_lines[i] = std::move(m_lines[i + 1]);
    m_lines.back() = std::move(line);
}

bool MailHeaderWindow::isMailHeader() const {
    const auto& l = m_lines;
    // All three forms test the oldest line, so a header is found only once the fourth line has
    // been read.
    return (Has(l[0], "From:") && Has(l[1], "To:")) ||
           (Has(l[2], "From:") && Has(l[1], "Subject:") && Has(l[0], "To:")) ||
           (Has(l[0], "From:") && Has(l[1], "Subject:") && Has(l[2], "To:"));
}

// Positions count from 1, so "Subject: Hello" gives " Hello", with the space after the colon.
std::string SubjectOf(std::string_view line) { return Has(line, "Subject:") ? common::Mid(line, 9) : std::string(); }

// Find gives 1-based positions and 0 for no match. In "From: ABC12345" the match is at 1, so the
// id is the 8 characters from position 7.
std::string UserIdOf(std::string_view line) {
    const std::size_t from = common::Find(line, "From:");
    if (common::CharLength(line) <= from + 6) return {};
    const std::size_t open = common::Find(line, "<");
    const std::size_t close = common::Find(line, ">");
    // A ">" in front of the "<" gives an empty id, as the unsigned length would wrap around.
    if (open > 0 && close > 0) return close > open ? common::Mid(line, open + 1, close - open - 1) : std::string();
    return common::Mid(line, from + 6, 8);
}

std::string HandleOf(std::string_view line) {
    const std::size_t open = common::Find(line, "(");
    const std::size_t close = common::Find(line, ")");
    if (open > 0 && close > open + 1) return common::Mid(line, open + 1, close - open - 1);
    const std::size_t angle = common::Find(line, "<");
    // In "From: Taro <ABC12345>" the "<" is at 12, so 4 characters from position 7 give "Taro".
    // The test for more than 8 keeps the length at 1 or above.
    if (angle > 8) return common::Mid(line, 7, angle - 8);
    return {};
}

std::string DateOf(std::string_view line) {
    const std::size_t at = common::Find(line, "Date:");
    return at > 0 ? common::Trim(common::Mid(line, at + 5)) : std::string();
}

std::string MonthLogName(const common::Date& date) {
    // Adding 100 and dropping the first digit keeps the leading zero: 2004 gives 104, then "04".
    const std::string year = std::to_string(100 + date.year % 100).substr(1);
    const std::string month = std::to_string(100 + date.month).substr(1);
    return "%" + year + "-" + month + ".log";
}

bool RegisterCapturedMail(settings::App& app) {
    // The flag stays 1 if reading or appending throws.
    app.errorFlag = 1;
    const std::string folder = app.dataPath("mail");
    std::error_code ec;
    // With the error code, a folder that already exists or cannot be made does not throw here.
    std::filesystem::create_directory(common::FsPath(folder), ec);
    const std::string capture = common::JoinPath(app.settings.logdir, kMailCapture);
    common::Lines lines = common::ReadLines(capture);
    MailHeaderWindow window;
    bool found = false;
    for (const std::string& line : lines) {
        window.push(line);
        found = found || window.isMailHeader();
    }
    // The capture is appended whether or not a header was found; the result only tells the caller
    // about the mail.
    AppendAtomically(common::JoinPath(folder, MonthLogName(app.clock.today())), lines);
    app.errorFlag = 0;
    if (!found) app.host.message("電子メールが０件です。", "", ui::Icon::None);
    return found;
}

std::optional<std::vector<ReceivedMail>> ReadMailList(settings::App& app, const std::string& path) {
    if (!common::FileExists(path)) {
        app.host.message("電子メールが存在していません。", "TOVからの報告", ui::Icon::Exclamation);
        return std::nullopt;
    }
    // The user is told, but reading goes on and returns an empty list, which differs from the
    // nullopt of a log that does not exist.
    if (CountHeaders(path) == 0)
        app.host.message("ログファイルにASCII netと思えるメール内容がありませんでした。", "TOVからの報告",
                         ui::Icon::Exclamation);
    MailHeaderWindow window;
    MailCollector collector(app);
    common::LineReader reader(path);
    for (std::string line; reader.next(line);) {
        window.push(std::move(line));
        collector.read(window);
    }
    return collector.finish(window);
}

}  // namespace outbox
