#pragma once
// `library list` and `library get LIB FILE...`: the library runs of the
// windows, without windows.
#include <iosfwd>
#include <string>
#include <vector>

#include "settings/App.h"

namespace app {

int RunLibrary(settings::App& app, const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace app
