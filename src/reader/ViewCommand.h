#pragma once
// The reader's command of the command line; args[0] is the command. The
// settings are loaded by the caller.
//   view LOG FORUM-ID [--text]
//       the log view of the forum, as the reader builds it, in tab-separated
//       UTF-8 lines: per base note "B", number, title, author ID, handle,
//       response count; after it one line per response: "R", base-note number,
//       response number, author ID, handle, date, byte count, summary. --text
//       adds each message's shown text after its line, each line after a tab.
#include <iosfwd>
#include <string>
#include <vector>

#include "context/App.h"

namespace reader {

// 0 when the log holds messages of the forum, 1 when not (or it cannot be read), 2 on a usage error.
int RunView(context::App& app, const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace reader
