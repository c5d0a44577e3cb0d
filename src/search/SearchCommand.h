#pragma once
// The search of the command line; args[0] is the command. The settings are
// loaded by the caller.
//   search TEXT [--forum ID] [--author ID] [--since YYYY-MM-DD] [--until YYYY-MM-DD] [--loose]
//       one tab-separated UTF-8 line per hit: forum ID, base-note number,
//       response number, author ID, handle, date (yyyy-mm-dd) and the line.
#include <iosfwd>
#include <string>
#include <vector>

#include "context/App.h"

namespace search {

// As grep: 0 when something was found, 1 when nothing was, 2 on a usage
// error or a file that could not be read (named on err, the rest still searched).
int RunSearch(context::App& app, const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace search
