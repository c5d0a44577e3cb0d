#pragma once
// The library commands of the main window: each window opens the next after
// a successful run.
#include "context/App.h"

namespace library {

void LibrarySettings(context::App& app);  // frmlibenv, then the choice
void ChooseLibrary(context::App& app);    // frmlibsel
void DownloadLibrary(context::App& app);  // libdownlist

}  // namespace library
