#pragma once
// The controls most windows share: 取消 closes the window as cancelled, 説明
// opens the window's help topic; a message text shows a message to read.
#include <string>

#include "ui/Control.h"

namespace ui {

// Escape presses it; a click cancels its window (Window::cancel).
class CancelButton : public Button {
public:
    CancelButton(Window& owner, std::string name, std::string caption = "取消(&C)");
};

// Opens the help file at its window's topic.
class HelpButton : public Button {
public:
    HelpButton(Window& owner, std::string name, std::string caption = "説明(&H)");
};

// Makes the box a multi-line message text in the display font that ignores every key.
void MakeMessageText(TextBox& box, int widthChars, int heightLines);

}  // namespace ui
