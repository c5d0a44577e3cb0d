#pragma once
// quillbay.ini: one "key=value" line per key of the settings record, in file
// order, Shift-JIS with CR LF; the footers as one key line per text line.
#include "common/TextFile.h"
#include "context/App.h"

namespace context {

// Reads quillbay.ini into app.settings, upgrading an older file, repairing
// values and preparing the data folders. Ends the program (ui::ProgramEnd) on
// an undecodable password.
void LoadSettings(App& app);
// Writes every setting to quillbay.ini after backing the file up as quillbay.old.
void SaveSettings(App& app);
// The lines SaveSettings writes; with maskPassword a set password shows as "********".
common::Lines FormatSettings(const App& app, bool maskPassword = false);

}  // namespace context
