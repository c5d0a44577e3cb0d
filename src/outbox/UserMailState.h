#pragma once
// The operations on userid.dat (see UserIdTable.h) that follow the mail
// written to a user, and the look-ups of the mail windows.
#include <string>
#include <string_view>
#include <unordered_set>

#include "context/App.h"

namespace outbox {

// Gives every record of the ID the state; true when one of them already had
// it. Without userid.dat: the stop message, and the program ends.
bool SetUserMailState(context::App& app, std::string_view id, std::string_view state);
// Stops the program as SetUserMailState does when userid.dat is missing.
void RequireUserIdFile(context::App& app);
// Removes the records whose trimmed ID is the trimmed ID; nothing without userid.dat.
void RemoveUserId(context::App& app, std::string_view id);
// The handle of the first record whose ID occurs in the text, else "該当なし".
std::string HandleForId(const context::App& app, std::string_view text);

// After a patrol, when userid.dat exists: every "nosend" becomes "send".
void MarkUsersSent(context::App& app);
// After an open report, when userid.dat exists: the IDs listed as not having
// opened their mail become "send", every other "send" becomes "rcv"; a user
// whose mail still waits to be sent stays "nosend".
void ApplyUserOpenConfirmation(context::App& app, const std::unordered_set<std::string>& unopened);

}  // namespace outbox
