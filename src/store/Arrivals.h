#pragma once
// newrept.dat, the new arrivals: one record per capture moved into the store
// by the last patrols and not read yet, in the program directory:
//   "FPC","/path/tov/FPC/FPC.log"   key (forum ID, "mail", "sysinfo"), store copy
#include <string_view>

#include "settings/App.h"

namespace store {

// Rewrites newrept.dat without the records of the key; nothing when it is missing.
void RemoveArrival(const settings::App& app, std::string_view key);

}  // namespace store
