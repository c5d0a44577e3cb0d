// Native controls of the kinds that hold lists: list and combo boxes, the grid
// (a list view in report mode), and the drive, directory and file lists.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>

#include "common/Cp932.h"
#include "win32/Win32Control.h"
#include "win32/Win32Text.h"
#include "win32/Win32View.h"

namespace win32front {

namespace {

constexpr int kListPad = 8;    // the sunken edge and the margins
constexpr int kCellPad = 12;   // beside a cell's text
constexpr int kDropLines = 12;  // lines of a combo box's list when it drops down
constexpr int kListChars = 80;  // a list box grows for its items up to this width

// Added to the measured widths whether or not the list scrolls now, so that a scroll bar appearing
// later covers no text.
int ScrollBar() { return GetSystemMetrics(SM_CXVSCROLL); }

int WidestItem(HFONT font, const std::vector<std::string>& items) {
    // Measured on the screen's device context with the control's font selected; the old font has
    // to be put back before the context is released. An empty list gives 0.
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    int widest = 0;
    for (const std::string& item : items) {
        const std::wstring text = Shown(item);
        SIZE size{};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
        widest = std::max(widest, static_cast<int>(size.cx));
    }
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return widest;
}

// The items of a list box, replaced only when the model's differ from those
// shown, so that selection and scrolling survive unrelated changes.
void ShowListItems(HWND list, const std::vector<std::string>& items, std::vector<std::string>& shown) {
    // Compares the model's strings, not the converted text. A refill loses the selection, so
    // callers that show one set it again afterwards.
    if (items == shown) return;
    // With redraw on, each added item could repaint the list. Once it is on again the list has to
    // be invalidated, since the changes made meanwhile were not drawn.
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    SendMessageW(list, LB_RESETCONTENT, 0, 0);
    for (const std::string& item : items)
        SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Shown(item).c_str()));
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
    shown = items;
}

void ShowComboItems(HWND combo, const std::vector<std::string>& items, std::vector<std::string>& shown) {
    // A reset empties the edit field of an editable combo box as well, so index and text must be
    // set after this call.
    if (items == shown) return;
    SendMessageW(combo, CB_RESETCONTENT, 0, 0);
    for (const std::string& item : items)
        SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Shown(item).c_str()));
    shown = items;
}

// A list box of the given width in characters, wider for its widest item up to
// kListChars, and of the given height in lines.
Size ListSize(const NativeControl& native, HFONT font, const FontMeasures& m, const std::vector<std::string>& items,
              int defaultLines) {
    const ui::Control& c = native.control();
    const int chars = c.widthChars() > 0 ? c.widthChars() : 20;
    // The cap holds for the items alone; a width asked for in characters may exceed it. With
    // characters 7 wide, 20 characters take 140 and a widest item of 200 takes 212, so the list is
    // 212 plus the scroll bar and the padding.
    const int widest = std::min(WidestItem(font, items) + kCellPad, kListChars * m.charWidth);
    const int lines = c.heightLines() > 0 ? c.heightLines() : defaultLines;
    return {std::max(chars * m.charWidth, widest) + ScrollBar() + kListPad, lines * m.lineHeight + kListPad};
}

// Not sorted; with a vertical scroll bar; the notifications on.
DWORD ListStyle() { return WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT; }

// A list whose items can be selected, one or several (ui::ListBox, ui::FileList):
// the selection kept in step both ways, the double click passed on.
template <class Model>
class SelectableList : public NativeControl {
protected:
    // The derived class picks the style for multiple selection. A list box cannot change it once
    // created, so the model's multiSelect() must be settled before the view is built.
    SelectableList(NativeWindow& window, Model& model, DWORD multiStyle) : NativeControl(window, model), m_model(model) {
        create(L"LISTBOX", ListStyle() | (model.multiSelect() ? multiStyle : 0), WS_EX_CLIENTEDGE);
    }

public:
    bool growsWide() const override { return true; }
    bool growsTall() const override { return true; }

    void command(int code) override {
        if (code == LBN_SELCHANGE) {
            toModel([this] { selectionToModel(); });
        } else if (code == LBN_DBLCLK) {
            toModel([this] { m_model.doubleClick(); });
        }
    }

protected:
    // The list must hold the model's items already, as they are addressed by index. Multiple
    // selection needs LB_SETSEL for each item, single selection LB_SETCURSEL, where -1 clears it.
    // Neither message sends LBN_SELCHANGE, so the model is not called back.
    void showSelection() {
        HWND list = hwnd();
        if (m_model.multiSelect()) {
            for (int i = 0; i < static_cast<int>(m_shown.size()); ++i) SendMessageW(list, LB_SETSEL, m_model.selected(i), i);
            if (m_model.listIndex() >= 0) SendMessageW(list, LB_SETCARETINDEX, m_model.listIndex(), FALSE);
        } else {
            SendMessageW(list, LB_SETCURSEL, m_model.listIndex(), 0);
        }
    }

    Model& m_model;
    // The items as last put into the list box, as the model gave them; also the bound for the
    // indexes read from it.
    std::vector<std::string> m_shown;

private:
    // The item under the caret is touched last, so listIndex ends on it.
    void selectionToModel() {
        HWND list = hwnd();
        if (!m_model.multiSelect()) {
            // Without a selection LB_GETCURSEL gives LB_ERR, which is -1, and the model receives
            // that.
            m_model.setListIndex(static_cast<int>(SendMessageW(list, LB_GETCURSEL, 0, 0)));
            return;
        }
        const int current = static_cast<int>(SendMessageW(list, LB_GETCARETINDEX, 0, 0));
        const auto selectedInView = [list](int i) { return SendMessageW(list, LB_GETSEL, i, 0) > 0; };
        for (int i = 0; i < static_cast<int>(m_shown.size()); ++i) {
            // Items that already agree are skipped, so the model hears of changes alone. When 3 to
            // 5 become selected with the caret on 5, items 3 and 4 are set here and 5 after the
            // loop.
            if (i != current && selectedInView(i) != m_model.selected(i)) m_model.setSelected(i, selectedInView(i));
        }
        if (current >= 0 && current < static_cast<int>(m_shown.size()) && selectedInView(current) != m_model.selected(current))
            m_model.setSelected(current, selectedInView(current));
    }
};

class ListBoxControl : public SelectableList<ui::ListBox> {
public:
    ListBoxControl(NativeWindow& window, ui::ListBox& list) : SelectableList(window, list, LBS_MULTIPLESEL) {}

    Size measure() const override { return ListSize(*this, font(), measures(), m_model.items(), 8); }

    void scrolled() override {
        const int top = static_cast<int>(SendMessageW(hwnd(), LB_GETTOPINDEX, 0, 0));
        // Scrolling caused by an update is not reported back, nor is a position the model already
        // has.
        if (!updating() && top != m_model.topIndex()) toModel([this, top] { m_model.setTopIndex(top); });
    }

protected:
    // The order matters: a refill drops the selection, and setting the selection can scroll the
    // list, so a top index from the model is applied last.
    void update() override {
        applyFont();
        ShowListItems(hwnd(), m_model.items(), m_shown);
        showSelection();
        // Only a new top index from the model scrolls; otherwise the list keeps the current item in sight.
        if (m_model.topIndex() != m_appliedTop && m_model.topIndex() < m_model.count())
            SendMessageW(hwnd(), LB_SETTOPINDEX, m_model.topIndex(), 0);
        m_appliedTop = m_model.topIndex();
    }

private:
    int m_appliedTop = 0;
};

// With multiple selection the files are chosen as in a file dialog: a click
// takes one, Ctrl adds or removes one, Shift a range.
class FileListControl : public SelectableList<ui::FileList> {
public:
    FileListControl(NativeWindow& window, ui::FileList& files) : SelectableList(window, files, LBS_EXTENDEDSEL) {}

    Size measure() const override { return ListSize(*this, font(), measures(), m_model.files(), 8); }

protected:
    void update() override {
        ShowListItems(hwnd(), m_model.files(), m_shown);
        showSelection();
    }
};

// A closed combo box is as high as its font makes it.
int ClosedHeight(HWND combo) {
    // For a combo box with a drop-down list the window rectangle covers the closed box, even
    // though the height given when placing it included the list.
    RECT r;
    GetWindowRect(combo, &r);
    return static_cast<int>(r.bottom - r.top);
}

// The combo box's width for the widest item.
Size ComboSize(const NativeControl& native, HFONT font, const FontMeasures& m, const std::vector<std::string>& items,
               int leastChars) {
    // The items have no upper limit here, unlike in a list box. With characters 7 wide, 8
    // characters take 56, so a widest item of 90 decides the width.
    const int chars = std::max(native.control().widthChars(), leastChars);
    const int width = std::max(chars * m.charWidth, WidestItem(font, items)) + ScrollBar() + kCellPad;
    return {width, ClosedHeight(native.hwnd())};
}

// A combo box's height in CreateWindow and MoveWindow includes its dropped list.
void PlaceCombo(NativeControl& native, const Rect& r, int lineHeight) {
    // The closed height alone would leave no room for the list to open. With a closed height of 24
    // and lines of 16 the window gets 24 + 12 * 16 = 216.
    MoveWindow(native.hwnd(), r.left, r.top, r.width, r.height + kDropLines * lineHeight, TRUE);
}

class ComboBoxControl : public NativeControl {
public:
    ComboBoxControl(NativeWindow& window, ui::ComboBox& combo) : NativeControl(window, combo), m_model(combo) {
        create(L"COMBOBOX", WS_TABSTOP | WS_VSCROLL | (combo.editable() ? CBS_DROPDOWN | CBS_AUTOHSCROLL : CBS_DROPDOWNLIST));
        COMBOBOXINFO info{};
        info.cbSize = sizeof info;
        // The edit field is a child window of the combo box and gets its own messages, so it is
        // handed to watch() separately; a plain drop-down list has none. GetComboBoxInfo fails
        // unless cbSize is set.
        if (combo.editable() && GetComboBoxInfo(hwnd(), &info)) watch(info.hwndItem);
    }

    Size measure() const override { return ComboSize(*this, font(), measures(), m_model.items(), 8); }
    bool growsWide() const override { return true; }
    void placed() override { PlaceCombo(*this, placedAt(), measures().lineHeight); }

    void command(int code) override {
        if (code == CBN_SELCHANGE) {
            // At CBN_SELCHANGE the edit field still holds the old text, so the index is read and
            // not the text.
            const int index = static_cast<int>(SendMessageW(hwnd(), CB_GETCURSEL, 0, 0));
            toModel([this, index] { m_model.setListIndex(index); });
        } else if (code == CBN_EDITCHANGE) {
            const int length = GetWindowTextLengthW(hwnd());
            // One character more for the terminator that GetWindowTextW writes, cut off again
            // below: typing abc gives a length of 3 and a buffer of 4.
            std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
            GetWindowTextW(hwnd(), text.data(), length + 1);
            text.resize(static_cast<std::size_t>(length));
            const std::string typed = Narrow(text);
            toModel([this, typed] { m_model.setText(common::KeepWrittenCodes(m_model.text(), typed)); });
        }
    }

protected:
    void update() override {
        ShowComboItems(hwnd(), m_model.items(), m_shown);
        // CB_SETCURSEL rewrites the edit field, so it is sent only on a difference. The text
        // follows last, so in an editable box the model's text wins over the item's.
        if (SendMessageW(hwnd(), CB_GETCURSEL, 0, 0) != m_model.listIndex())
            SendMessageW(hwnd(), CB_SETCURSEL, m_model.listIndex(), 0);
        if (m_model.editable()) setText(Shown(m_model.text()));
    }

private:
    ui::ComboBox& m_model;
    std::vector<std::string> m_shown;
};

class DriveListControl : public NativeControl {
public:
    DriveListControl(NativeWindow& window, ui::DriveList& drives) : NativeControl(window, drives), m_model(drives) {
        create(L"COMBOBOX", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST);
    }

    // A long mount point is cut short in the box and shown whole in the list that drops down.
    Size measure() const override {
        const FontMeasures m = measures();
        return {std::max(m_model.widthChars(), 12) * m.charWidth + ScrollBar() + kCellPad, ClosedHeight(hwnd())};
    }
    bool growsWide() const override { return true; }
    void placed() override { PlaceCombo(*this, placedAt(), measures().lineHeight); }

    void command(int code) override {
        if (code != CBN_SELCHANGE) return;
        const int index = static_cast<int>(SendMessageW(hwnd(), CB_GETCURSEL, 0, 0));
        // CB_GETCURSEL gives -1 when nothing is chosen.
        if (index < 0 || index >= static_cast<int>(m_model.drives().size())) return;
        toModel([this, index] { m_model.setDrive(m_model.drives().at(index)); });
    }

protected:
    void update() override {
        ShowComboItems(hwnd(), m_model.drives(), m_shown);
        const auto found = std::find(m_shown.begin(), m_shown.end(), m_model.drive());
        // A drive missing from the list gives -1, which leaves the box without a choice. The names
        // have to match exactly.
        SendMessageW(hwnd(), CB_SETCURSEL, found == m_shown.end() ? -1 : found - m_shown.begin(), 0);
    }

private:
    ui::DriveList& m_model;
    std::vector<std::string> m_shown;
};

// The folders below the path, ".." first; a double click goes into one.
class DirListControl : public NativeControl {
public:
    DirListControl(NativeWindow& window, ui::DirList& dirs) : NativeControl(window, dirs), m_model(dirs) {
        create(L"LISTBOX", ListStyle(), WS_EX_CLIENTEDGE);
    }

    // Measured from the entries last shown, so the parent entry counts too; before the first
    // update there are none and the width in characters decides.
    Size measure() const override { return ListSize(*this, font(), measures(), m_shown, 8); }
    bool growsWide() const override { return true; }
    bool growsTall() const override { return true; }

    void command(int code) override {
        if (code != LBN_DBLCLK) return;
        const int index = static_cast<int>(SendMessageW(hwnd(), LB_GETCURSEL, 0, 0));
        if (index < 0 || index >= static_cast<int>(m_shown.size())) return;
        // Copied, since the call may lead to an update that replaces m_shown.
        const std::string folder = m_shown[static_cast<std::size_t>(index)];
        toModel([this, folder] { m_model.open(folder); });
    }

protected:
    void update() override {
        std::vector<std::string> entries{".."};
        entries.insert(entries.end(), m_model.folders().begin(), m_model.folders().end());
        ShowListItems(hwnd(), entries, m_shown);
    }

private:
    ui::DirList& m_model;
    std::vector<std::string> m_shown;
};

// Whole rows are selected, or single cells for a calendar; the header row is
// the list view's header.
class GridControl : public NativeControl {
public:
    GridControl(NativeWindow& window, ui::Grid& grid) : NativeControl(window, grid), m_model(grid) {
        create(WC_LISTVIEWW, WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER,
               WS_EX_CLIENTEDGE);
        DWORD extended = LVS_EX_GRIDLINES;
        if (!grid.cellSelection()) extended |= LVS_EX_FULLROWSELECT;
        // Extended list view styles are no window styles for create(); they need this message. Its
        // first argument is the mask of the bits to change.
        SendMessageW(hwnd(), LVM_SETEXTENDEDLISTVIEWSTYLE, extended, extended);
    }

    Size measure() const override {
        const FontMeasures m = measures();
        int width = 0;
        for (int c = 0; c < m_model.columns(); ++c) width += columnWidth(c);
        if (m_model.widthChars() > 0) width = std::max(width, m_model.widthChars() * m.charWidth);
        const int lines = m_model.heightLines() > 0 ? m_model.heightLines() : 8;
        // The height is reckoned from the font, not asked of the list view: lines of 16 give a
        // header of 24 and rows of 19, so 8 rows need 24 + 152 + 8 = 184.
        return {width + ScrollBar() + kListPad, headerHeight() + lines * rowHeight() + kListPad};
    }
    bool growsWide() const override { return true; }
    bool growsTall() const override { return true; }

    LRESULT notify(NMHDR& header) override {
        switch (header.code) {
            case LVN_ITEMCHANGED: {
                const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
                // This notification also comes when a row loses its selection and when
                // showSelection() sets it. Only a newly selected row outside an update goes to the
                // model; with cell selection the clicks below report the choice.
                if (m_model.cellSelection() || !(change.uNewState & LVIS_SELECTED) || updating()) break;
                const int row = change.iItem;
                toModel([this, row] { m_model.setSelectedRow(row); });
                break;
            }
            case NM_CLICK:
            case NM_DBLCLK: {
                const auto& click = reinterpret_cast<const NMITEMACTIVATE&>(header);
                // A click beside the rows has the item -1.
                if (click.iItem < 0) break;
                const int row = click.iItem, column = click.iSubItem;
                const bool twice = header.code == NM_DBLCLK;
                // A double click sends NM_CLICK first and NM_DBLCLK afterwards. The cell is set
                // both times, so doubleClick() runs with the clicked cell already chosen.
                toModel([this, row, column, twice] {
                    m_model.setSelectedCell(row, column);
                    if (twice) m_model.doubleClick();
                });
                break;
            }
            case NM_CUSTOMDRAW:
                return drawCell(reinterpret_cast<NMLVCUSTOMDRAW&>(header));
            default:
                break;
        }
        return 0;
    }

protected:
    // New columns force the rows to be filled again, and either forces the widths to be computed
    // again, since a width of 0 depends on header and cells. The selection comes last, as a refill
    // drops it.
    void update() override {
        bool reshaped = false;
        if (m_model.header() != m_header) {
            // Removes the first column until the message fails, which means none is left.
            while (SendMessageW(hwnd(), LVM_DELETECOLUMN, 0, 0)) {
            }
            m_header = m_model.header();
            for (int c = 0; c < m_model.columns(); ++c) {
                std::wstring title = Shown(m_header[static_cast<std::size_t>(c)]);
                LVCOLUMNW column{};
                column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
                column.fmt = LVCFMT_LEFT;
                column.pszText = title.data();
                // A provisional width; the pass over the widths below replaces it, as reshaped is
                // set.
                column.cx = 60;
                SendMessageW(hwnd(), LVM_INSERTCOLUMNW, c, reinterpret_cast<LPARAM>(&column));
            }
            reshaped = true;
        }
        if (reshaped || rowsDiffer()) {
            showRows();
            reshaped = true;
        }
        if (reshaped || m_model.columnWidths() != m_widths) {
            m_widths = m_model.columnWidths();
            for (int c = 0; c < m_model.columns(); ++c) SendMessageW(hwnd(), LVM_SETCOLUMNWIDTH, c, columnWidth(c));
        }
        showSelection();
    }

private:
    int headerHeight() const { return measures().lineHeight + 8; }
    int rowHeight() const { return measures().lineHeight + 3; }

    // Widths in characters; 0 fits the header and the cells.
    int columnWidth(int c) const {
        // Columns beyond the end of the model's widths count as 0. A width of 10 with characters 7
        // wide gives 70 + 12 = 82; a 0 measures every cell of the column, so the cost grows with
        // the rows.
        const int width = c < static_cast<int>(m_model.columnWidths().size()) ? m_model.columnWidths()[c] : 0;
        if (width > 0) return width * measures().charWidth + kCellPad;
        int widest = TextSize(font(), Shown(m_model.header()[static_cast<std::size_t>(c)])).width;
        for (int r = 0; r < m_model.rowCount(); ++r) widest = std::max(widest, TextSize(font(), Shown(m_model.cell(r, c))).width);
        return widest + kCellPad;
    }

    bool rowsDiffer() const { return m_rows != rowsOf(m_model); }

    static std::vector<std::vector<std::string>> rowsOf(const ui::Grid& grid) {
        std::vector<std::vector<std::string>> rows;
        for (int r = 0; r < grid.rowCount(); ++r) rows.push_back(grid.row(r));
        return rows;
    }

    void showRows() {
        m_rows = rowsOf(m_model);
        SendMessageW(hwnd(), WM_SETREDRAW, FALSE, 0);
        SendMessageW(hwnd(), LVM_DELETEALLITEMS, 0, 0);
        for (int r = 0; r < m_model.rowCount(); ++r) {
            for (int c = 0; c < m_model.columns(); ++c) {
                std::wstring text = Shown(m_model.cell(r, c));
                LVITEMW item{};
                item.mask = LVIF_TEXT;
                item.iItem = r;
                item.iSubItem = c;
                item.pszText = text.data();
                // Column 0 creates the row and the later columns fill it, so the inner loop must
                // begin at 0. pszText points into text, which lives until the message returns.
                SendMessageW(hwnd(), c == 0 ? LVM_INSERTITEMW : LVM_SETITEMTEXTW, r, reinterpret_cast<LPARAM>(&item));
            }
        }
        SendMessageW(hwnd(), WM_SETREDRAW, TRUE, 0);
        InvalidateRect(hwnd(), nullptr, TRUE);
    }

    void showSelection() {
        LVITEMW item{};
        item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        const int row = m_model.cellSelection() ? -1 : m_model.selectedRow();
        item.state = 0;
        // The index -1 addresses all rows, so the old selection is cleared before the new one is
        // set.
        SendMessageW(hwnd(), LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&item));
        if (row >= 0) {
            item.state = LVIS_SELECTED | LVIS_FOCUSED;
            SendMessageW(hwnd(), LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
            SendMessageW(hwnd(), LVM_ENSUREVISIBLE, row, FALSE);
        }
        // The chosen cell is no state of the list view, so a change of it alone would not cause a
        // repaint.
        if (m_model.cellSelection()) InvalidateRect(hwnd(), nullptr, FALSE);
    }

    // The chosen cell of a calendar is drawn in the selection's colours.
    LRESULT drawCell(NMLVCUSTOMDRAW& draw) {
        if (!m_model.cellSelection()) return CDRF_DODEFAULT;
        // Each answer asks for the next finer stage: the whole grid, then the row, then the cell.
        // Leaving one out would end the notifications before a cell is reached.
        switch (draw.nmcd.dwDrawStage) {
            case CDDS_PREPAINT:
                return CDRF_NOTIFYITEMDRAW;
            case CDDS_ITEMPREPAINT:
                // Otherwise the list view would draw its own highlight in place of the cell
                // colours.
                draw.nmcd.uItemState &= ~(CDIS_SELECTED | CDIS_FOCUS);
                return CDRF_NOTIFYSUBITEMDRAW;
            case CDDS_ITEMPREPAINT | CDDS_SUBITEM: {
                const bool chosen = static_cast<int>(draw.nmcd.dwItemSpec) == m_model.selectedRow() &&
                                    draw.iSubItem == m_model.selectedColumn();
                // Set for the other cells too, so that the highlight does not carry on into the
                // next cell of the row.
                draw.clrText = GetSysColor(chosen ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
                draw.clrTextBk = GetSysColor(chosen ? COLOR_HIGHLIGHT : COLOR_WINDOW);
                return CDRF_NEWFONT;
            }
            default:
                return CDRF_DODEFAULT;
        }
    }

    ui::Grid& m_model;
    // Copies of what the list view last showed; update() compares the model with them to find what
    // has to be redone.
    std::vector<std::string> m_header;
    std::vector<int> m_widths;
    std::vector<std::vector<std::string>> m_rows;
};

}  // namespace

// The control classes are local to this file, so they are created through these functions and
// handed out as NativeControl; the caller owns the result.
std::unique_ptr<NativeControl> NativeListBox(NativeWindow& w, ui::ListBox& c) {
    return std::make_unique<ListBoxControl>(w, c);
}
std::unique_ptr<NativeControl> NativeComboBox(NativeWindow& w, ui::ComboBox& c) {
    return std::make_unique<ComboBoxControl>(w, c);
}
std::unique_ptr<NativeControl> NativeGrid(NativeWindow& w, ui::Grid& c) {
    return std::make_unique<GridControl>(w, c);
}
std::unique_ptr<NativeControl> NativeDriveList(NativeWindow& w, ui::DriveList& c) {
    return std::make_unique<DriveListControl>(w, c);
}
std::unique_ptr<NativeControl> NativeDirList(NativeWindow& w, ui::DirList& c) {
    return std::make_unique<DirListControl>(w, c);
}
std::unique_ptr<NativeControl> NativeFileList(NativeWindow& w, ui::FileList& c) {
    return std::make_unique<FileListControl>(w, c);
}

}  // namespace win32front
