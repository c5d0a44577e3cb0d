/*
 * Turns each entry of a mail log into a mail message in two steps: the entry's lines are joined
 * into one body and handed to a callback, which can then have the message built from it. The ID
 * depends only on the mail's own content and sender.
 */
#include "mailexport/StoredMail.h"

#include "common/Text.h"
#include "mailexport/StoredNotes.h"
#include "outbox/MailLogReader.h"

namespace mailexport {

void ReadStoredMail(const std::string& path, const std::function<void(StoredMail&)>& onMail) {
    for (const outbox::LoggedMail& logged : outbox::ReadMailLog(path)) {
        StoredMail mail{logged.senderId, logged.handle, common::LTrim(logged.subject), logged.date, {}};
        for (const std::string& line : logged.body) {
            mail.body += line;
            mail.body += '\n';
        }
        onMail(mail);
    }
}

std::string MailMessageId(const StoredMail& mail) {
    return HashText(mail.date + "\n" + mail.subject + "\n" + mail.body) + "." + AtomText(mail.senderId) +
           "@mail.invalid";
}

MailMessage MailLogMessage(StoredMail& mail, const common::Date& fallback) {
    MailMessage message;
    message.from = {mail.senderId, mail.handle};
    // "08/15/92 21:30" splits at its first blank into date and time; without a blank the whole
    // text is the date and the time is empty, which gives midnight.
    const std::size_t blank = mail.date.find(' ');
    message.date =
        MessageTime(mail.date.substr(0, blank),
                    blank == std::string::npos ? std::string() : common::Trim(mail.date.substr(blank)), fallback);
    message.subject = mail.subject;
    // Made before the body is moved out below, since the hash covers the body.
    message.messageId = MailMessageId(mail);
    message.body = std::move(mail.body);
    return message;
}

}  // namespace mailexport
