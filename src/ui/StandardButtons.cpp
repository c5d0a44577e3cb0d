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
        if (owner.host()) owner.host()->showHelp(owner.helpTopic());
    };
}

}  // namespace ui
