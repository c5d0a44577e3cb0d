/*
 * Shows one month as a grid of weeks and returns the day picked in it. m_day holds both the month
 * on display and the selected day: the month buttons and cell clicks change it, and confirming
 * copies it to m_chosen. ChooseDate wraps the window and gives nothing unless it was confirmed.
 */
#include "patrol/CalendarWindow.h"

#include <string>
#include <vector>

namespace patrol {

namespace {

// The cell of a day: its week row and weekday column in the month's grid.
struct Cell {
    int row, column;
};

Cell CellOf(const common::Date& day) {
    const int firstWeekday = common::Weekday({day.year, day.month, 1});
    // Counts cells from the Sunday of the first week, Sunday being weekday 0. In a month starting
    // on Wednesday (3), day 1 has index 3, row 0 column 3, and day 31 has index 33, row 4 column
    // 5.
    const int index = firstWeekday + day.day - 1;
    return {index / 7, index % 7};
}

}  // namespace

CalendarWindow::CalendarWindow(context::App& app, common::Date preset)
    : AppWindow(app, "scheduleshow", "巡回カレンダーの参照"), m_day(preset) {
    grdcal.setCellSelection(true);
    grdcal.setHeader({"日曜", "月曜", "火曜", "水曜", "木曜", "金曜", "土曜"});
    grdcal.setColumnWidths({4, 4, 4, 4, 4, 4, 4});
    grdcal.setSizeHint(0, 6);
    grdcal.onClick = [this] { chooseCell(); };
    grdcal.onDoubleClick = [this] { confirm(); };
    swpastmonth.onClick = [this] { showMonth(common::AddMonths(m_day, -1)); };
    swfuturemonth.onClick = [this] { showMonth(common::AddMonths(m_day, 1)); };
    swscheduleend.onClick = [this] { confirm(); };
    setLayout(ui::Column({ui::Row({swpastmonth, ui::Stretch(), lblcal, ui::Stretch(), swfuturemonth}), grdcal,
                          ui::ButtonRow({swscheduleend, swschedulehelp})}));
    // An invalid preset would give no usable grid, so today stands in for it.
    showMonth(common::IsValidDate(preset) ? preset : app.clock.today());
}

void CalendarWindow::showMonth(common::Date day) {
    m_day = day;
    lblcal.setCaption(std::to_string(day.year) + "年" + std::to_string(day.month) + "月");
    const int days = common::DaysInMonth(day.year, day.month);
    // The last day's row sets the number of weeks: 28 days from a Sunday need 4 rows, 31 days from
    // a Saturday need 6. Cells outside the month stay empty, which chooseCell relies on.
    std::vector<std::vector<std::string>> rows(CellOf({day.year, day.month, days}).row + 1,
                                               std::vector<std::string>(7));
    for (int d = 1; d <= days; ++d) {
        const Cell cell = CellOf({day.year, day.month, d});
        rows[cell.row][cell.column] = std::to_string(d);
    }
    grdcal.setRows(std::move(rows));
    const Cell cell = CellOf(day);
    grdcal.setSelectedCell(cell.row, cell.column);
}

void CalendarWindow::chooseCell() {
    const std::string& text = grdcal.cell(grdcal.selectedRow(), grdcal.selectedColumn());
    if (!text.empty()) {
        // Filled cells hold only day numbers, so the conversion cannot fail; year and month are
        // already those shown.
        m_day.day = std::stoi(text);
        return;
    }
    // A cell outside the month keeps the day chosen before.
    const Cell cell = CellOf(m_day);
    grdcal.setSelectedCell(cell.row, cell.column);
}

void CalendarWindow::confirm() {
    m_chosen = m_day;
    // Without this mark ChooseDate would treat the closed window as cancelled and ignore the date.
    markConfirmed();
    close();
}

std::optional<common::Date> ChooseDate(context::App& app, common::Date preset) {
    CalendarWindow window(app, preset);
    if (app.host.showModal(window) != ui::Closed::Confirmed) return std::nullopt;
    return window.chosen();
}

}  // namespace patrol
