#pragma once
// The drives a drive list offers: the system's drive letters on Windows; the
// root and the home folder elsewhere.
#include <string>
#include <vector>

namespace platform {

std::vector<std::string> Drives();

}  // namespace platform
