#pragma once
// A window: a named form with named controls, a layout, an
// optional menu bar and the events load, activate, query-unload and unload.
// Concrete windows derive from it, hold their controls as members and
// override the events they handle.
#include <functional>
#include <string>
#include <vector>

#include "ui/Host.h"
#include "ui/Layout.h"
#include "ui/Menu.h"

namespace ui {

class Control;

enum class WindowState { Normal, Minimized, Maximized };

class Window {
public:
    Window(std::string name, std::string caption);
    virtual ~Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const std::string& name() const { return m_name; }
    const std::string& caption() const { return m_caption; }
    void setCaption(std::string caption);

    const std::vector<Control*>& controls() const { return m_controls; }
    Control* find(const std::string& name) const;
    MenuItem* findMenu(const std::string& name) const;

    const Layout& layout() const { return m_layout; }
    void setLayout(Layout layout) { m_layout = std::move(layout); }
    const std::vector<MenuItem*>& menuBar() const { return m_menuBar; }
    void setMenuBar(std::vector<MenuItem*> menus) { m_menuBar = std::move(menus); }

    // Help topic opened by the window's 説明(&H) button; 0 for none.
    int helpTopic() const { return m_helpTopic; }
    void setHelpTopic(int topic) { m_helpTopic = topic; }
    // The application's main window is shown with its menu bar and tool bar.
    bool isMainWindow() const { return m_main; }
    void setMainWindow(bool on) { m_main = on; }

    // Geometry in pixels; the front end reports the real size and moves.
    int left() const { return m_left; }
    int top() const { return m_top; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    void setPosition(int left, int top);
    void setSize(int width, int height);
    WindowState state() const { return m_state; }
    void setState(WindowState state);

    bool isOpen() const { return m_open; }
    Host* host() const { return m_host; }
    // How the window closed: cancelled unless it confirmed since it loaded.
    Closed closedAs() const { return m_closed; }

    // Lifecycle, driven by the Host.
    void load(Host& host);
    void activate();
    // Unloads the window: the place remembered, the unload event, the view closed.
    void close();
    // The user closes it by the system menu, which cancels it; query-unload
    // may refuse, or confirm it instead.
    void requestClose();
    // The user gives up on it (取消): the cancel event, then the window closes.
    void cancel();

    // What the command line, which opens no window, says instead: what stays
    // as it is, with its values, and what changes it. Empty: nothing to say.
    virtual std::string commandLineNote() const { return {}; }

    void setViewObserver(std::function<void()> observer) { m_view = std::move(observer); }
    void setCloseObserver(std::function<void()> observer) { m_closeView = std::move(observer); }

protected:
    // The member's action confirmed the window: its opener goes on with it.
    void markConfirmed() { m_closed = Closed::Confirmed; }

    virtual void onLoad() {}
    virtual void onActivate() {}
    virtual bool onQueryUnload() { return true; }
    virtual void onUnload() {}
    virtual void onCancel() {}

private:
    friend class Control;
    void addControl(Control& control) { m_controls.push_back(&control); }
    void changed() const;

    std::string m_name;
    std::string m_caption;
    std::vector<Control*> m_controls;
    Layout m_layout;
    std::vector<MenuItem*> m_menuBar;
    int m_helpTopic = 0;
    bool m_main = false;
    int m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    WindowState m_state = WindowState::Normal;
    bool m_open = false;
    Closed m_closed = Closed::Cancelled;
    Host* m_host = nullptr;
    std::function<void()> m_view;
    std::function<void()> m_closeView;
};

}  // namespace ui
