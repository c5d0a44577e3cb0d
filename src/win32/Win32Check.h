#pragma once
// The layout check of a native window as drawn: every shown control inside
// the window and inside its frame, none smaller than it needs to show whole,
// none overlapping another, the menu bar on one line.
#include <string>
#include <vector>

namespace win32front {

class NativeWindow;

std::vector<std::string> NativeLayoutProblems(const NativeWindow& view);

}  // namespace win32front
