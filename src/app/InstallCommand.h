#pragma once
// quillbay install: the first start on the command line.
#include <iosfwd>
#include <string>
#include <vector>

#include "context/App.h"

namespace app {

// install [--from DIR] [--to DIR] [--user-id ID]: installs from the release
// folder DIR (the program's own folder without --from) as a first start does,
// then checks the result as start-up does. --to answers the question for the
// program directory, --user-id the one for the user ID when the terminal's
// variables have none; --yes and --no answer the other questions.
int RunInstall(context::App& app, const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace app
