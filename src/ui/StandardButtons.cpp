/*
 * Wires the shared controls to their window. Both click handlers hold a reference to the owner, so
 * the window must outlive its buttons.
 */
#include "ui/StandardButtons.h"

#include "ui/Host.h"
#include "ui/Window.h"

namespace ui {

CancelButton::CancelButton(Window& owner, std::string name, std::string caption)
    : Button(owner, std::move(name), std::move(caption)) {
    setCancel(true);
    onClick = [&owner] { owner.cancel(); };
}

HelpButton::HelpButton(Window& owner, std::string name, std::string caption)
    : Button(owner, std::move(name), std::move(caption)) {
    onClick = [&owner] {
        // The host is null until Window::load stores it, so a click before that does nothing.
        if (owner.host()) owner.host()->showHelp(owner.helpTopic());
    };
}

void MakeMessageText(TextBox& box, int widthChars, int heightLines) {
    box.setMultiLine(true);
    box.setReadOnly(true);
    box.setMessageFont(true);
    box.setSizeHint(widthChars, heightLines);
    // The key arrives by reference, and zeroing it discards the keystroke.
    box.onKeyPress = [](int& key) { key = 0; };
}

}  // namespace ui
