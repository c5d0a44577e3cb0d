#pragma once
// The mail logs, in the folder "mail" of the program directory:
//   %97-04.log     every mail captured in April 1997, patrol after patrol
//   ascmail.log    the mails since the user last took note of new mail
// Lines are kept as captured. MailLogReader reads the mails out of them.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Clock.h"
#include "context/App.h"

namespace outbox {

inline constexpr const char* kMailCapture = "ascmail.log";

// The last four lines read, lines()[0] (L1) the oldest, lines()[3] (L4) the newest.
class MailHeaderWindow {
public:
    void push(std::string line);
    const std::array<std::string, 4>& lines() const { return m_lines; }
    // L1 "From:" and L2 "To:"; or L3 "From:", L2 "Subject:" and L1 "To:";
    // or L1 "From:", L2 "Subject:" and L3 "To:".
    bool isMailHeader() const;

private:
    std::array<std::string, 4> m_lines;
};

// Everything after the first 8 characters of a "Subject:" line; else empty.
std::string SubjectOf(std::string_view line);
// The sender of a line that holds "From:": the text inside "<...>", else the
// 8 characters 6 places after "From:"; else empty.
std::string UserIdOf(std::string_view line);
// The handle in the parentheses after the ID, which may hold parentheses
// itself: up to the ")" before "  To: " when the line goes on to the
// recipient, else up to the last ")". Without parentheses, the text from
// character 7 up to two places before a "<".
std::string HandleOf(std::string_view line);
// The text after "Date:" of a header line; else empty.
std::string DateOf(std::string_view line);

// "%97-04.log", the month's log of a date.
std::string MonthLogName(const common::Date& date);

// Appends the capture (ascmail.log in the log directory) to the month's log in
// "mail"; without any mail in it, says so. Returns the number of mails filed.
// When a dropped line cut the capture, its incomplete last mail is not filed
// (FiledLineCount), and the capture is left holding what was filed, for the
// store copy; the service sends that mail again. A file error throws
// common::FileError.
long RegisterCapturedMail(context::App& app, bool cutByDrop = false);

struct ReceivedMail {
    std::string title;
    std::string userId;
    std::string handle;
    std::string date;
    std::string body;  // lines, each after CR LF
    bool operator==(const ReceivedMail&) const = default;
};

// The mails of a log as the received-mail list shows them, each body the
// mail's text (MailText); nullopt, after the message, when the log cannot be
// read. A body stops growing at 20,000 characters, with one warning per list.
std::optional<std::vector<ReceivedMail>> ReadMailList(context::App& app, const std::string& path);

}  // namespace outbox
