#pragma once
// newrept.dat, the new arrivals: one record per capture moved into the store
// by the last patrols and not read yet, in the program directory:
//   "FPC","/path/tov/FPC/FPC.log"   key (forum ID, "mail", "sysinfo"), store copy
#include <string>
#include <string_view>

#include "context/App.h"

namespace store {

// Rewrites newrept.dat without the records of the key; nothing when it is missing.
void RemoveArrival(const context::App& app, std::string_view key);

// Files a registered capture under the key: appended to its store copy when
// newrept.dat already lists the key, otherwise copied over the store copy and
// listed; the capture is deleted.
void StoreArrival(const context::App& app, std::string_view key, const std::string& capture,
                  const std::string& storePath);

}  // namespace store
