#pragma once
// The store's commands of the command line; args[0] is the command. The
// settings are loaded by the caller.
//   split [--incomplete] CAPTURE...
//                          the log splitter on each capture, as after a patrol;
//                          --incomplete for captures a dropped line cut
//   register-log FILE...   the log registration of each file (keyword headers)
//   forums                 one line per registered forum, tab-separated
#include <iosfwd>
#include <string>
#include <vector>

#include "settings/App.h"

namespace store {

// 0 when every capture had a note header, else 1; 2 without a capture.
int RunSplit(settings::App& app, const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// 0 when every file was registered, else 1; 2 without a file.
int RunRegisterLog(settings::App& app, const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// Forum ID, log name, title, schedule value, last and next patrol date.
int RunForums(settings::App& app, const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace store
