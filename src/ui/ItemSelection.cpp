/*
 * Keeps the items of a list, one flag per item and a current index. Items and flags grow and
 * shrink together, so one index fits both. With single selection the flags stay false and the
 * current index alone decides what is selected. The setters' results tell a control whether to
 * redraw and raise its event.
 */
#include "ui/ItemSelection.h"

#include <algorithm>

namespace ui {

void ItemSelection::setItems(std::vector<std::string> items) {
    m_items = std::move(items);
    m_selected.assign(m_items.size(), false);
    m_index = -1;
}

void ItemSelection::add(std::string item) {
    m_items.push_back(std::move(item));
    m_selected.push_back(false);
}

void ItemSelection::remove(int index) {
    if (!inRange(index)) return;
    m_items.erase(m_items.begin() + index);
    m_selected.erase(m_selected.begin() + index);
    // With three items and index 2, a removal leaves two items and index 1; removing the only item
    // gives -1.
    if (m_index >= count()) m_index = count() - 1;
}

bool ItemSelection::setIndex(int index) {
    if (!inRange(index)) index = -1;
    if (index == m_index) return false;
    m_index = index;
    return true;
}

bool ItemSelection::setSelected(int index, bool on) {
    if (!inRange(index)) return false;
    if (!m_multi) return setIndex(on ? index : -1);
    m_selected[index] = on;
    m_index = index;
    return true;
}

bool ItemSelection::selected(int index) const {
    if (!m_multi) return index >= 0 && index == m_index;
    return inRange(index) && m_selected[index];
}

int ItemSelection::selectedCount() const {
    if (!m_multi) return m_index >= 0 ? 1 : 0;
    return static_cast<int>(std::count(m_selected.begin(), m_selected.end(), true));
}

std::vector<std::string> ItemSelection::selectedItems() const {
    std::vector<std::string> chosen;
    for (int i = 0; i < count(); ++i) {
        if (selected(i)) chosen.push_back(m_items[i]);
    }
    return chosen;
}

}  // namespace ui
