#pragma once
// The library store in the program directory: pool.txt (the libraries open to
// the member), the kept menu tovpool.txt, and per library in tovlib
// NAME.inf (information), NAME.knd (kinds) and NAME.lib (the last listing).
// Runs capture them in the log directory; the take-overs move them here.
#include <string>

#include "common/TextFile.h"
#include "context/App.h"
#include "library/LibraryFiles.h"

namespace library {

std::string PoolPath(const context::App& app);
std::string LibraryFilePath(const context::App& app, const std::string& name, const std::string& extension);

bool HasPool(const context::App& app);
common::Lines ReadPool(const context::App& app);  // nothing when missing
// The libraries of pool.txt with information and kinds, and those also with a listing.
common::Lines InformedLibraries(const context::App& app);
common::Lines ListedLibraries(const context::App& app);

// Moves a captured library menu into the program directory and builds pool.txt
// from it. False when no menu arrived.
bool TakePoolMenu(context::App& app);

// At most this many information files are taken over per run.
constexpr std::size_t kMostInformationFiles = 999;
struct InformationTaken {
    bool inconsistent = false;  // information without kinds arrived and was dropped
    bool cut = false;           // more information files than one run takes over
};
InformationTaken TakeInformation(context::App& app);

// The entries of the library's last listing, as the download list shows them.
Listing ReadListing(const context::App& app, const std::string& name);
// Tells the member that a listing held more files than its entries.
void TellListingCut(context::App& app);

// Moves a captured listing of the library into the store. False when none arrived.
bool TakeListing(context::App& app, const std::string& name);

}  // namespace library
