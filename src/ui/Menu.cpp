#include "ui/Menu.h"

namespace ui {

MenuItem::MenuItem(std::string name, std::string caption, char ctrlKey)
    : m_name(std::move(name)), m_caption(std::move(caption)), m_ctrlKey(ctrlKey) {}

void MenuItem::setCaption(std::string caption) {
    m_caption = std::move(caption);
    changed();
}

void MenuItem::setEnabled(bool on) {
    if (m_enabled == on) return;
    m_enabled = on;
    changed();
}

void MenuItem::setVisible(bool on) {
    if (m_visible == on) return;
    m_visible = on;
    changed();
}

void MenuItem::setChecked(bool on) {
    if (m_checked == on) return;
    m_checked = on;
    changed();
}

MenuItem* MenuItem::find(const std::string& name) {
    if (m_name == name) return this;
    for (MenuItem* item : m_items) {
        if (MenuItem* found = item->find(name)) return found;
    }
    return nullptr;
}

void MenuItem::click() {
    if (m_enabled && m_items.empty() && onClick) onClick();
}

void MenuItem::changed() const {
    if (m_view) m_view();
}

}  // namespace ui
