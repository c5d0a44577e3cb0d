#pragma once
// The library commands of the main window: each window opens the next after
// a successful run.
#include "settings/App.h"

namespace library {

void LibrarySettings(settings::App& app);  // frmlibenv, then the choice
void ChooseLibrary(settings::App& app);    // frmlibsel
void DownloadLibrary(settings::App& app);  // libdownlist

}  // namespace library
