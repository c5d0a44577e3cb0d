#pragma once
// scheduleshow, "巡回カレンダーの参照": a month calendar to choose a date from
// (the unread date of a forum in the patrol dialog).
#include <optional>

#include "common/Clock.h"
#include "context/AppWindow.h"
#include "ui/Control.h"
#include "ui/ListControls.h"
#include "ui/StandardButtons.h"

namespace patrol {

class CalendarWindow : public context::AppWindow {
public:
    CalendarWindow(context::App& app, common::Date preset);

    ui::Label lblcal{*this, "lblcal"};
    ui::Grid grdcal{*this, "grdcal"};
    ui::Button swpastmonth{*this, "swpastmonth", "前月(&P)"};
    ui::Button swfuturemonth{*this, "swfuturemonth", "翌月(&F)"};
    ui::Button swscheduleend{*this, "swscheduleend", "指定(&S)"};
    ui::CancelButton swschedulehelp{*this, "swschedulehelp"};

    // The chosen date once 指定 closed the window.
    const std::optional<common::Date>& chosen() const { return m_chosen; }

private:
    void showMonth(common::Date day);
    void chooseCell();
    void confirm();

    common::Date m_day;  // the day shown selected
    std::optional<common::Date> m_chosen;
};

// The calendar preset to `preset`: the chosen date, or nothing when cancelled.
std::optional<common::Date> ChooseDate(context::App& app, common::Date preset);

}  // namespace patrol
