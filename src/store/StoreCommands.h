#pragma once
// The store's commands of the command line; args[0] is the command. The
// settings are loaded by the caller.
//   split [--incomplete] CAPTURE...
//                          the log splitter on each capture, as after a patrol;
//                          --incomplete for captures a dropped line cut
//   register-log FILE...   the log registration of each file (keyword headers)
#include <iosfwd>
#include <string>
#include <vector>

#include "context/App.h"

namespace store {

// 0 when every capture had a note header, else 1; 2 without a capture.
int RunSplit(context::App& app, const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// 0 when every file was registered, else 1; 2 without a file.
int RunRegisterLog(context::App& app, const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// The one check of a forum ID named on the command line: false, with the
// reason and the commands that list and register forums on `err`, when it is
// not registered.
bool CheckRegistered(const context::App& app, const std::string& forumId, std::ostream& err);

}  // namespace store
