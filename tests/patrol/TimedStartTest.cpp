/*
 * Checks the timed start: one window takes a date and time, a second counts down to it, and then
 * the patrol runs. The tests work the windows' controls directly, or through handlers registered
 * by window name for those that RunTimedStart opens. The clock stands still until a test moves it,
 * and tick() makes a window look at it again, so no test has to wait.
 */
#include "patrol/TimedStart.h"

#include <gtest/gtest.h>

#include "store/StoreSandbox.h"

namespace patrol {
namespace {

using Lines = std::vector<std::string>;

class TimedStartTest : public testsupport::StoreSandbox {
protected:
    TimedStartTest() {
        setNow({{1997, 4, 15}, 12, 2, 30});
        // Counts patrols in place of running one, so a test can tell whether the countdown led to
        // a start.
        app.open.runPatrol = [this](context::App&) { ++patrols; };
    }
    void setNow(common::DateTime now) { app.clock = common::Clock::Fixed(now); }

    int patrols = 0;
};

TEST_F(TimedStartTest, DatesAndTimesOfferedAndPreselected) {
    StartTimeWindow window(app);
    EXPECT_EQ(window.cmbdate.items(), (Lines{"1997/04/15", "1997/04/16", "1997/04/17", "1997/04/18"}));
    EXPECT_EQ(window.cmbdate.listIndex(), 0);
    // 288 = 24 * 60 / 5, the five-minute steps of one day. At 12:02:30 the next step, 12:05:00, is
    // preselected.
    ASSERT_EQ(window.cmbtime.count(), 288);
    EXPECT_EQ(window.cmbtime.items().front(), "00:00:00");
    EXPECT_EQ(window.cmbtime.items().back(), "23:55:00");
    EXPECT_EQ(window.cmbtime.text(), "12:05:00");
    EXPECT_FALSE(window.cmbdate.editable() || window.cmbtime.editable());
    EXPECT_EQ(window.capdate.caption(), "1997/04/15");
    setNow({{1997, 4, 15}, 12, 3, 0});
    window.timstart.tick();
    EXPECT_EQ(window.captime.caption(), "12:03:00");

    // After the day's last step: midnight of tomorrow.
    setNow({{1997, 12, 31}, 23, 55, 0});
    StartTimeWindow late(app);
    EXPECT_EQ(late.cmbdate.text(), "1998/01/01");
    EXPECT_EQ(late.cmbtime.text(), "00:00:00");
}

TEST_F(TimedStartTest, OnlyAFutureTimeIsAccepted) {
    StartTimeWindow window(app);
    window.load(host);
    window.cmbtime.setText("12:00:00");
    window.swok.click();
    EXPECT_TRUE(window.isOpen());
    EXPECT_EQ(host.messages(),
              (std::vector<ui::Message>{{"未来日付しか許されません。", "TOVからの説明", ui::Icon::Information}}));
    // The time stays at 12:00:00; moving the date on by a day is enough to make it lie in the
    // future.
    window.cmbdate.setListIndex(1);
    window.swok.click();
    EXPECT_FALSE(window.isOpen());
    EXPECT_EQ(window.chosen(), (common::DateTime{{1997, 4, 16}, 12, 0, 0}));
}

// Left open past midnight, the window takes the date it shows, not today plus the position in the list.
TEST_F(TimedStartTest, TheDateTakenIsTheOneShown) {
    setNow({{1997, 4, 15}, 23, 50, 0});
    StartTimeWindow window(app);
    window.load(host);
    setNow({{1997, 4, 16}, 0, 10, 0});
    // Yesterday's date, still listed first, is in the past now.
    window.cmbtime.setText("23:55:00");
    // The window shows the 15th, and 23:55 on that day is past at 00:10 on the 16th. Today plus
    // list position 0 would mean 23:55 on the 16th, which would be accepted.
    window.swok.click();
    EXPECT_TRUE(window.isOpen());
    EXPECT_EQ(host.messages(),
              (std::vector<ui::Message>{{"未来日付しか許されません。", "TOVからの説明", ui::Icon::Information}}));
    window.cmbdate.setListIndex(1);
    ASSERT_EQ(window.cmbdate.text(), "1997/04/16");
    window.cmbtime.setText("09:00:00");
    window.swok.click();
    EXPECT_EQ(window.chosen(), (common::DateTime{{1997, 4, 16}, 9, 0, 0}));
}

TEST_F(TimedStartTest, TheCountdownEndsInThePatrol) {
    host.onWindow("starttime", [](ui::Window& window) {
        auto& start = static_cast<StartTimeWindow&>(window);
        start.cmbdate.setListIndex(1);
        start.swok.click();
    });
    std::vector<std::string> shown;
    host.onWindow("junkaisleep", [&](ui::Window& window) {
        auto& sleep = static_cast<SleepWindow&>(window);
        // The target is the 16th at the preselected 12:05:00 and the clock stands at 12:02:30 on
        // the 15th, which leaves one day and 2:30. The caption is filled before the first tick.
        shown.push_back(sleep.lbllasttime.caption());
        setNow({{1997, 4, 16}, 12, 4, 59});
        sleep.timsleep.tick();
        shown.push_back(sleep.lbllasttime.caption());
        EXPECT_TRUE(sleep.isOpen());
        // The window closes when nothing is left, at the chosen second itself; with one second to
        // go it stayed open.
        setNow({{1997, 4, 16}, 12, 5, 0});
        sleep.timsleep.tick();
        EXPECT_FALSE(sleep.isOpen());
    });
    RunTimedStart(app);
    EXPECT_EQ(shown, (Lines{"1日 00:02:30", "00:00:01"}));
    EXPECT_EQ(patrols, 1);
}

TEST_F(TimedStartTest, WakingOrCancellingStartsNothing) {
    host.onWindow("starttime", [](ui::Window& window) { static_cast<StartTimeWindow&>(window).swok.click(); });
    host.onWindow("junkaisleep", [](ui::Window& window) { static_cast<SleepWindow&>(window).swgetup.click(); });
    RunTimedStart(app);
    host.onWindow("starttime", [](ui::Window& window) { static_cast<StartTimeWindow&>(window).swcan.click(); });
    RunTimedStart(app);
    // The first run reaches the countdown and is woken there. The second is cancelled in the first
    // window, so no second junkaisleep opens.
    EXPECT_EQ(host.opened(), (Lines{"starttime", "junkaisleep", "starttime"}));
    EXPECT_EQ(patrols, 0);
}

TEST_F(TimedStartTest, RemainingTimeText) {
    // 7384 = 2 * 3600 + 3 * 60 + 4, hence 02:03:04. The day count appears from 86400 seconds on.
    const std::pair<long long, const char*> cases[] = {{0, "00:00:00"},
                                                       {59, "00:00:59"},
                                                       {3600 * 23 + 61, "23:01:01"},
                                                       {86400, "1日 00:00:00"},
                                                       {86400 * 3 + 7384, "3日 02:03:04"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(RemainingText(seconds), text);
}

}  // namespace
}  // namespace patrol
