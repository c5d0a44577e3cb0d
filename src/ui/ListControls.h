#pragma once
// Controls that hold lists: list box, combo box and grid. Indexes are 0-based
// and -1 means "nothing selected".
#include <string>
#include <vector>

#include "ui/Control.h"
#include "ui/ItemSelection.h"

namespace ui {

class ListBox : public Control {
public:
    ListBox(Window& owner, std::string name, bool multiSelect = false);

    const std::vector<std::string>& items() const { return m_list.items(); }
    int count() const { return m_list.count(); }
    const std::string& item(int index) const { return m_list.items().at(index); }
    void addItem(std::string item);
    void removeItem(int index);
    void setItems(std::vector<std::string> items);
    void clear();

    bool multiSelect() const { return m_list.multi(); }
    // The current item; raises onClick when it changes.
    int listIndex() const { return m_list.index(); }
    void setListIndex(int index);
    bool selected(int index) const { return m_list.selected(index); }
    void setSelected(int index, bool on);
    int selectedCount() const { return m_list.selectedCount(); }
    // The list's scroll position: the first visible item.
    int topIndex() const { return m_top; }
    void setTopIndex(int index);

private:
    ItemSelection m_list;
    int m_top = 0;
};

class ComboBox : public Control {
public:
    ComboBox(Window& owner, std::string name, bool editable = false);

    const std::vector<std::string>& items() const { return m_items; }
    int count() const { return static_cast<int>(m_items.size()); }
    void addItem(std::string item);
    void setItems(std::vector<std::string> items);
    void clear();
    bool editable() const { return m_editable; }

    // Selecting an item sets the text and raises onClick.
    int listIndex() const { return m_index; }
    void setListIndex(int index);
    // Typing raises onChange; the index follows the text when it names an item.
    const std::string& text() const { return m_text; }
    void setText(std::string text);

private:
    std::vector<std::string> m_items;
    bool m_editable;
    int m_index = -1;
    std::string m_text;
};

// Rows and columns of text cells under a fixed header row.
class Grid : public Control {
public:
    Grid(Window& owner, std::string name);

    const std::vector<std::string>& header() const { return m_header; }
    void setHeader(std::vector<std::string> header);
    int columns() const { return static_cast<int>(m_header.size()); }
    // Width of each column in characters (0: fit the contents).
    const std::vector<int>& columnWidths() const { return m_widths; }
    void setColumnWidths(std::vector<int> widths);

    int rowCount() const { return static_cast<int>(m_rows.size()); }
    const std::vector<std::string>& row(int index) const { return m_rows.at(index); }
    const std::string& cell(int row, int column) const;
    void setCell(int row, int column, std::string text);
    void addRow(std::vector<std::string> cells);
    void setRows(std::vector<std::vector<std::string>> rows);
    void clearRows();

    // Raises onClick when it changes.
    int selectedRow() const { return m_selected; }
    void setSelectedRow(int row);
    // With cell selection single cells are chosen (a calendar), not whole rows.
    bool cellSelection() const { return m_cellSelection; }
    void setCellSelection(bool on);
    int selectedColumn() const { return m_selectedColumn; }
    void setSelectedCell(int row, int column);

private:
    std::vector<std::string> m_header;
    std::vector<int> m_widths;
    std::vector<std::vector<std::string>> m_rows;
    int m_selected = -1;
    int m_selectedColumn = -1;
    bool m_cellSelection = false;
};

}  // namespace ui
