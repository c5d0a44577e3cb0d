#pragma once
// Sample bulletins, past logs and new arrivals for the reader's windows.
#include <vector>

#include "context/App.h"
#include "reader/Information.h"

namespace gallery {

// The information archive, the forum FPC with its base-note list, monthly and
// past logs, and newrept.dat.
void WriteSampleReader(context::App& app);
const std::vector<reader::InformationItem>& SampleBulletins();

}  // namespace gallery
