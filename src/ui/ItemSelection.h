#pragma once
// The items of a list control with its current item and, for multiple
// selection, the selected ones. Without multiple selection the current item
// is the one selected. Indexes are 0-based, -1 for none.
#include <string>
#include <vector>

namespace ui {

class ItemSelection {
public:
    explicit ItemSelection(bool multi) : m_multi(multi) {}

    const std::vector<std::string>& items() const { return m_items; }
    int count() const { return static_cast<int>(m_items.size()); }
    bool multi() const { return m_multi; }
    int index() const { return m_index; }
    bool inRange(int index) const { return index >= 0 && index < count(); }

    // Clears the selection.
    void setItems(std::vector<std::string> items);
    void add(std::string item);
    void remove(int index);

    // Each returns true when something changed.
    bool setIndex(int index);
    bool setSelected(int index, bool on);

    bool selected(int index) const;
    int selectedCount() const;
    std::vector<std::string> selectedItems() const;

private:
    std::vector<std::string> m_items;
    std::vector<bool> m_selected;
    bool m_multi;
    int m_index = -1;
};

}  // namespace ui
