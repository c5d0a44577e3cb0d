#pragma once
// The main window's commands that write posts offline: each repeats choosing
// a forum and writing until the forum chooser is cancelled.
#include "context/App.h"

namespace app {

// MENUMAKEBASE: a base note for each forum chosen.
void MakeBaseNotes(context::App& app);
// MENUMAKERES: a response to a base note of each forum chosen.
void MakeResponses(context::App& app);
// menuslimemail: a mail to the support desk.
void MailToSupport(context::App& app);

}  // namespace app
