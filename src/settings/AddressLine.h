#pragma once
#include <string>
#include <string_view>

#include "settings/Settings.h"

namespace settings {

// The greeting prefix for a handle. With the honorific guard on, a handle of
// more than three characters that already ends in an honorific whose guard is
// on gets only "、"; every other handle gets "さん、".
std::string AddressLine(const Settings& s, std::string_view handle);

}  // namespace settings
