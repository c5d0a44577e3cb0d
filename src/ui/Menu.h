#pragma once
// Menu items of a window's menu bar. An item with sub-items opens a submenu;
// the caption marks its mnemonic with "&"; the shortcut is Ctrl plus a letter.
#include <functional>
#include <string>
#include <vector>

namespace ui {

class MenuItem {
public:
    MenuItem(std::string name, std::string caption, char ctrlKey = 0);
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    const std::string& name() const { return m_name; }
    const std::string& caption() const { return m_caption; }
    void setCaption(std::string caption);
    char ctrlKey() const { return m_ctrlKey; }
    // A submenu is enabled only while one of its items is.
    bool enabled() const;
    void setEnabled(bool on);
    bool visible() const { return m_visible; }
    void setVisible(bool on);
    bool checked() const { return m_checked; }
    void setChecked(bool on);

    // A separator line drawn before this item.
    bool separatorBefore() const { return m_separator; }
    void setSeparatorBefore(bool on) { m_separator = on; }

    const std::vector<MenuItem*>& items() const { return m_items; }
    void setItems(std::vector<MenuItem*> items);
    // The item itself or the first one below it with that name.
    MenuItem* find(const std::string& name);

    std::function<void()> onClick;
    // Raises onClick unless the item is disabled or opens a submenu.
    void click();

    void setViewObserver(std::function<void()> observer) { m_view = std::move(observer); }

private:
    void changed() const;

    std::string m_name;
    std::string m_caption;
    char m_ctrlKey;
    bool m_enabled = true;
    bool m_visible = true;
    bool m_checked = false;
    bool m_separator = false;
    std::vector<MenuItem*> m_items;
    MenuItem* m_parent = nullptr;
    std::function<void()> m_view;
};

}  // namespace ui
