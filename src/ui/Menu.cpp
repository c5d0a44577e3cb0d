/*
 * Holds menu items as a tree linked both ways: setItems stores the children and points each one
 * back at its parent. Name lookup and the enabled test walk down the tree, while change notices
 * climb from the changed item to the root. The pointers are never deleted here, so the items must
 * outlive the tree.
 */
#include "ui/Menu.h"

#include <algorithm>

namespace ui {

MenuItem::MenuItem(std::string name, std::string caption, char ctrlKey)
    : m_name(std::move(name)), m_caption(std::move(caption)), m_ctrlKey(ctrlKey) {}

void MenuItem::setCaption(std::string caption) {
    m_caption = std::move(caption);
    changed();
}

// A submenu whose items are all hidden or disabled counts as disabled even while its own flag is
// on; nested submenus are tested the same way.
bool MenuItem::enabled() const {
    if (!m_enabled) return false;
    return m_items.empty() || std::any_of(m_items.begin(), m_items.end(),
                                          [](const MenuItem* item) { return item->visible() && item->enabled(); });
}

void MenuItem::setItems(std::vector<MenuItem*> items) {
    m_items = std::move(items);
    for (MenuItem* item : m_items) item->m_parent = this;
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

// Depth first: a match deep inside the first sub-item wins over a later direct sub-item.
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

// A change of an item can change whether the submenus above it are enabled.
void MenuItem::changed() const {
    if (m_view) m_view();
    if (m_parent) m_parent->changed();
}

}  // namespace ui
