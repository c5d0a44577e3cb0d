/*
 * Holds the contents and selection of list boxes, combo boxes and grids, and reports changes in
 * two ways. Every change of state calls changed for the view, while only the selection setters and
 * a combo box's setText also raise an event, after the state is complete. Replacing the contents
 * resets the selection without an event. An index out of range counts as no selection, and setting
 * the same index or cell again in a combo box or grid does nothing, which stops a handler from
 * looping.
 */
#include "ui/ListControls.h"

#include <algorithm>

namespace ui {

namespace {
bool InRange(int index, std::size_t size) { return index >= 0 && static_cast<std::size_t>(index) < size; }
}  // namespace

ListBox::ListBox(Window& owner, std::string name, bool multiSelect)
    : Control(owner, ControlKind::ListBox, std::move(name)), m_list(multiSelect) {}

void ListBox::addItem(std::string item) {
    m_list.add(std::move(item));
    changed();
}

void ListBox::removeItem(int index) {
    m_list.remove(index);
    changed();
}

void ListBox::setItems(std::vector<std::string> items) {
    m_list.setItems(std::move(items));
    m_top = 0;
    changed();
}

void ListBox::clear() { setItems({}); }

void ListBox::setListIndex(int index) {
    if (!m_list.setIndex(index)) return;
    changed();
    if (onClick) onClick();
}

void ListBox::setSelected(int index, bool on) {
    if (!m_list.setSelected(index, on)) return;
    changed();
    if (onClick) onClick();
}

void ListBox::setTopIndex(int index) {
    // The inner max keeps the upper bound at 0 for an empty list, as clamp needs bounds in order.
    // With five items, 9 becomes 4.
    m_top = std::clamp(index, 0, std::max(0, count() - 1));
    changed();
}

ComboBox::ComboBox(Window& owner, std::string name, bool editable)
    : Control(owner, ControlKind::ComboBox, std::move(name)), m_editable(editable) {}

void ComboBox::addItem(std::string item) {
    m_items.push_back(std::move(item));
    changed();
}

void ComboBox::setItems(std::vector<std::string> items) {
    m_items = std::move(items);
    // The text stays, even if it is not among the new items; clear drops it as well.
    m_index = -1;
    changed();
}

void ComboBox::clear() {
    setItems({});
    m_text.clear();
    changed();
}

void ComboBox::setListIndex(int index) {
    if (!InRange(index, m_items.size())) index = -1;
    if (index == m_index) return;
    m_index = index;
    // Going to -1 leaves the text as it was.
    if (index >= 0) m_text = m_items[index];
    changed();
    if (onClick) onClick();
}

void ComboBox::setText(std::string text) {
    if (text == m_text) return;
    m_text = std::move(text);
    // The match is exact and takes the first of equal items: in a, b, b the text "b" gives index
    // 1. Text that matches no item gives -1.
    auto found = std::find(m_items.begin(), m_items.end(), m_text);
    m_index = found == m_items.end() ? -1 : static_cast<int>(found - m_items.begin());
    changed();
    if (onChange) onChange();
}

Grid::Grid(Window& owner, std::string name) : Control(owner, ControlKind::Grid, std::move(name)) {}

void Grid::setHeader(std::vector<std::string> header) {
    m_header = std::move(header);
    changed();
}

void Grid::setColumnWidths(std::vector<int> widths) {
    m_widths = std::move(widths);
    changed();
}

const std::string& Grid::cell(int row, int column) const {
    // Static because the function returns a reference, which must stay valid after the call.
    static const std::string empty;
    if (!InRange(row, m_rows.size()) || !InRange(column, m_rows[row].size())) return empty;
    return m_rows[row][column];
}

void Grid::setCell(int row, int column, std::string text) {
    if (!InRange(row, m_rows.size()) || column < 0) return;
    auto& cells = m_rows[row];
    // Rows may differ in length: setting column 4 in a row of two cells makes it five long, with
    // columns 2 and 3 empty.
    if (static_cast<std::size_t>(column) >= cells.size()) cells.resize(column + 1);
    cells[column] = std::move(text);
    changed();
}

void Grid::addRow(std::vector<std::string> cells) {
    m_rows.push_back(std::move(cells));
    changed();
}

void Grid::setRows(std::vector<std::vector<std::string>> rows) {
    m_rows = std::move(rows);
    m_selected = m_selectedColumn = -1;
    changed();
}

void Grid::clearRows() { setRows({}); }

void Grid::setSelectedRow(int row) { setSelectedCell(row, m_selectedColumn); }

void Grid::setCellSelection(bool on) {
    m_cellSelection = on;
    changed();
}

void Grid::setSelectedCell(int row, int column) {
    if (!InRange(row, m_rows.size())) row = -1;
    // The row is settled first, since a column needs a valid one. The column is checked against
    // the header, not the row's cells, so a grid without a header selects whole rows only.
    if (row < 0 || !m_cellSelection || !InRange(column, m_header.size())) column = -1;
    if (row == m_selected && column == m_selectedColumn) return;
    m_selected = row;
    m_selectedColumn = column;
    changed();
    if (onClick) onClick();
}

}  // namespace ui
