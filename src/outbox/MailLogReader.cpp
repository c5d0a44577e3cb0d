#include "outbox/MailLogReader.h"

#include <algorithm>
#include <optional>

#include "common/Cp932.h"
#include "common/Text.h"
#include "outbox/MailLog.h"

namespace outbox {

namespace {

bool Has(std::string_view line, std::string_view what) { return line.find(what) != std::string_view::npos; }

// "Mail 2/5 ...": a mail's number and the count of its listing.
struct MailNumber {
    long number = 0, count = 0;
};

std::optional<MailNumber> NumberOf(std::string_view line) {
    if (!line.starts_with("Mail ")) return std::nullopt;
    std::size_t at = 5;
    const auto digits = [&](long& value) {
        const std::size_t begin = at;
        while (at < line.size() && line[at] >= '0' && line[at] <= '9' && at - begin < 6)
            value = value * 10 + (line[at++] - '0');
        return at > begin;
    };
    MailNumber number;
    if (!digits(number.number) || at == line.size() || line[at++] != '/' || !digits(number.count)) return std::nullopt;
    if (at < line.size() && line[at] != ' ') return std::nullopt;
    return number;
}

// The command line that begins a capture of the mail command.
bool IsCaptureStart(std::string_view line) { return common::SameText(common::RTrim(line), "MENU>> mail"); }

// Whether the line at `at` is a capture's last: the last of the lines, or the last before the next capture.
bool EndsCapture(const common::Lines& lines, std::size_t at) {
    return at + 1 == lines.size() || IsCaptureStart(lines[at + 1]);
}

// The number line of the mail after `number` (of the first mail without one),
// or, as a capture's last line, the part of it that arrived before the line dropped.
bool IsNextNumberLine(const common::Lines& lines, std::size_t at, const std::optional<MailNumber>& number) {
    const std::string& line = lines[at];
    const long next = number ? number->number + 1 : 1;
    const std::string expected = "Mail " + std::to_string(next) + "/" + (number ? std::to_string(number->count) : "");
    if (!line.empty() && expected.starts_with(line) && EndsCapture(lines, at)) return true;
    const std::optional<MailNumber> found = NumberOf(line);
    return found && found->number == next && (!number || found->count == number->count);
}

// The prompt, or the part of it that arrived before the line dropped.
bool IsPrompt(std::string_view line) {
    return (!line.empty() && std::string_view("MENU>> ").starts_with(line)) || common::RTrim(line) == "MENU>>";
}

bool IsHeaderLine(std::string_view line) {
    for (const std::string_view label : {"From:", "To:", "Subject:", "Date:"})
        if (line.starts_with(label)) return true;
    return false;
}

enum class MailEnd { NextMail, Prompt, NextCapture, LogEnd };

// Where a mail lies, by line index: [start, end), its header [headerBegin, headerEnd).
struct MailLines {
    std::size_t start = 0, headerBegin = 0, headerEnd = 0, end = 0;
    std::optional<MailNumber> number;
    MailEnd how = MailEnd::LogEnd;
};

// The header window of the four lines from `at`; 0 when none, else the lines the window needs (2 or 3).
std::size_t HeaderAt(const common::Lines& lines, std::size_t at) {
    MailHeaderWindow window;
    for (std::size_t i = at; i < at + 4; ++i) window.push(i < lines.size() ? lines[i] : std::string());
    if (!window.isMailHeader()) return 0;
    const auto& l = window.lines();
    return Has(l[0], "From:") && Has(l[1], "To:") ? 2 : 3;
}

std::vector<MailLines> FindMails(const common::Lines& lines) {
    std::vector<MailLines> mails;
    std::optional<MailLines> current;
    const auto finish = [&](std::size_t end, MailEnd how) {
        current->end = end;
        current->how = how;
        mails.push_back(*current);
        current.reset();
    };
    const std::size_t n = lines.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (const std::size_t needed = HeaderAt(lines, i)) {
            MailLines mail;
            mail.start = i;
            // The number line comes before the header of the forms that hold no "From:" in it.
            if (!NumberOf(lines[i]) && i > 0 && NumberOf(lines[i - 1]) && (!current || i - 1 >= current->headerEnd))
                mail.start = i - 1;
            if (current) finish(mail.start, MailEnd::NextMail);
            mail.number = NumberOf(lines[mail.start]);
            mail.headerBegin = mail.number ? mail.start + 1 : mail.start;
            std::size_t end = std::min(n, i + needed);
            while (end < n && IsHeaderLine(lines[end])) ++end;
            mail.headerEnd = std::max(end, mail.headerBegin);
            current = mail;
            i = mail.headerEnd - 1;
            continue;
        }
        if (!current) continue;
        if (current->number && IsNextNumberLine(lines, i, current->number)) {
            finish(i, MailEnd::NextMail);  // a header cut short
        } else if (IsCaptureStart(lines[i])) {
            finish(i, MailEnd::NextCapture);
        } else if (IsPrompt(lines[i]) &&
                   (EndsCapture(lines, i) || (common::RTrim(lines[i]) == "MENU>>" && lines[i - 1].empty()))) {
            // The prompt after the listing: its capture ends, or it follows a body's empty line
            // (then the next capture's command may have come damaged).
            finish(i, MailEnd::Prompt);
        }
    }
    if (current) finish(n, MailEnd::LogEnd);
    return mails;
}

// Without the prompt after it, a mail is whole when the lines after its
// header begin and end with an empty line.
bool EndsWhole(const common::Lines& lines, const MailLines& mail) {
    if (mail.how == MailEnd::NextMail || mail.how == MailEnd::Prompt) return true;
    return mail.end - mail.headerEnd >= 2 && lines[mail.headerEnd].empty() && lines[mail.end - 1].empty();
}

const std::string* HeaderLine(const common::Lines& header, std::string_view label) {
    for (const std::string& line : header)
        if (line.starts_with(label)) return &line;
    return nullptr;
}

LoggedMail MailAt(const common::Lines& lines, const std::vector<common::LineSpan>* spans, const MailLines& at) {
    LoggedMail mail;
    std::size_t begin = at.headerEnd, end = at.end;
    if (begin < end && lines[begin].empty()) ++begin;
    if (begin < end && lines[end - 1].empty()) --end;
    mail.header.assign(lines.begin() + static_cast<std::ptrdiff_t>(at.headerBegin),
                       lines.begin() + static_cast<std::ptrdiff_t>(at.headerEnd));
    mail.body.assign(lines.begin() + static_cast<std::ptrdiff_t>(begin),
                     lines.begin() + static_cast<std::ptrdiff_t>(end));
    if (spans) {
        mail.offset = (*spans)[at.start].offset;
        mail.headerSpans.assign(spans->begin() + static_cast<std::ptrdiff_t>(at.headerBegin),
                                spans->begin() + static_cast<std::ptrdiff_t>(at.headerEnd));
        mail.bodySpans.assign(spans->begin() + static_cast<std::ptrdiff_t>(begin),
                              spans->begin() + static_cast<std::ptrdiff_t>(end));
    }
    // The sender is on the header line that begins with "From:"; in other forms, on any that holds it.
    const std::string* from = HeaderLine(mail.header, "From:");
    for (std::size_t i = at.start; !from && i < at.headerEnd; ++i)
        if (Has(lines[i], "From:")) from = &lines[i];
    if (from) {
        mail.senderId = UserIdOf(*from);
        mail.handle = HandleOf(*from);
    }
    if (const std::string* subject = HeaderLine(mail.header, "Subject:")) mail.subject = SubjectOf(*subject);
    if (const std::string* date = HeaderLine(mail.header, "Date:")) mail.date = DateOf(*date);
    return mail;
}

// Whether `later` is the whole copy of `cut`, a mail that a dropped line may
// have ended: its body begins `later`'s, the last line maybe only in part
// unless `cut` looks whole.
bool IsWholeCopy(const LoggedMail& cut, bool cutWhole, const LoggedMail& later) {
    if (cut.senderId != later.senderId || cut.subject != later.subject) return false;
    if (!cut.date.empty() && cut.date != later.date) return false;
    if (cut.header.size() > later.header.size() ||
        !std::equal(cut.header.begin(), cut.header.end(), later.header.begin()))
        return false;
    if (cut.body.size() > later.body.size()) return false;
    const std::size_t compared = cut.body.size() - (cutWhole || cut.body.empty() ? 0 : 1);
    return std::equal(cut.body.begin(), cut.body.begin() + static_cast<std::ptrdiff_t>(compared), later.body.begin());
}

}  // namespace

std::vector<LoggedMail> MailsOf(const common::Lines& lines, const std::vector<common::LineSpan>* spans) {
    const std::vector<MailLines> found = FindMails(lines);
    std::vector<LoggedMail> all;
    all.reserve(found.size());
    for (const MailLines& at : found) all.push_back(MailAt(lines, spans, at));
    std::vector<LoggedMail> mails;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const bool open = found[i].how == MailEnd::NextCapture || found[i].how == MailEnd::LogEnd;
        const bool whole = EndsWhole(lines, found[i]);
        const bool copied =
            open && std::any_of(all.begin() + static_cast<std::ptrdiff_t>(i) + 1, all.end(),
                                [&](const LoggedMail& later) { return IsWholeCopy(all[i], whole, later); });
        if (!copied) mails.push_back(std::move(all[i]));
    }
    return mails;
}

std::vector<LoggedMail> ReadMailLog(const std::string& path) {
    common::Lines lines;
    std::vector<common::LineSpan> spans;
    common::LineReader reader(path);
    common::LineSpan span;
    for (std::string bytes; reader.nextBounded(bytes, std::string::npos, span);) {
        lines.push_back(common::DecodeCp932(bytes));
        spans.push_back(span);
    }
    return MailsOf(lines, &spans);
}

std::size_t FiledLineCount(const common::Lines& capture, bool cut) {
    if (!cut) return capture.size();
    const std::vector<MailLines> mails = FindMails(capture);
    if (mails.empty()) {
        // The first mail's header cut before it was whole.
        for (std::size_t i = 0; i < capture.size(); ++i)
            if (IsNextNumberLine(capture, i, std::nullopt)) return i;
        return capture.size();
    }
    const MailLines& last = mails.back();
    if (last.how == MailEnd::NextMail) return last.end;  // the next mail's header cut before it was whole
    return EndsWhole(capture, last) ? capture.size() : last.start;
}

std::string MailText(const LoggedMail& mail, std::size_t limit, bool* stopped) {
    std::string text;
    std::size_t length = 0;
    bool full = false;
    const auto add = [&](const std::string& line) {
        if (length >= limit) {
            full = true;
            return;
        }
        text += "\r\n";
        text += line;
        length += 2 + common::CharLength(line);
    };
    for (const std::string& line : mail.header) add(line);
    add("");
    for (const std::string& line : mail.body) add(line);
    if (stopped) *stopped = full;
    return text;
}

}  // namespace outbox
