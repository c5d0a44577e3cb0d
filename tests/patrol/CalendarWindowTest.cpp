/*
 * Tests the calendar in which a date is picked, from the preset date to the one ChooseDate
 * returns. Each test hands its steps to choose(), which runs them while the window is open. The
 * expected cells follow from the weekday of the 1st, and closing or cancelling gives nullopt.
 */
#include "patrol/CalendarWindow.h"

#include <gtest/gtest.h>

#include "store/StoreSandbox.h"

namespace patrol {
namespace {

using Row = std::vector<std::string>;

class CalendarWindowTest : public testsupport::StoreSandbox {
protected:
    std::optional<common::Date> choose(common::Date preset, const std::function<void(CalendarWindow&)>& steps) {
        // Capturing steps by reference is enough, as ChooseDate runs the window before choose()
        // returns.
        host.onWindow("scheduleshow", [&steps](ui::Window& window) { steps(static_cast<CalendarWindow&>(window)); });
        return ChooseDate(app, preset);
    }
};

TEST_F(CalendarWindowTest, TheMonthFillsTheWeeksFromSunday) {
    const auto chosen = choose({1997, 4, 15}, [](CalendarWindow& window) {
        EXPECT_EQ(window.lblcal.caption(), "1997年4月");
        EXPECT_EQ(window.grdcal.header(), (Row{"日曜", "月曜", "火曜", "水曜", "木曜", "金曜", "土曜"}));
        // 1 April 1997 is a Tuesday, so two blank cells and 30 days make 32 cells, or five weeks.
        // The 15th is cell 2 + 14 = 16, which is row 2, column 2.
        ASSERT_EQ(window.grdcal.rowCount(), 5);
        EXPECT_EQ(window.grdcal.row(0), (Row{"", "", "1", "2", "3", "4", "5"}));
        EXPECT_EQ(window.grdcal.row(4), (Row{"27", "28", "29", "30", "", "", ""}));
        EXPECT_EQ(window.grdcal.selectedRow(), 2);
        EXPECT_EQ(window.grdcal.selectedColumn(), 2);
        window.close();
    });
    EXPECT_EQ(chosen, std::nullopt);
}

TEST_F(CalendarWindowTest, MonthsTurnAcrossTheYearAndKeepTheDayInTheMonth) {
    const auto chosen = choose({1997, 12, 31}, [](CalendarWindow& window) {
        window.swfuturemonth.click();
        EXPECT_EQ(window.lblcal.caption(), "1998年1月");
        window.swfuturemonth.click();
        EXPECT_EQ(window.lblcal.caption(), "1998年2月");
        EXPECT_EQ(window.grdcal.rowCount(), 4);  // starts on a Sunday
        window.swpastmonth.click();
        window.swpastmonth.click();
        window.swpastmonth.click();
        EXPECT_EQ(window.lblcal.caption(), "1997年11月");
        window.swscheduleend.click();
    });
    // The 31st fits January but becomes the 28th in February, and turning back to November does
    // not restore it.
    EXPECT_EQ(chosen, (common::Date{1997, 11, 28}));
}

TEST_F(CalendarWindowTest, ADoubleClickedDayIsChosenAndCellsOutsideTheMonthAreNot) {
    const auto chosen = choose({1996, 2, 10}, [](CalendarWindow& window) {
        window.grdcal.setSelectedCell(0, 0);  // before the 1st
        // The blank cell is refused and the selection stays on the preset 10th, a Saturday.
        EXPECT_EQ(window.grdcal.selectedColumn(), 6);
        // The 1st is a Thursday, column 4, so the 29th is cell 4 + 28 = 32: row 4, column 4.
        window.grdcal.setSelectedCell(4, 4);
        window.grdcal.doubleClick();
    });
    EXPECT_EQ(chosen, (common::Date{1996, 2, 29}));
}

TEST_F(CalendarWindowTest, CancellingChoosesNothing) {
    const auto chosen = choose({1997, 4, 15}, [](CalendarWindow& window) { window.swschedulehelp.click(); });
    EXPECT_EQ(chosen, std::nullopt);
}

}  // namespace
}  // namespace patrol
