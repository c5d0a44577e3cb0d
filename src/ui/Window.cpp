/*
 * Runs a window's life from load to close and tells the view, through an observer, when caption,
 * position or state change. load ties the window to its host and resets the result to cancelled.
 * requestClose and cancel reset it again, let the window's own handler act and lead to close,
 * which does nothing unless the window is open.
 */
#include "ui/Window.h"

#include "ui/Control.h"
#include "ui/Host.h"

namespace ui {

Window::Window(std::string name, std::string caption)
    : m_name(std::move(name)), m_caption(std::move(caption)), m_layout(Column({})) {}

void Window::setCaption(std::string caption) {
    m_caption = std::move(caption);
    changed();
}

Control* Window::find(const std::string& name) const {
    for (Control* c : m_controls) {
        if (c->name() == name) return c;
    }
    return nullptr;
}

MenuItem* Window::findMenu(const std::string& name) const {
    for (MenuItem* menu : m_menuBar) {
        if (MenuItem* found = menu->find(name)) return found;
    }
    return nullptr;
}

void Window::setPosition(int left, int top) {
    m_left = left;
    m_top = top;
    changed();
}

void Window::setSize(int width, int height) {
    m_width = width;
    m_height = height;
}

void Window::setState(WindowState state) {
    m_state = state;
    changed();
}

void Window::load(Host& host) {
    m_host = &host;
    m_open = true;
    m_closed = Closed::Cancelled;
    onLoad();
}

void Window::activate() {
    if (m_open) onActivate();
}

void Window::close() {
    if (!m_open) return;
    // Cleared before the handlers run, so a close() from inside onUnload returns at once.
    m_open = false;
    if (m_host) m_host->rememberWindowPlace(*this);
    try {
        onUnload();
    } catch (...) {
        // The window is closed all the same, so its view never outlives it.
        if (m_closeView) m_closeView();
        throw;
    }
    if (m_closeView) m_closeView();
}

void Window::requestClose() {
    if (!m_open) return;
    // Set before the query, so a markConfirmed() inside onQueryUnload stands.
    m_closed = Closed::Cancelled;
    if (onQueryUnload()) close();
}

void Window::cancel() {
    if (!m_open) return;
    m_closed = Closed::Cancelled;
    onCancel();
    close();
}

void Window::changed() const {
    if (m_view) m_view();
}

}  // namespace ui
