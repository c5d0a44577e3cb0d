#pragma once
// Sample bulletins, past logs and new arrivals for the reader's windows.
#include <vector>

#include "reader/Information.h"
#include "settings/App.h"

namespace gallery {

// The information archive, the forum FPC with its base-note list, monthly and
// past logs, and newrept.dat.
void WriteSampleReader(settings::App& app);
const std::vector<reader::InformationItem>& SampleBulletins();

}  // namespace gallery
