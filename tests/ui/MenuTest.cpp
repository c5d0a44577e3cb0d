/*
 * Builds a three-level menu, menubar over submenu over two items, and checks that the enabled
 * state is worked out from below: a menu with items needs its own switch on and at least one item
 * that is both enabled and visible.
 */
#include "ui/Menu.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(Menu, ASubmenuIsEnabledWhileOneOfItsItemsIs) {
    MenuItem menubar{"menucfg", "設定(&C)"}, submenu{"menuenv", "環境設定(&E)"};
    MenuItem first{"menusystem", "システム設定(&S)"}, second{"menudir", "ディレクトリ指定(&D)"};
    submenu.setItems({&first, &second});
    menubar.setItems({&submenu});
    int shown = 0;
    menubar.setViewObserver([&] { ++shown; });

    EXPECT_TRUE(menubar.enabled());
    first.setEnabled(false);
    EXPECT_TRUE(submenu.enabled());
    second.setEnabled(false);
    EXPECT_FALSE(submenu.enabled());
    EXPECT_FALSE(menubar.enabled()) << "nothing below it works";
    // Two items have been switched off by now, both two levels below the observed menu.
    EXPECT_EQ(shown, 2) << "a change below reaches the menu above";

    second.setEnabled(true);
    second.setVisible(false);
    EXPECT_FALSE(submenu.enabled()) << "a hidden item cannot be chosen";
    second.setVisible(true);
    submenu.setEnabled(false);
    EXPECT_FALSE(submenu.enabled()) << "its own switch still holds";
}

}  // namespace
}  // namespace ui
