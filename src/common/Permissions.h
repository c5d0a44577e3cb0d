#pragma once
#include <string>

namespace common {

// Makes a file readable and writable by its owner only (files holding secrets).
void MakeOwnerOnly(const std::string& path);

}  // namespace common
