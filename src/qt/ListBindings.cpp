// Bindings of the controls that hold lists: list and combo boxes, the grid,
// and the drive, directory and file lists.
#include <algorithm>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>

#include "common/Cp932.h"
#include "qt/Binding.h"
#include "qt/WindowView.h"

namespace qtfront {

namespace {

// What the member sees of a text: each character as written (common::ShownText).
QString Text(const std::string& s) { return QString::fromStdString(common::ShownText(s)); }

constexpr int kListPad = 28;   // frame and scroll bar
constexpr int kComboPad = 36;  // frame and arrow
// Added to columns whose width is given in characters: 10 characters at 8 pixels each make 10 * 8
// + 12 = 92 pixels.
constexpr int kCellPad = 12;

// Rebuilds the list only when the model's items differ from those shown,
// so that selection and scrolling survive unrelated changes.
void ShowItems(QListWidget& list, const std::vector<std::string>& items, std::vector<std::string>& shown,
               const QIcon& icon = {}) {
    // The comparison uses the model's own strings as last copied, not the texts drawn, so no
    // widget item has to be read back.
    if (items == shown) return;
    // Clearing also drops the selection and the current row, so callers put these back from the
    // model after this function and not before it.
    list.clear();
    // An item made with the list as its parent adds itself at the end and is owned by the list, so
    // the bare new does not leak.
    for (const std::string& item : items) new QListWidgetItem(icon, Text(item), &list);
    shown = items;
}

// As for the list box. Qt makes the first item added to an empty combo box the current one, so
// callers must set the current index afterwards, even when it is -1.
void ShowItems(QComboBox& combo, const std::vector<std::string>& items, std::vector<std::string>& shown,
               const QIcon& icon = {}) {
    if (items == shown) return;
    combo.clear();
    for (const std::string& item : items) combo.addItem(icon, Text(item));
    shown = items;
}

constexpr int kIcon = 16;

// withIcons: the rows carry folder or file marks, the size of the text.
Hinted<QListWidget>* NewList(const ui::Control& control, QWidget* parent, bool withIcons = false) {
    auto* list = new Hinted<QListWidget>(parent);
    // Rows with icons are at least 16 + 2 = 18 pixels high in the size hint; 0 sets no minimum for
    // rows of text only.
    list->hint = {control.widthChars(), control.heightLines(), kListPad, 8, withIcons ? kIcon + 2 : 0};
    list->setUniformItemSizes(true);
    list->setIconSize(QSize(kIcon, kIcon));
    return list;
}

// Makes the combo box for both ComboBoxBinding and DriveListBinding; the latter replaces the size
// policy set here with its own.
Hinted<QComboBox>* NewCombo(const ui::Control& control, QWidget* parent) {
    auto* combo = new Hinted<QComboBox>(parent);
    combo->hint = {control.widthChars(), 0, kComboPad, 0};
    combo->setInsertPolicy(QComboBox::NoInsert);  // the model owns the items
    // Measured from the items at once, not at the first show, so the window's size is right.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return combo;
}

QIcon StandardIcon(QStyle::StandardPixmap which) { return QApplication::style()->standardIcon(which); }

// A list whose items can be selected, one or several (ui::ListBox, ui::FileList):
// the selection kept in step both ways, the double click passed on.
template <class Model>
class SelectableListBinding : public Binding {
protected:
    // multiSelect() is read here to choose the mode and the signal, so it has to be settled in the
    // model before the binding is made. multiMode is used only when several items may be chosen.
    SelectableListBinding(WindowView& view, Model& model, QWidget* parent, bool withIcons,
                          QAbstractItemView::SelectionMode multiMode)
        : Binding(view, model), m_model(model), m_list(NewList(model, parent, withIcons)) {
        if (model.multiSelect()) {
            m_list->setSelectionMode(multiMode);
            // The signal does not say which rows changed, so selectionToModel() compares every row
            // with the model.
            QObject::connect(m_list, &QListWidget::itemSelectionChanged, m_list,
                             [this] { toModel([this] { selectionToModel(); }); });
        } else {
            // In a single-selection list the current row is the selection, so its number is all
            // the model needs; -1 means no row.
            QObject::connect(m_list, &QListWidget::currentRowChanged, m_list,
                             [this](int row) { toModel([this, row] { m_model.setListIndex(row); }); });
        }
        // No row is passed along: the presses that make up the double click have already sent the
        // selection to the model.
        QObject::connect(m_list, &QListWidget::itemDoubleClicked, m_list,
                         [this] { toModel([this] { m_model.doubleClick(); }); });
        setWidget(m_list);
    }

    // Copies the model's selection into the list. It asks the model about each widget row by
    // number, so ShowItems must have run first to bring the rows into line with the model's items.
    void showSelection() {
        if (m_model.multiSelect()) {
            for (int i = 0; i < m_list->count(); ++i) m_list->item(i)->setSelected(m_model.selected(i));
            // NoUpdate moves only the current row. The plain setCurrentRow would also change the
            // selection that the loop has just set.
            m_list->setCurrentRow(m_model.listIndex(), QItemSelectionModel::NoUpdate);
        } else {
            m_list->setCurrentRow(m_model.listIndex());
            // A negative index means nothing is chosen, so the highlight is taken off along with
            // the current row.
            if (m_model.listIndex() < 0) m_list->clearSelection();
        }
    }

    Model& m_model;
    Hinted<QListWidget>* m_list;
    // The model's strings as last put into the list; ShowItems compares against them and updates
    // them.
    std::vector<std::string> m_shown;

private:
    // The item under the cursor is touched last, so listIndex ends on it.
    void selectionToModel() {
        // Only rows that differ from the model are sent. If the model has row 1 selected and Shift
        // extends the range to row 4, rows 2 and 3 are set first and row 4, the current one, last.
        // With no current row (-1), the loop covers them all.
        const int current = m_list->currentRow();
        for (int i = 0; i < m_list->count(); ++i) {
            const bool on = m_list->item(i)->isSelected();
            if (i != current && on != m_model.selected(i)) m_model.setSelected(i, on);
        }
        if (current >= 0 && m_list->item(current)->isSelected() != m_model.selected(current))
            m_model.setSelected(current, m_list->item(current)->isSelected());
    }
};

// Adds scrolling to the shared selection: the first visible row goes to the model as its top
// index, and a new top index from the model scrolls the list. With multiple selection each click
// switches its own row on or off.
class ListBoxBinding : public SelectableListBinding<ui::ListBox> {
public:
    ListBoxBinding(WindowView& view, ui::ListBox& list, QWidget* parent)
        : SelectableListBinding(view, list, parent, false, QAbstractItemView::MultiSelection) {
        QObject::connect(m_list->verticalScrollBar(), &QScrollBar::valueChanged, m_list,
                         [this] { toModel([this] { m_model.setTopIndex(topRow()); }); });
    }

protected:
    void update() override {
        applyMessageFont();
        ShowItems(*m_list, m_model.items(), m_shown);
        showSelection();
        // Only a new top index from the model scrolls; otherwise Qt keeps the current item in sight.
        if (m_model.topIndex() != m_appliedTop && m_model.topIndex() < m_list->count()) {
            m_list->scrollToItem(m_list->item(m_model.topIndex()), QAbstractItemView::PositionAtTop);
        }
        m_appliedTop = m_model.topIndex();
    }

private:
    int topRow() const {
        // An empty list has no item at the corner, which gives row -1; the model is told 0
        // instead.
        const int row = m_list->row(m_list->itemAt(0, 0));
        return row < 0 ? 0 : row;
    }

    // The top index seen at the last update. Comparing with it tells a new index from one already
    // dealt with, so other refreshes leave the scroll position alone.
    int m_appliedTop = 0;
};

class ComboBoxBinding : public Binding {
public:
    ComboBoxBinding(WindowView& view, ui::ComboBox& combo, QWidget* parent) : Binding(view, combo), m_model(combo) {
        m_combo = NewCombo(combo, parent);
        // Must come before the lineEdit() call below: a combo box that is not editable has no line
        // edit and returns null.
        m_combo->setEditable(combo.editable());
        // activated fires only for a choice by the member, so the setCurrentIndex in update() does
        // not come back as input.
        QObject::connect(m_combo, &QComboBox::activated, m_combo,
                         [this](int index) { toModel([this, index] { m_model.setListIndex(index); }); });
        if (combo.editable()) {
            QObject::connect(m_combo->lineEdit(), &QLineEdit::textEdited, m_combo, [this](const QString& text) {
                toModel(
                    [this, text] { m_model.setText(common::KeepWrittenCodes(m_model.text(), text.toStdString())); });
            });
        }
        setWidget(m_combo);
    }

protected:
    void update() override {
        ShowItems(*m_combo, m_model.items(), m_shown);
        m_combo->setCurrentIndex(m_model.listIndex());
        // Setting the index can write that item's text into the edit field, so the model's text
        // goes in afterwards. Equal text is not set again, which keeps the cursor in place while
        // the member types.
        if (m_model.editable() && m_combo->currentText() != Text(m_model.text()))
            m_combo->setEditText(Text(m_model.text()));
    }

private:
    ui::ComboBox& m_model;
    Hinted<QComboBox>* m_combo;
    std::vector<std::string> m_shown;
};

// Whole rows are selected; the header row is the table's horizontal header.
class GridBinding : public Binding {
public:
    GridBinding(WindowView& view, ui::Grid& grid, QWidget* parent) : Binding(view, grid), m_model(grid) {
        m_table = new Hinted<QTableWidget>(parent);
        m_table->setSelectionBehavior(grid.cellSelection() ? QAbstractItemView::SelectItems
                                                           : QAbstractItemView::SelectRows);
        m_table->setSelectionMode(QAbstractItemView::SingleSelection);
        m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_table->setAlternatingRowColors(true);
        m_table->setWordWrap(false);
        m_table->setTabKeyNavigation(false);
        m_table->verticalHeader()->hide();
        m_table->horizontalHeader()->setHighlightSections(false);
        m_table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_table->horizontalHeader()->setStretchLastSection(true);
        // The signal also carries the previous row and column; the handler takes just the first
        // two arguments, the new cell.
        QObject::connect(m_table, &QTableWidget::currentCellChanged, m_table, [this](int row, int column) {
            toModel([this, row, column] { m_model.setSelectedCell(row, column); });
        });
        // The cell is set again before doubleClick(), so the model's handler finds the clicked
        // cell selected. Both calls share one toModel, so the refresh comes after the pair and not
        // between them.
        QObject::connect(m_table, &QTableWidget::cellDoubleClicked, m_table, [this](int row, int column) {
            toModel([this, row, column] {
                m_model.setSelectedCell(row, column);
                m_model.doubleClick();
            });
        });
        setWidget(m_table);
    }

protected:
    // Works from the outside in: header and column count, then cells, then widths, then the
    // selection. Each step forces the next through `reshaped`, since new columns need new cells
    // and new cells can change the fitted widths.
    void update() override {
        bool reshaped = false;
        if (m_model.header() != m_header) {
            m_header = m_model.header();
            m_table->setColumnCount(m_model.columns());
            QStringList labels;
            for (const std::string& h : m_header) labels << Text(h);
            m_table->setHorizontalHeaderLabels(labels);
            reshaped = true;
        }
        // The order of the test matters: after a header change some cells may have no item yet,
        // and rowsDiffer() reads every item without a null check. With `reshaped` true it is not
        // called.
        if (reshaped || rowsDiffer()) {
            showRows();
            reshaped = true;
        }
        if (reshaped || m_model.columnWidths() != m_widths) {
            m_widths = m_model.columnWidths();
            sizeColumns();
        }
        // A single cell is marked only when the grid selects cells and the model names a column;
        // otherwise the whole row is selected, or nothing when the row is negative.
        if (m_model.cellSelection() && m_model.selectedColumn() >= 0) {
            m_table->setCurrentCell(m_model.selectedRow(), m_model.selectedColumn());
        } else if (m_model.selectedRow() >= 0) {
            m_table->selectRow(m_model.selectedRow());
        } else {
            m_table->clearSelection();
            // Without a current cell, a click on the cell that was current before counts as a
            // change again and reaches the model.
            m_table->setCurrentCell(-1, -1);
        }
    }

private:
    // Compares the texts drawn, not the model's strings. It relies on showRows() having filled
    // every cell and on m_rows being the table's row count.
    bool rowsDiffer() const {
        if (m_model.rowCount() != m_rows) return true;
        for (int r = 0; r < m_rows; ++r) {
            for (int c = 0; c < m_table->columnCount(); ++c) {
                if (m_table->item(r, c)->text() != Text(m_model.cell(r, c))) return true;
            }
        }
        return false;
    }

    // Fills every cell with a new item, so rowsDiffer() can read them all. The table owns the
    // items and deletes the one that setItem replaces.
    void showRows() {
        m_rows = m_model.rowCount();
        m_table->setRowCount(m_rows);
        for (int r = 0; r < m_rows; ++r) {
            for (int c = 0; c < m_table->columnCount(); ++c)
                m_table->setItem(r, c, new QTableWidgetItem(Text(m_model.cell(r, c))));
        }
    }

    // Widths in characters; 0 fits the contents. The size hint covers all columns.
    void sizeColumns() {
        const QFontMetrics metrics = m_table->fontMetrics();
        const int charWidth = metrics.horizontalAdvance(QLatin1Char('0'));
        // Each row gets 6 pixels beyond the line spacing. The height padding in the hint below
        // adds the same 6 per line: 60 pixels for 10 lines, besides the header and the frame.
        const int rowHeight = metrics.lineSpacing() + 6;
        m_table->verticalHeader()->setDefaultSectionSize(rowHeight);
        int chars = 0;
        for (int c = 0; c < m_table->columnCount(); ++c) {
            // Columns beyond the end of the width list count as 0 and are fitted to their
            // contents.
            const int width = c < static_cast<int>(m_widths.size()) ? m_widths[c] : 0;
            if (width > 0) {
                m_table->setColumnWidth(c, width * charWidth + kCellPad);
            } else {
                m_table->resizeColumnToContents(c);
            }
            // Pixels back to characters, rounded up so that no column is cut: 92 pixels at 8 a
            // character give (92 + 7) / 8 = 12.
            chars += (m_table->columnWidth(c) + charWidth - 1) / charWidth;
        }
        const int frame = 2 * m_table->frameWidth();
        const int lines = m_model.heightLines();
        // A width declared for the grid wins; without one the sum of the columns is used.
        m_table->hint = {m_model.widthChars() > 0 ? m_model.widthChars() : chars, lines, kListPad,
                         m_table->horizontalHeader()->sizeHint().height() + lines * 6 + frame};
        // The hint is a plain field, so Qt does not notice its change; this makes the layout ask
        // for the size again.
        m_table->updateGeometry();
    }

    ui::Grid& m_model;
    Hinted<QTableWidget>* m_table;
    std::vector<std::string> m_header;
    std::vector<int> m_widths;
    int m_rows = 0;
};

class DriveListBinding : public Binding {
public:
    DriveListBinding(WindowView& view, ui::DriveList& drives, QWidget* parent)
        : Binding(view, drives), m_model(drives) {
        m_combo = NewCombo(drives, parent);
        // A long mount point is cut short in the box and shown whole in the list that drops down.
        m_combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // The box has room for at least 12 characters: a declared width of 0 gives 12, one of 20
        // gives 20.
        m_combo->setMinimumContentsLength(std::max(drives.widthChars(), 12));
        QObject::connect(m_combo, &QComboBox::activated, m_combo, [this](int index) {
            // The items were added in the order of drives(), so the index fits both. The model
            // gets its own string back rather than the text drawn.
            toModel([this, index] { m_model.setDrive(m_model.drives().at(index)); });
        });
        setWidget(m_combo);
    }

protected:
    void update() override {
        ShowItems(*m_combo, m_model.drives(), m_shown, StandardIcon(QStyle::SP_DriveHDIcon));
        // The items hold texts passed through Text(), so the drive is converted the same way
        // before the search. A drive that is not in the list gives -1, and the box shows no
        // choice.
        m_combo->setCurrentIndex(m_combo->findText(Text(m_model.drive())));
    }

private:
    ui::DriveList& m_model;
    Hinted<QComboBox>* m_combo;
    std::vector<std::string> m_shown;
};

// The folders below the path, ".." first; a double click goes into one.
class DirListBinding : public Binding {
public:
    DirListBinding(WindowView& view, ui::DirList& dirs, QWidget* parent) : Binding(view, dirs), m_model(dirs) {
        m_list = NewList(dirs, parent, true);
        QObject::connect(m_list, &QListWidget::itemDoubleClicked, m_list, [this](QListWidgetItem* item) {
            // Copied out before the model is called: opening a folder can change the list, and the
            // refresh would then delete the item.
            const std::string folder = item->text().toStdString();
            toModel([this, folder] { m_model.open(folder); });
        });
        setWidget(m_list);
    }

protected:
    void update() override {
        // ".." exists only in the view, so row 0 has no counterpart in folders() and row 1 is its
        // first entry. A double click on it is passed to open() like any other name.
        std::vector<std::string> entries{".."};
        entries.insert(entries.end(), m_model.folders().begin(), m_model.folders().end());
        ShowItems(*m_list, entries, m_shown, StandardIcon(QStyle::SP_DirIcon));
    }

private:
    ui::DirList& m_model;
    Hinted<QListWidget>* m_list;
    std::vector<std::string> m_shown;
};

// With multiple selection the files are chosen as in a file dialog: a click
// takes one, Ctrl adds or removes one, Shift a range.
class FileListBinding : public SelectableListBinding<ui::FileList> {
public:
    FileListBinding(WindowView& view, ui::FileList& files, QWidget* parent)
        : SelectableListBinding(view, files, parent, true, QAbstractItemView::ExtendedSelection) {}

protected:
    void update() override {
        // The files must be in the list before the selection is shown, as showSelection() goes by
        // row number.
        ShowItems(*m_list, m_model.files(), m_shown, StandardIcon(QStyle::SP_FileIcon));
        showSelection();
    }
};

}  // namespace

// These functions give the rest of the program its only way to the classes above, which are local
// to this source; callers see just the Binding interface.
std::unique_ptr<Binding> BindListBox(WindowView& v, ui::ListBox& c, QWidget* p) {
    return std::make_unique<ListBoxBinding>(v, c, p);
}
std::unique_ptr<Binding> BindComboBox(WindowView& v, ui::ComboBox& c, QWidget* p) {
    return std::make_unique<ComboBoxBinding>(v, c, p);
}
std::unique_ptr<Binding> BindGrid(WindowView& v, ui::Grid& c, QWidget* p) {
    return std::make_unique<GridBinding>(v, c, p);
}
std::unique_ptr<Binding> BindDriveList(WindowView& v, ui::DriveList& c, QWidget* p) {
    return std::make_unique<DriveListBinding>(v, c, p);
}
std::unique_ptr<Binding> BindDirList(WindowView& v, ui::DirList& c, QWidget* p) {
    return std::make_unique<DirListBinding>(v, c, p);
}
std::unique_ptr<Binding> BindFileList(WindowView& v, ui::FileList& c, QWidget* p) {
    return std::make_unique<FileListBinding>(v, c, p);
}

}  // namespace qtfront
