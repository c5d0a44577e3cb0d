/*
 * Builds a native menu bar from the model's items and sends a choice back to the item it came
 * from. Each item without children gets a command id filed in m_byId, where chosen looks it up,
 * while shortcut ignores the ids and searches the items themselves. A change notice from an item
 * empties and refills the whole bar, so an id holds only until the next rebuild. After detach,
 * choices, shortcuts and notices are dropped.
 */
#include "win32/Win32Menu.h"

#include <cctype>
#include <functional>

#include "win32/Win32Text.h"
#include "win32/Win32View.h"

namespace win32front {

namespace {

// Well above IDOK and IDCANCEL, which the window's WM_COMMAND handler tests before it passes an id
// to chosen.
constexpr int kFirstId = 40000;

// Every item below the menus, depth first.
void EachItem(const std::vector<ui::MenuItem*>& items, const std::function<void(ui::MenuItem&)>& visit) {
    for (ui::MenuItem* item : items) {
        visit(*item);
        EachItem(item->items(), visit);
    }
}

}  // namespace

MenuBar::MenuBar(NativeWindow& view, const std::vector<ui::MenuItem*>& menus)
    : m_view(view), m_menus(menus), m_bar(CreateMenu()) {
    fill(m_bar, m_menus);
    EachItem(m_menus, [this](ui::MenuItem& item) {
        // The token is tested before this is used, so a notice that comes after the window has
        // shut down does not touch the bar.
        item.setViewObserver([this, alive = m_view.aliveToken()] {
            if (*alive) refreshed();
        });
    });
}

MenuBar::~MenuBar() {
    if (!IsMenu(m_bar)) return;
    // A menu that is no window's any longer is destroyed here; one still set on its window goes with it.
    if (!m_view.hwnd() || GetMenu(m_view.hwnd()) != m_bar) DestroyMenu(m_bar);
}

void MenuBar::fill(HMENU menu, const std::vector<ui::MenuItem*>& items) {
    for (ui::MenuItem* item : items) {
        if (!item->visible()) continue;
        if (item->separatorBefore() && menu != m_bar) AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        std::wstring caption = Shown(item->caption());
        const UINT state = (item->enabled() ? MF_ENABLED : MF_GRAYED) | (item->checked() ? MF_CHECKED : 0);
        if (item->items().empty()) {
            // The map's size gives the next free id: with two items filed, the third gets 40002.
            const int id = kFirstId + static_cast<int>(m_byId.size());
            m_byId[id] = item;
            if (item->ctrlKey())
                caption += L"\tCtrl+" + std::wstring(1, static_cast<wchar_t>(std::toupper(
                                                             static_cast<unsigned char>(item->ctrlKey()))));
            AppendMenuW(menu, MF_STRING | state, static_cast<UINT_PTR>(id), caption.c_str());
        } else {
            HMENU sub = CreatePopupMenu();
            // Once appended, the popup belongs to its parent menu and is destroyed along with it.
            fill(sub, item->items());
            AppendMenuW(menu, MF_POPUP | state, reinterpret_cast<UINT_PTR>(sub), caption.c_str());
        }
    }
}

void MenuBar::rebuild() {
    while (GetMenuItemCount(m_bar) > 0) DeleteMenu(m_bar, 0, MF_BYPOSITION);
    // Cleared so that numbering starts at kFirstId again and no old id leads to an item now
    // hidden.
    m_byId.clear();
    fill(m_bar, m_menus);
    if (m_view.hwnd()) DrawMenuBar(m_view.hwnd());
}

void MenuBar::refreshed() {
    if (!m_detached && m_view.alive()) rebuild();
}

void MenuBar::chosen(int id) {
    auto found = m_byId.find(id);
    if (found == m_byId.end() || m_detached) return;
    // Taken out of the map first, as the click may change an item and so rebuild the bar, which
    // clears m_byId.
    ui::MenuItem* item = found->second;
    m_view.callModel([item] { item->click(); });
}

bool MenuBar::shortcut(WPARAM virtualKey) {
    if (m_detached) return false;
    ui::MenuItem* hit = nullptr;
    EachItem(m_menus, [&](ui::MenuItem& item) {
        // The first match in depth-first order wins; a letter's virtual key code is its capital,
        // hence toupper.
        if (!hit && item.items().empty() && item.visible() && item.ctrlKey() &&
            static_cast<WPARAM>(std::toupper(static_cast<unsigned char>(item.ctrlKey()))) == virtualKey)
            hit = &item;
    });
    if (!hit) return false;
    m_view.callModel([hit] { hit->click(); });
    return true;
}

}  // namespace win32front
