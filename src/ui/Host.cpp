#include "ui/Host.h"

#include <cstdlib>

#include "common/Text.h"
#include "ui/FatalError.h"
#include "ui/Window.h"

namespace ui {

Answer Host::message(std::string text, std::string title, Icon icon, Buttons buttons) {
    return showMessage(Message{std::move(text), std::move(title), icon, buttons});
}

bool Host::ask(std::string text, std::string title) {
    return message(std::move(text), std::move(title), Icon::Question, Buttons::YesNo) == Answer::Yes;
}

Closed Host::showModal(Window& window) {
    // A file error in the window goes to the common report; going on returns to the opener.
    if (!ReportingFileErrors(*this, [&] { runOpened(window); })) return Closed::Cancelled;
    return window.closedAs();
}

void Host::runOpened(Window& window) {
    window.load(*this);
    if (!window.isOpen()) return;  // closed itself while loading
    prepare(window);
    placeWindow(window);
    m_stack.push_back(&window);
    try {
        window.activate();
        runModal(window);
    } catch (...) {
        // The window leaves the stack before the exception reaches ReportingFileErrors, so during
        // the report the opener is last in the stack again.
        m_stack.pop_back();
        window.close();
        throw;
    }
    m_stack.pop_back();
    window.close();
    if (!m_stack.empty()) m_stack.back()->activate();
}

void Host::open(Window& window) {
    window.load(*this);
    if (!window.isOpen()) return;
    prepare(window);
    placeWindow(window);
    // Nothing here pops this window, so it stays below the modal ones opened later and is
    // activated when the lowest of them closes normally.
    m_stack.push_back(&window);
    show(window);
    window.activate();
}

DisplayFont Host::displayFont() const {
    DisplayFont font;
    if (m_settings.fonttype && !common::SameText(*m_settings.fonttype, "system")) font.family = *m_settings.fonttype;
    if (m_settings.fontsize) font.pointSize = *m_settings.fontsize;
    return font;
}

void Host::placeWindow(Window& window) const {
    if (!m_settings.centerscreen) return;
    if (*m_settings.centerscreen) {
        if (window.state() != WindowState::Normal) return;
        ScreenSize screen = screenSize();
        window.setPosition((screen.width - window.width()) / 2, (screen.height - window.height()) / 2);
    } else {
        auto pixels = [](const std::optional<long long>* twips) {
            return twips ? static_cast<int>(twips->value_or(0) / kTwipsPerPixel) : 0;
        };
        window.setPosition(pixels(m_settings.ileft), pixels(m_settings.itop));
    }
}

void Host::rememberWindowPlace(const Window& window) {
    if (m_settings.ileft) *m_settings.ileft = window.left() * kTwipsPerPixel;
    if (m_settings.itop) *m_settings.itop = window.top() * kTwipsPerPixel;
}

}  // namespace ui
