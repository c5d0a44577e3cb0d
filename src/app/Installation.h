#pragma once
// First start: no quillbay.ini in the system directory yet.
#include "context/App.h"

namespace app {

// How often a folder without the files it must hold (the release files, the
// terminal's program) is asked for before the installation gives up.
inline constexpr int kFolderTries = 3;

// The input boxes that ask for the program directory and the user ID.
inline constexpr const char* kProgramDirectoryPrompt =
    "Quillbayを導入するディレクトリ名をフルパスで指定して下さい。\r例　C:\\QUILLBAY";
inline constexpr const char* kUserIdPrompt = "ユーザーIDを入力して下さい。";

// Restores quillbay.old from the current directory or the release folder when
// one lies there. Otherwise finds the release folder (app.installSource, asked
// for while it lacks files), asks for the program directory and copies the
// release files into it, takes the working directories from the terminal's
// hideterm.ini, offers the host registration, takes the user ID from the
// terminal's variables and the running numbers of the oldest release's
// settings, and writes the first settings file. Ends the program
// (ui::ProgramEnd) where the user or a missing terminal stops it.
void Install(context::App& app);

}  // namespace app
