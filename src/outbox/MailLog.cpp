/*
 * Files captured mail in the month's log and turns a log into the list the user reads. The small
 * header parsers below serve MailLogReader, which finds the mails; this code calls back into it
 * for counting, trimming and reading. Positions in the parsers count characters from 1, and 0
 * means not found.
 */
#include "outbox/MailLog.h"

#include <filesystem>

#include "common/Path.h"
#include "common/Text.h"
#include "common/TextFile.h"
#include "outbox/MailLogReader.h"
#include "outbox/RecordLines.h"
#include "settings/Settings.h"

namespace outbox {

namespace {

// Counts the header lines too, and each CR LF as two. The limit is tested before a line is added,
// so a text at 19,990 still takes a line of 80 and ends at 20,072.
constexpr std::size_t kBodyLimit = 20000;

bool Has(std::string_view line, std::string_view what) { return line.find(what) != std::string_view::npos; }

// The ")" that ends the handle opened at `open`: the one before "  To: " when
// the recipient follows, else the last; 0 when none.
std::size_t HandleEnd(std::string_view line, std::size_t open) {
    if (const std::size_t to = common::Find(line, ")  To: ", open)) return to;
    std::size_t last = 0;
    for (std::size_t at = common::Find(line, ")", open); at > 0; at = common::Find(line, ")", at + 1)) last = at;
    return last;
}

}  // namespace

// Until four lines have been pushed, the older places hold empty strings, which match no label.
void MailHeaderWindow::push(std::string line) {
    for (std::size_t i = 0; i + 1 < m_lines.size(); ++i) m_lines[i] = std::move(m_lines[i + 1]);
    m_lines.back() = std::move(line);
}

// The newest line, l[3], is not tested. Labels count anywhere in a line, so a number line that
// holds "From:" can open a header.
bool MailHeaderWindow::isMailHeader() const {
    const auto& l = m_lines;
    return (Has(l[0], "From:") && Has(l[1], "To:")) ||
           (Has(l[2], "From:") && Has(l[1], "Subject:") && Has(l[0], "To:")) ||
           (Has(l[0], "From:") && Has(l[1], "Subject:") && Has(l[2], "To:"));
}

std::string SubjectOf(std::string_view line) { return Has(line, "Subject:") ? common::Mid(line, 9) : std::string(); }

std::string UserIdOf(std::string_view line) {
    const std::size_t from = common::Find(line, "From:");
    // In "From: QLB00001" the label is at 1 and the ID starts at 7, which is from + 6.
    if (from == 0 || common::CharLength(line) <= from + 6) return {};
    const std::size_t open = common::Find(line, "<");
    const std::size_t close = common::Find(line, ">");
    // With both brackets present the fixed-width form is not tried, even when they stand in the
    // wrong order.
    if (open > 0 && close > 0) return close > open ? common::Mid(line, open + 1, close - open - 1) : std::string();
    return common::Mid(line, from + 6, 8);
}

std::string HandleOf(std::string_view line) {
    const std::size_t open = common::Find(line, "(");
    const std::size_t close = open > 0 ? HandleEnd(line, open) : 0;
    // An empty pair "()" gives no handle here and falls through to the "<" form.
    if (open > 0 && close > open + 1) return common::Mid(line, open + 1, close - open - 1);
    const std::size_t angle = common::Find(line, "<");
    // "From: Taro <" has its "<" at 12, so 12 - 8 = 4 characters from 7 give "Taro". At 8 or less
    // no character would be left.
    if (angle > 8) return common::Mid(line, 7, angle - 8);
    return {};
}

std::string DateOf(std::string_view line) {
    const std::size_t at = common::Find(line, "Date:");
    return at > 0 ? common::Trim(common::Mid(line, at + 5)) : std::string();
}

std::string MonthLogName(const common::Date& date) {
    // Adding 100 and dropping the first digit keeps the leading zero: 2005 gives 105, then "05".
    const std::string year = std::to_string(100 + date.year % 100).substr(1);
    const std::string month = std::to_string(100 + date.month).substr(1);
    return "%" + year + "-" + month + ".log";
}

// The capture is trimmed first and then appended, and it stays in the log directory, so a second
// call would append the same lines again.
long RegisterCapturedMail(context::App& app, bool cutByDrop) {
    const std::string folder = app.dataPath("mail");
    std::error_code ec;
    std::filesystem::create_directory(common::FsPath(folder), ec);
    const std::string capture = common::JoinPath(app.settings.logdir, kMailCapture);
    common::Lines lines = common::ReadLines(capture);
    if (const std::size_t filed = FiledLineCount(lines, cutByDrop); filed < lines.size()) {
        lines.resize(filed);
        common::RewriteLines(capture, lines);
    }
    // MailsOf leaves out a cut mail whose whole copy follows, so this can be lower than the number
    // of headers in the capture.
    const long mails = static_cast<long>(MailsOf(lines).size());
    // The lines are appended even when they hold no mail.
    AppendAtomically(common::JoinPath(folder, MonthLogName(app.clock.today())), lines);
    if (mails == 0) app.host.message("電子メールが０件です。", "", ui::Icon::None);
    return mails;
}

std::optional<std::vector<ReceivedMail>> ReadMailList(context::App& app, const std::string& path) {
    std::vector<LoggedMail> logged;
    try {
        // An unreadable log ends in nullopt, while a readable log without mails gives an empty
        // list after its own message.
        logged = ReadMailLog(path);
    } catch (const common::FileError&) {
        app.host.message("電子メールが存在していません。", "TOVからの報告", ui::Icon::Exclamation);
        return std::nullopt;
    }
    if (logged.empty())
        app.host.message("ログファイルにASCII netと思えるメール内容がありませんでした。", "TOVからの報告",
                         ui::Icon::Exclamation);
    std::vector<ReceivedMail> mails;
    bool warned = false;
    for (const LoggedMail& mail : logged) {
        bool stopped = false;
        mails.push_back({mail.subject, mail.senderId, mail.handle, mail.date, MailText(mail, kBodyLimit, &stopped)});
        if (stopped && !warned) {
            warned = true;
            // The answer does not change what is read.
            app.host.message(
                "一部の電子メールで、最大文字数を超えました。この電子メールについてはこれ以降メッセージを無視します。処理を継続しますか?",
                "TOVの警告", ui::Icon::Exclamation, ui::Buttons::YesNo);
        }
    }
    return mails;
}

}  // namespace outbox
