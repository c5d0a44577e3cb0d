#pragma once
// Checks for the rendered windows: a screenshot, and the layout faults a user
// would see (a control cut off, outside its window or frame, or on top of another).
#include <string>
#include <vector>

class QWidget;

namespace qtfront {

// Grabs the widget as it is drawn and writes a PNG, creating the folder.
bool SaveScreenshot(QWidget* widget, const std::string& path);

// One line per fault, naming the controls; empty when the layout is sound.
std::vector<std::string> LayoutProblems(QWidget* window);

}  // namespace qtfront
