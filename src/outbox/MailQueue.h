#pragma once
// The mails written offline: email.dat keeps one record per mail, also after
// sending, as the mail history; sendmail.txt the send requests of the next patrol.
//
// email.dat, five text fields, each trimmed:
//   "QLB00001 QLB00002","mail4.txt","題","nosend","1997-04-15"
//   1 recipients: 8-character user IDs, one blank between   2 body file, which identifies the record
//   3 title   4 mail state: "nosend" waiting, "send" sent, "rcv" opened   5 state date
// sendmail.txt, three plain lines per mail:
//   QLB00001 QLB00002      recipients, each ID followed by one blank
//   題                     title
//   mail4.txt              body file
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/TextFile.h"
#include "context/App.h"

namespace outbox {

inline constexpr const char* kEmailFile = "email.dat";
inline constexpr const char* kSendMailFile = "sendmail.txt";
inline constexpr const char* kOpenReportFile = "rcvchk.log";

struct MailRecord {
    std::string recipients;
    std::string bodyFile;
    std::string title;
    std::string state;
    std::string stateDate;
    bool operator==(const MailRecord&) const = default;
};

// The user IDs of a recipients text: 8 characters each, one blank after each
// but the last; what is left over after the last whole ID is ignored.
std::vector<std::string> RecipientIds(std::string_view recipients);

// Appends the send request and the record ("nosend", today), sets every
// recipient to "nosend" and returns those who already were.
std::vector<std::string> AppendMail(context::App& app, std::string_view recipients, std::string_view title,
                                    std::string_view bodyFile);

// Writes mailN.txt with the body, queues the mail, calls `alreadyWaiting` for
// every recipient who already had an unsent mail and advances mailcount=.
// Returns the body file's name. Without userid.dat nothing is written and the
// program ends (see SetUserMailState).
std::string QueueMail(context::App& app, std::string_view recipients, std::string_view title, const common::Lines& body,
                      const std::function<void(const std::string& id)>& alreadyWaiting);

// Every record, in file order; nullopt when email.dat is missing.
std::optional<std::vector<MailRecord>> ReadMails(const context::App& app);
// The records waiting to be sent, in file order; nullopt when email.dat is missing.
std::optional<std::vector<MailRecord>> ListUnsentMails(const context::App& app);
// Removes the record and the send request of the chosen body file (and with
// deleteflg= the body file); a recipient left without unsent mail goes back
// to "none". False, after the message, when no record had the body file.
bool DeleteQueuedMail(context::App& app, const MailRecord& chosen);

// After a patrol that consumed sendmail.txt: every waiting mail becomes "send"
// of today, and so does every waiting user.
void MarkMailsSent(context::App& app);
// After a patrol that brought the open report rcvchk.log: mails to a user the
// report lists are "send", other sent mails "rcv"; the same for the users.
// The report is deleted.
void ApplyOpenConfirmation(context::App& app);

}  // namespace outbox
