#pragma once
// A window's menu bar from the model's menu items: captions with their
// mnemonics and Ctrl shortcuts, enabled, visible and checked as the model says.
#include <windows.h>

#include <map>
#include <vector>

#include "ui/Menu.h"

namespace win32front {

class NativeWindow;

class MenuBar {
public:
    MenuBar(NativeWindow& view, const std::vector<ui::MenuItem*>& menus);
    ~MenuBar();
    MenuBar(const MenuBar&) = delete;
    MenuBar& operator=(const MenuBar&) = delete;

    HMENU handle() const { return m_bar; }
    // A menu command chose the item with this id.
    void chosen(int id);
    // Ctrl and a key: the item with that shortcut is clicked; true when there is one.
    bool shortcut(WPARAM virtualKey);
    void detach() { m_detached = true; }

private:
    void fill(HMENU menu, const std::vector<ui::MenuItem*>& items);
    // Rebuilds the bar from the model: items come and go with their visibility.
    void rebuild();
    void refreshed();

    NativeWindow& m_view;
    std::vector<ui::MenuItem*> m_menus;
    HMENU m_bar;
    std::map<int, ui::MenuItem*> m_byId;
    bool m_detached = false;
};

}  // namespace win32front
