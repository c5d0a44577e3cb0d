#pragma once
// The pickers that store one working directory: tovdirsel, logdirsel,
// maildirsel, hidedirsel, hidedirsel2 and downloaddirsel. They differ only in
// their caption, patterns, setting and the checks before storing, which
// DirectoryPickerKind spells out. The directory stored is the one the
// directory list shows, whatever file is selected.
#include <string>

#include "app/PickerWindow.h"

namespace app {

enum class DirectoryPickerKind { Program, Log, Upload, Terminal, TerminalAtInstallation, Download };

class DirectoryPicker : public PickerWindow {
public:
    DirectoryPicker(context::App& app, DirectoryPickerKind kind, std::string folder);

protected:
    void act(bool doubleClick) override;

private:
    DirectoryPickerKind m_kind;
};

// Opens the picker on `folder`; the setting holds the directory when it was confirmed.
void PickDirectory(context::App& app, DirectoryPickerKind kind, const std::string& folder);

}  // namespace app
