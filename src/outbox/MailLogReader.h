#pragma once
// The one reader of mail logs (the month's logs and ascmail.log in "mail",
// and the capture itself): the mail window, the mail command, the search and
// the export all take their mails from it. A log holds the captures of the
// mail command one after another, each
//   MENU>> mail                    the command
//   Mail 1/2 From: QLB00001        each mail: its number line, its header
//   From: ...  To: ...             lines in the order of its form, an empty
//   Date: 04/13/97 22:10           line, the body and an empty line
//   Subject: ...
//
//   ...
//
//   MENU>>                         the prompt after the listing
// or the command, the service's one-line reply ("新着メールはありません。")
// and the prompt. A mail begins where four lines form a mail header
// (MailHeaderWindow) and ends where the next mail or its number line begins,
// at the prompt that ends its capture, at the next capture or at the end of
// the log. The number line, the empty lines around the body and every line
// outside a mail belong to no mail.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/TextFile.h"

namespace outbox {

struct LoggedMail {
    std::string senderId, handle;
    std::string subject;   // everything after "Subject:", so it begins with a blank
    std::string date;      // "mm/dd/yy hh:mm" as the header gives it
    common::Lines header;  // the header lines in the order of their form
    common::Lines body;
    // Where the mail's first line (its number line) begins in the log, and
    // where each header and body line lies.
    std::uint64_t offset = 0;
    std::vector<common::LineSpan> headerSpans, bodySpans;
};

// The mails of the lines of a log, in log order. A mail that a dropped line
// cut (it ends at the next capture or at the end of the log, not at its
// prompt) is left out when a later mail of the log is the whole copy of it.
// `spans`, when given, say where each line lies.
std::vector<LoggedMail> MailsOf(const common::Lines& lines, const std::vector<common::LineSpan>* spans = nullptr);
// The mails of a log file; throws common::FileError when it cannot be read.
std::vector<LoggedMail> ReadMailLog(const std::string& path);

// How many of a capture's lines are filed: all of them, but when a dropped
// line cut the capture, not the last mail when it is incomplete, nor a mail
// header that was cut.
std::size_t FiledLineCount(const common::Lines& capture, bool cut);

// The mail as its window shows it: the header lines, an empty line and the
// body, each line after CR LF. Lines are added while the text holds fewer
// than `limit` characters; `stopped`, when given, tells whether some were not.
std::string MailText(const LoggedMail& mail, std::size_t limit = SIZE_MAX, bool* stopped = nullptr);

}  // namespace outbox
