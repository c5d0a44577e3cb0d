#pragma once
// The files a release ships beside the program and their copy into the
// program directory: on a first installation and, when the user agrees,
// after an upgrade.
#include <string>
#include <vector>

#include "context/App.h"

namespace app {

// The grid control file of the platform.
std::string GridControlFileName(const context::App& app);
// Every file a release folder must hold, in the order they are copied; the
// patrol script variants are among them.
std::vector<std::string> InstallationFileNames(const context::App& app);
// The names of those files missing from `folder`, in the same order.
std::vector<std::string> MissingInstallationFiles(const context::App& app, const std::string& folder);

// Copies the installation files from `source` into the program directory,
// replacing what is there, and converts an old library list (pool.txt). A
// target that cannot be replaced is deleted and skipped, and the user told
// which; other file errors throw common::FileError.
void CopyReleaseFiles(context::App& app, const std::string& source);
// Copies quilbay1.scr from `source` into the terminal's script folder as quilbay.scr.
void InstallPatrolScript(const std::string& source, const std::string& scriptDir);

// After an upgrade: the files of the folder the program runs from copied into
// the program directory, and the first patrol script variant into the
// terminal's script folder.
void CopyInstallationFiles(context::App& app);

}  // namespace app
