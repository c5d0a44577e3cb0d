#pragma once
// The timed start of a patrol. starttime, "起動時刻設定", asks for a date (today
// and the three following days) and a time of day in steps of five minutes;
// junkaisleep, "ぐーぐーぐーぐー", then counts down to it and, when it has come,
// starts the patrol (Openers::runPatrol).
#include <optional>
#include <string>
#include <vector>

#include "common/Clock.h"
#include "context/AppWindow.h"
#include "ui/Control.h"
#include "ui/ListControls.h"
#include "ui/StandardButtons.h"

namespace patrol {

class StartTimeWindow : public context::AppWindow {
public:
    explicit StartTimeWindow(context::App& app);

    ui::Label lbldatecap{*this, "lbldatecap", "起動日付"};
    ui::ComboBox cmbdate{*this, "cmbdate"};
    ui::Label capdate{*this, "capdate"};
    ui::Label lbltimecap{*this, "lbltimecap", "起動時刻"};
    ui::ComboBox cmbtime{*this, "cmbtime"};
    ui::Label captime{*this, "captime"};
    ui::Timer timstart{*this, "timstart"};
    ui::Button swok{*this, "swok", "決定(&S)"};
    ui::CancelButton swcan{*this, "swcan"};
    ui::HelpButton swhelp{*this, "swhelp"};

    // The chosen start once 決定 closed the window.
    const std::optional<common::DateTime>& chosen() const { return m_chosen; }

private:
    void showNow();
    void confirm();

    std::vector<common::Date> m_dates;  // as cmbdate lists them
    std::optional<common::DateTime> m_chosen;
};

class SleepWindow : public context::AppWindow {
public:
    SleepWindow(context::App& app, common::DateTime wakeAt);

    ui::Label lblsleep{*this, "lblsleep", "　Quillbayは冬眠中です。　私を起こしたい時は、右のｽｲｯﾁを押して下さい。"};
    ui::Label lbllasttime{*this, "lbllasttime"};
    ui::Button swgetup{*this, "swgetup", "無理に起こす(&S)"};
    ui::Timer timsleep{*this, "timsleep"};

    // True when the window closed because the start time had come.
    bool woke() const { return m_woke; }

private:
    // Shows the seconds left and returns them (0 once the time has come).
    long long showRemaining();
    void countDown();

    common::DateTime m_wakeAt;
    bool m_woke = false;
};

// The remaining time as "hh:mm:ss", after "N日 " when at least a day remains.
std::string RemainingText(long long seconds);

// The start-time window, then the countdown, then the patrol; nothing when
// either window is given up.
void RunTimedStart(context::App& app);

}  // namespace patrol
