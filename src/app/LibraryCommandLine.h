#pragma once
// `library list` and `library get LIB FILE...`: the library runs of the
// windows, without windows.
#include <iosfwd>
#include <string>
#include <vector>

#include "context/App.h"

namespace app {

int RunLibrary(context::App& app, const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace app
