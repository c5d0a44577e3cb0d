/*
 * Checks the ready-made cancel and help buttons on a small settings window, and the helpers that
 * lay buttons out. The buttons act on the window they are built with: cancel closes it and runs
 * onCancel, while help passes the window's topic to the host and leaves it open. Each window test
 * loads the window into a scripted host first.
 */
#include "ui/StandardButtons.h"

#include <gtest/gtest.h>

#include "ui/Layout.h"
#include "ui/ScriptedHost.h"
#include "ui/Window.h"

namespace ui {
namespace {

class SettingsWindow : public Window {
public:
    // The controls declared below are already constructed when this body runs, so the layout can
    // refer to them.
    SettingsWindow() : Window("settingswindow", "設定") {
        setHelpTopic(3026);
        setLayout(Column({txtvalue, ButtonRow({swok, swcan, swhelp})}));
    }
    TextBox txtvalue{*this, "txtvalue"};
    Button swok{*this, "swok", "決定(&U)"};
    CancelButton swcan{*this, "swcan"};
    HelpButton swhelp{*this, "swhelp"};
    int cancels = 0;

protected:
    void onCancel() override { ++cancels; }
};

TEST(StandardButtons, CancelClosesTheWindowAsCancelled) {
    ScriptedHost host;
    SettingsWindow w;
    w.load(host);
    EXPECT_EQ(w.swcan.caption(), "取消(&C)");
    EXPECT_TRUE(w.swcan.isCancel()) << "Escape presses it";
    w.swcan.click();
    EXPECT_FALSE(w.isOpen());
    EXPECT_EQ(w.cancels, 1);
    w.cancel();
    EXPECT_EQ(w.cancels, 1) << "a closed window is not cancelled again";
}

TEST(StandardButtons, ClosingInAnyOtherWayIsNoCancel) {
    ScriptedHost host;
    SettingsWindow w;
    w.load(host);
    // requestClose shuts the window without going through onCancel, so code that undoes changes
    // there does not run on this path.
    w.requestClose();
    EXPECT_FALSE(w.isOpen());
    EXPECT_EQ(w.cancels, 0);
}

TEST(StandardButtons, HelpOpensTheTopicOfItsWindow) {
    ScriptedHost host;
    SettingsWindow w;
    w.load(host);
    EXPECT_EQ(w.swhelp.caption(), "説明(&H)");
    w.swhelp.click();
    EXPECT_EQ(host.helpCalls(), std::vector<int>{3026});
    EXPECT_TRUE(w.isOpen());
}

TEST(ButtonLayouts, RowsStandRightAndColumnsStandAtTheTop) {
    SettingsWindow w;
    const Layout row = ButtonRow({w.swok, w.swcan});
    ASSERT_EQ(row.kind(), Layout::Kind::Row);
    // Two buttons and one stretch make three children. In a row the stretch comes first and pushes
    // the buttons right; in a column it comes last and keeps them at the top.
    ASSERT_EQ(row.children().size(), 3u);
    EXPECT_EQ(row.children()[0].kind(), Layout::Kind::Stretch);
    EXPECT_EQ(row.children()[2].control(), &w.swcan);
    const Layout column = ButtonColumn({w.swok, w.swcan});
    ASSERT_EQ(column.kind(), Layout::Kind::Column);
    ASSERT_EQ(column.children().size(), 3u);
    EXPECT_EQ(column.children()[0].control(), &w.swok);
    EXPECT_EQ(column.children()[2].kind(), Layout::Kind::Stretch);
}

}  // namespace
}  // namespace ui
