#pragma once
// The native view of one ui::Window: a top-level window with the window's
// menu bar and one native control per model control, placed by the window's
// layout. The model drives the view through its observers; the user's input,
// moves and close requests go back to the model. Once the model window has
// closed, the view is inert and only waits to be destroyed.
#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/Window.h"
#include "win32/Win32Control.h"

namespace win32front {

class MenuBar;
class Win32Host;

class NativeWindow {
public:
    // Modeless windows (the help window) do not end the program or wait.
    NativeWindow(ui::Window& window, Win32Host& host, HWND owner);
    ~NativeWindow();
    NativeWindow(const NativeWindow&) = delete;
    NativeWindow& operator=(const NativeWindow&) = delete;

    Win32Host& host() const { return m_host; }
    HWND hwnd() const { return m_hwnd; }
    ui::Window& model() const { return m_window; }
    bool isClosed() const { return m_modelClosed; }
    // Runs once when the model window closes.
    void setClosedHandler(std::function<void()> handler) { m_onClosed = std::move(handler); }

    // Shows the window at the model's position, the focus on its first control.
    void show();

    // For the controls.
    bool alive() const { return *m_alive; }
    // False once the model window has closed or the view is gone; observers hold it.
    const std::shared_ptr<bool>& aliveToken() const { return m_alive; }
    bool updating() const { return m_updating > 0; }
    void callModel(const std::function<void()>& call);
    int nextControlId() { return m_nextId++; }
    HFONT uiFont() const;
    // A control's visibility changed: the layout is made again.
    void relayout();
    NativeControl* controlOf(HWND hwnd) const;
    NativeControl* controlById(int id) const;
    // The mouse came onto a control: a frame it lies in is entered again when it leaves.
    void controlEntered(NativeControl& control);
    const std::vector<std::unique_ptr<NativeControl>>& controls() const { return m_controls; }

    // The keyboard's way through the window (Tab, the mnemonics, Enter, Escape,
    // the menu's Ctrl shortcuts); true when the message was handled.
    bool translate(MSG& message);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);

    // The smallest client area that shows every control whole.
    Size leastClientSize() const;
    // Text of the menu bar, for the layout check: the menu bar keeps to one line.
    bool menuBarWraps() const;

    // While it lives the view copies from the model and ignores notifications.
    class Updating {
    public:
        explicit Updating(NativeWindow& view) : m_view(view) { ++m_view.m_updating; }
        ~Updating() { --m_view.m_updating; }
        Updating(const Updating&) = delete;
        Updating& operator=(const Updating&) = delete;

    private:
        NativeWindow& m_view;
    };

private:
    NativeControl* controlOf(const ui::Control& control) const;
    void arrange();
    void fitWindow();
    void refreshWindow();
    void placed();
    void modelClosed();
    void escape();
    void enter();
    ui::Button* defaultButton() const;

    ui::Window& m_window;
    Win32Host& m_host;
    HWND m_hwnd = nullptr;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    int m_updating = 0;
    int m_nextId = 1000;
    bool m_modelClosed = false;
    bool m_arranging = false;
    bool m_built = false;  // every control made and refreshed once
    std::vector<std::unique_ptr<NativeControl>> m_controls;
    std::map<const ui::Control*, NativeControl*> m_byControl;
    std::unique_ptr<MenuBar> m_menu;
    Size m_leastWindow;
    NativeControl* m_hoverFrame = nullptr;
    HWND m_lastFocus = nullptr;
    std::function<void()> m_onClosed;
};

// The window class of every top-level window, registered once.
const wchar_t* TopLevelClass();

}  // namespace win32front
