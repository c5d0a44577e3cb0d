#pragma once
// What the main window's patrol button and the patrol command do before the
// connection: the terminal's folders checked and the due forums chosen.
#include <optional>
#include <string>
#include <vector>

#include "context/App.h"
#include "patrol/Instructions.h"

namespace patrol {

// The terminal's program and its upload and log directories exist; false after the message.
bool TerminalFoldersReady(context::App& app);

// The due forums of forum.dat; nothing after the message when it is missing
// (the forum registration window opens) or nothing is due.
std::optional<PatrolChoice> DueChoice(context::App& app, const DueRule& due = DueByNextDate);

// The named forums whether due or not: two-step when their schedule value is
// negative, otherwise read whole.
PatrolChoice NamedChoice(const context::App& app, const std::vector<std::string>& forumIds);

}  // namespace patrol
