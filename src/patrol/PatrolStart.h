#pragma once
// What the main window's patrol button and the patrol command do before the
// connection: the terminal's folders checked and the due forums chosen.
#include <optional>
#include <string>
#include <vector>

#include "patrol/Instructions.h"
#include "settings/App.h"

namespace patrol {

// The terminal's program and its upload and log directories exist; false after the message.
bool TerminalFoldersReady(settings::App& app);

// The due forums of forum.dat; nothing after the message when it is missing
// (the forum registration window opens) or nothing is due.
std::optional<PatrolChoice> DueChoice(settings::App& app, const DueRule& due = DueByNextDate);

// The named forums whether due or not: two-step when their schedule value is
// negative, otherwise read whole.
PatrolChoice NamedChoice(const settings::App& app, const std::vector<std::string>& forumIds);

}  // namespace patrol
