#pragma once
// The mails of a mail log (mail\%YY-MM.log), as the mail log reader gives
// them to every window and command (outbox/MailLogReader.h).
#include <functional>
#include <string>

#include "common/Clock.h"
#include "mailexport/MailMessage.h"

namespace mailexport {

struct StoredMail {
    std::string senderId, handle, subject;
    std::string date;  // "mm/dd/yy hh:mm" as the header gives it
    std::string body;  // UTF-8, each line ended by LF
};

// Calls `onMail` for every mail of the log in log order; throws
// common::FileError when the log cannot be read.
void ReadStoredMail(const std::string& path, const std::function<void(StoredMail&)>& onMail);

// "0123456789abcdef.QLB00001@mail.invalid": the sender and a hash of the
// mail's date, subject and body, the same on every export.
std::string MailMessageId(const StoredMail& mail);

// The mail as a mail message, which takes over its body; its date when the
// header's does not read is `fallback`.
MailMessage MailLogMessage(StoredMail& mail, const common::Date& fallback);

}  // namespace mailexport
