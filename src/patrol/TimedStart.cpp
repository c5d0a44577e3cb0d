/*
 * Waits until a time the user picks and then starts a patrol. RunTimedStart shows two modal
 * windows in turn: the first yields a start time or nothing, the second counts down to it. Both
 * compare against the app's clock, read anew at each use, so the countdown does not depend on how
 * regularly the timer fires.
 */
#include "patrol/TimedStart.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace patrol {

namespace {

constexpr int kDaysOffered = 4;
constexpr int kStepMinutes = 5;

// "1997/04/15", as the date combo shows it.
std::string ShownDate(const common::Date& d) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d", d.year, d.month, d.day);
    return text;
}

long long Seconds(const common::DateTime& t) {
    // Seconds on one continuous scale, used only for differences, so that a wait across midnight
    // works: from 23:59:30 to 00:10:00 the next day is 630.
    return common::DaysBetween({1970, 1, 1}, t.date) * 86400LL + t.hour * 3600LL + t.minute * 60LL + t.second;
}

}  // namespace

std::string RemainingText(long long seconds) {
    // The day part appears only from 24 hours on: 90061 seconds are one day and 3661 seconds,
    // shown as "1日 01:01:01".
    const long long days = seconds / 86400;
    const long long rest = seconds % 86400;
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", rest / 3600, rest / 60 % 60, rest % 60);
    return (days > 0 ? std::to_string(days) + "日 " : std::string()) + text;
}

StartTimeWindow::StartTimeWindow(context::App& app) : AppWindow(app, "starttime", "起動時刻設定") {
    // Described with the other patrol settings.
    setHelpTopic(3019);
    const common::DateTime now = m_app.clock.now();
    std::vector<std::string> dates;
    for (int i = 0; i < kDaysOffered; ++i) {
        // The dates are kept beside their texts, so confirm can look one up by list index.
        m_dates.push_back(common::AddDays(now.date, i));
        dates.push_back(ShownDate(m_dates.back()));
    }
    cmbdate.setItems(std::move(dates));
    std::vector<std::string> times;
    int later = -1;
    for (int minutes = 0; minutes < 24 * 60; minutes += kStepMinutes) {
        const common::DateTime at{now.date, minutes / 60, minutes % 60, 0};
        // Finds the first step strictly after now: at 10:02 that is 10:05, row 121, and at exactly
        // 10:05 it is 10:10. It stays -1 from 23:55 on.
        if (later < 0 && at > now) later = static_cast<int>(times.size());
        times.push_back(common::TimeText(at));
    }
    cmbtime.setItems(std::move(times));
    // After the day's last step the first one of tomorrow.
    cmbdate.setListIndex(later < 0 ? 1 : 0);
    cmbtime.setListIndex(later < 0 ? 0 : later);
    timstart.onTimer = [this] { showNow(); };
    swok.onClick = [this] { confirm(); };
    setLayout(
        ui::Column({ui::Form({{lbldatecap, ui::Row({cmbdate, capdate})}, {lbltimecap, ui::Row({cmbtime, captime})}}),
                    ui::ButtonRow({swok, swcan, swhelp})}));
    showNow();
}

void StartTimeWindow::showNow() {
    const common::DateTime now = m_app.clock.now();
    capdate.setCaption(ShownDate(now.date));
    captime.setCaption(common::TimeText(now));
}

void StartTimeWindow::confirm() {
    const common::DateTime now = m_app.clock.now();
    // An index is negative when nothing is selected, and at then stays empty and is refused.
    // Otherwise the row gives the time back: row 121 is 605 minutes, or 10:05.
    const int day = cmbdate.listIndex(), step = cmbtime.listIndex();
    std::optional<common::DateTime> at;
    if (day >= 0 && step >= 0) {
        // The date shown, even when the window has stayed open past midnight.
        const int minutes = step * kStepMinutes;
        at = common::DateTime{m_dates.at(static_cast<std::size_t>(day)), minutes / 60, minutes % 60, 0};
    }
    // The clock is read again because the preselected time may have passed while the window was
    // open. A time equal to now is accepted.
    if (!at || *at < now) {
        m_app.host.message("未来日付しか許されません。", "TOVからの説明", ui::Icon::Information);
        return;
    }
    m_chosen = at;
    markConfirmed();
    close();
}

SleepWindow::SleepWindow(context::App& app, common::DateTime wakeAt)
    : AppWindow(app, "junkaisleep", "ぐーぐーぐーぐー"), m_wakeAt(wakeAt) {
    lbllasttime.setSizeHint(16);
    timsleep.onTimer = [this] { countDown(); };
    swgetup.onClick = [this] { close(); };
    setLayout(ui::Row({ui::Column({lblsleep, lbllasttime}), swgetup}));
    showRemaining();
}

long long SleepWindow::showRemaining() {
    // Held at zero, since the timer may fire late, for example after the computer was suspended,
    // and a negative rest would garble the text.
    const long long left = std::max(0LL, Seconds(m_wakeAt) - Seconds(m_app.clock.now()));
    lbllasttime.setCaption(RemainingText(left));
    return left;
}

void SleepWindow::countDown() {
    if (showRemaining() > 0) return;
    // Set only when the time has run out. The button closes the window without it, which is how
    // RunTimedStart knows not to patrol.
    m_woke = true;
    close();
}

void RunTimedStart(context::App& app) {
    StartTimeWindow start(app);
    app.host.showModal(start);
    // Closed without a confirmed time, so there is nothing to wait for.
    if (!start.chosen()) return;
    SleepWindow sleep(app, *start.chosen());
    app.host.showModal(sleep);
    if (sleep.woke()) app.open.runPatrol(app);
}

}  // namespace patrol
