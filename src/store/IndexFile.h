#pragma once
// Captured base-note indexes: the service's "[ INDEX ]" listing of one or
// more forums, as an online forum registration or a two-step patrol fetches it:
//   [ INDEX ] パソコン通信 (FPC)
//   Date___No_Creator_Res_Title______________
//   970415  1 QLB12345  3 Title of base note 1
//   ** End **
// Entry columns: 1-6 date, 7-9 base-note number (right-aligned), 11-18
// creator ID, 19-22 response count, 23 on the title.
#include <string>

#include "context/App.h"

namespace store {

// Registers every forum the file lists (schedule value 0) and applies its
// entries to the forum's base-note list; a changed title resets the read
// check of that base note. Nothing when the file is missing.
void RegisterIndexFile(context::App& app, const std::string& path);

}  // namespace store
