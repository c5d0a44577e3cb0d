#pragma once
// The controls every composition window shares: the title box that takes no
// comma, the body box in the display font, and the 整形 button.
#include "context/App.h"
#include "ui/Control.h"

namespace outbox {

// In the display font; a typed comma leaves the title as it was (pasting is not filtered).
void SetUpTitleBox(ui::TextBox& title);
// Multi-line in the display font, sized for a screen of text.
void SetUpBodyBox(ui::TextBox& body);
// 整形 replaces the body's text by its formatted text.
void ConnectFormatButton(context::App& app, ui::Button& button, ui::TextBox& body);

}  // namespace outbox
