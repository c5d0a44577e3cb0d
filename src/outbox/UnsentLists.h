#pragma once
// The entries of the unsent-note and unsent-mail lists (editfilesellect, maileditfrm).
#include <string>

#include "outbox/MailQueue.h"
#include "outbox/NoteQueue.h"

namespace outbox {

// Forum ID, kind label and title: "FPC ﾍﾞｰｽﾉｰﾄ     題" or "FPC ﾚｽﾎﾟﾝｽ  12 題"; the
// base note number right-aligned in its last three digits.
std::string UnsentNoteEntry(const OutgoingNoteRecord& note);
// Recipients and title.
std::string UnsentMailEntry(const MailRecord& mail);

}  // namespace outbox
