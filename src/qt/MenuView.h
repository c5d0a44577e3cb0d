#pragma once
// A window's menu bar: one QMenu per item with sub-items, one QAction per
// command, each named after its menu item. Captions keep their "&" mnemonics;
// Ctrl plus the item's letter is its shortcut.
#include <vector>

#include "ui/Menu.h"

class QAction;
class QMenuBar;
class QWidget;

namespace qtfront {

class WindowView;

class MenuView {
public:
    MenuView(WindowView& view, const std::vector<ui::MenuItem*>& menus, QWidget* parent);

    QMenuBar* menuBar() const { return m_bar; }
    void detach();

private:
    void add(QWidget& menu, const std::vector<ui::MenuItem*>& items);
    void bind(ui::MenuItem& item, QAction& action);
    static void refresh(const ui::MenuItem& item, QAction& action);

    WindowView& m_view;
    QMenuBar* m_bar;
    std::vector<QAction*> m_actions;
};

}  // namespace qtfront
