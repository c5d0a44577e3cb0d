#pragma once
// The outbox's commands of the command line; args[0] is the command. The
// settings are loaded by the caller.
//   queue base FORUM-ID TITLE BODY [--no-comments] [--response RESBODY]
//   queue res FORUM-ID BASE-NO BODY
//   queue mail "ID1 ID2 ..." TITLE BODY
//   outbox                    what waits to be sent: kind, forum or recipients, title, body file
//   outbox delete BODYFILE    deletes one waiting item
//   mail [LOG]                the mails of a mail log: sender ID, handle, title, date; without LOG
//                             the latest one, mail/ascmail.log, after filing a new capture in it
// BODY and RESBODY name a UTF-8 text file, "-" standard input; each queues as
// the composition window's 登録 does with that text typed in. A character
// Shift-JIS cannot hold, or a byte that is no UTF-8, is refused with its line
// and column (and the character), before anything is written.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "context/App.h"

namespace app {

// 0 when queued, 1 when refused, 2 on a usage error. The body files written are printed.
int RunQueue(context::App& app, const std::vector<std::string>& args, std::istream& in, std::ostream& out,
             std::ostream& err);
int RunOutbox(context::App& app, const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// 0 when the log could be read, else 1.
int RunMail(context::App& app, const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The text of a body argument: the file's or standard input's UTF-8 text
// without its last line end; nullopt after the reason was printed.
std::optional<std::string> ReadBodyText(const std::string& path, std::istream& in, std::ostream& err);

}  // namespace app
