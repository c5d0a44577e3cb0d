#pragma once
// The main window's reading commands. The forum-by-forum ones repeat the
// forum choice until the user cancels it.
#include <string>

#include "context/App.h"

namespace reader {

// The log view of a forum in a log file, read from hypernotes; its temporary
// files are gone when this returns. A missing log is passed over.
void ReadLog(context::App& app, const std::string& forumId, const std::string& forumTitle, const std::string& logPath);

// The base-note history of a forum: basesel, then loghistory for the chosen
// base note, each month read with responsesel, until the month choice and
// then the base-note choice are cancelled.
void ReadBaseNoteHistory(context::App& app, const std::string& forumId, const std::string& forumTitle);

// menunewlogshow, Image4: the latest capture of a chosen forum.
void ReadLatestLogs(context::App& app);
// MENUPASTLOGVIEW, Image5: the base-note history of a chosen forum.
void ReadPastLogs(context::App& app);
// MENULOGVIEW: a log of a chosen forum's history (its 0.8x monthly logs and latest capture).
void ReadForumHistory(context::App& app);
// frmhistory on a forum: the chosen log, "" when cancelled.
std::string ChooseForumHistory(context::App& app, const std::string& forumId, const std::string& forumTitle);
// A log file chosen by hand (MENUFILELOG, Image7): one of its forums chosen with FRMSET2.
void ReadLogFile(context::App& app, const std::string& logPath);

}  // namespace reader
