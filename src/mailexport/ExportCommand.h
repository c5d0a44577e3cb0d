#pragma once
// The export command of the command line; args[0] is the command. The
// settings are loaded by the caller.
//   export mbox FILE [--forum ID ...] [--mail]
//   export maildir DIR [--forum ID ...] [--mail]
//       the stored messages of the forums named (every registered forum
//       without --forum) and, with --mail, the mail logs, as UTF-8 mail;
//       prints how many messages were written.
#include <iosfwd>
#include <string>
#include <vector>

#include "context/App.h"

namespace mailexport {

// 0 when the export was written, 1 on a file error or an unknown forum, 2 on a usage error.
int RunExport(context::App& app, const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace mailexport
