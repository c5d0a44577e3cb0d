// The conditions window's ID and date buttons open the user-ID chooser and the calendar.
#include <gtest/gtest.h>

#include "app/AppSandbox.h"
#include "app/Startup.h"
#include "common/Path.h"
#include "library/ConditionsWindow.h"
#include "outbox/UserIdWindows.h"
#include "patrol/CalendarWindow.h"
#include "settings/Settings.h"

namespace app {
namespace {

using common::JoinPath;

class LibraryConditionsChoosersTest : public testsupport::AppSandbox {
protected:
    // The clock stands at 15 April 1997 because the calendar starts from its day. The kinds and
    // the two user IDs are written before a test creates the conditions window, and ConnectOpeners
    // has to run before the buttons are clicked, as they reach the other windows through the app's
    // openers.
    LibraryConditionsChoosersTest() {
        useSandboxFolders(app.settings);
        app.clock = common::Clock::Fixed({{1997, 4, 15}});
        ConnectOpeners(app);
        writeFile(JoinPath(programDir(), "tovlib/PCSOFT.knd"), "POOL(PCSOFT)>> kind\r\nKIND> \r\n");
        writeFile(JoinPath(programDir(), "userid.dat"),
                  "\"QLB00001\",\"人01\",\"none\"\r\n\"QLB00002\",\"人02\",\"none\"\r\n");
    }
};

TEST_F(LibraryConditionsChoosersTest, ChosenUserIdsAndDayFillTheConditions) {
    // Both handlers are set before the clicks, since a chooser opens and is answered while the
    // click on its button is still running.
    host.onWindow("useridsel", [](ui::Window& window) {
        auto& chooser = dynamic_cast<outbox::UserIdChooser&>(window);
        chooser.userlist.setSelected(0, true);
        chooser.userlist.setSelected(1, true);
        chooser.swusersel.click();
    });
    host.onWindow("scheduleshow", [](ui::Window& window) {
        auto& calendar = dynamic_cast<patrol::CalendarWindow&>(window);
        EXPECT_EQ(calendar.lblcal.caption(), "1997年4月") << "preset to today";
        // One month on from 15 April 1997 keeps the day, so the conditions show 97/05/15.
        calendar.swfuturemonth.click();
        calendar.swscheduleend.click();
    });
    library::ConditionsWindow w(app, "PCSOFT");
    w.load(host);
    w.swidadd.click();
    EXPECT_EQ(w.lstid.items(), (common::Lines{"QLB00001", "QLB00002"}));
    w.optfuture.setValue(true);
    w.swdate.click();
    EXPECT_EQ(w.lbldate.caption(), "97/05/15");
    EXPECT_TRUE(host.messages().empty());
}

}  // namespace
}  // namespace app
