/*
 * Gives a ui::Window its native top-level window and keeps the two in step. Messages pass from
 * Procedure to handle and on to the control, menu or model concerned, while model changes come
 * back through observers set in the constructor. The Updating guard keeps refreshWindow and placed
 * from answering each other, and m_arranging keeps a layout from starting inside another. Once the
 * model has closed or the object is being destroyed, the alive token silences the observers.
 * Controls and menu must exist before the window can be measured and fitted, which fixes the
 * constructor's order.
 */
#include "win32/Win32View.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>

#include "win32/Win32Host.h"
#include "win32/Win32Layout.h"
#include "win32/Win32Menu.h"
#include "win32/Win32Text.h"

namespace win32front {

namespace {

constexpr int kMargin = 12;
constexpr const wchar_t* kClass = L"QuillbayWindow";

DWORD Style(const ui::Window& window) {
    if (window.isMainWindow()) return WS_OVERLAPPEDWINDOW;
    return WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
}

DWORD ExStyle(const ui::Window& window) {
    // WS_EX_CONTROLPARENT lets the dialog keys, such as Tab, move into child windows that hold
    // further controls.
    return WS_EX_CONTROLPARENT | (window.isMainWindow() ? WS_EX_APPWINDOW : WS_EX_DLGMODALFRAME);
}

LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        // The pointer is the this that the constructor gives to CreateWindowExW.
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* view = reinterpret_cast<NativeWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    // view has been read already, so this message is still handled; later ones find no object.
    if (message == WM_NCDESTROY) SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    // While CreateWindowExW is still running, hwnd() is not yet this handle, so messages sent
    // during creation get the default handling instead of reaching a half-built object.
    if (view && view->hwnd() == hwnd) return view->handle(message, wParam, lParam);
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// The controls in the order the layout places them, which is the order of
// the Tab key and of a label's mnemonic, then those it does not place.
std::vector<ui::Control*> CreationOrder(const ui::Window& window) {
    std::vector<ui::Control*> order;
    window.layout().collect(order);
    for (ui::Control* control : window.controls()) {
        // Appends only what the layout has not listed, so no control is created twice.
        if (std::find(order.begin(), order.end(), control) == order.end()) order.push_back(control);
    }
    return order;
}

ui::WindowState StateOf(HWND hwnd) {
    if (IsIconic(hwnd)) return ui::WindowState::Minimized;
    if (IsZoomed(hwnd)) return ui::WindowState::Maximized;
    return ui::WindowState::Normal;
}

}  // namespace

const wchar_t* TopLevelClass() {
    static const bool registered = [] {
        WNDCLASSW wc{};
        wc.lpfnWndProc = Procedure;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
        wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
        wc.lpszClassName = kClass;
        return RegisterClassW(&wc) != 0;
    }();
    (void)registered;
    return kClass;
}

NativeWindow::NativeWindow(ui::Window& window, Win32Host& host, HWND owner) : m_window(window), m_host(host) {
    // The 100 x 100 size is provisional; fitWindow sets the real one when there are controls to
    // measure.
    m_hwnd = CreateWindowExW(ExStyle(window), TopLevelClass(), Shown(window.caption()).c_str(), Style(window),
                             CW_USEDEFAULT, CW_USEDEFAULT, 100, 100, owner, nullptr, GetModuleHandleW(nullptr), this);
    SendMessageW(m_hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(uiFont()), FALSE);
    for (ui::Control* control : CreationOrder(window)) {
        std::unique_ptr<NativeControl> native = MakeNativeControl(*this, *control);
        // m_controls owns the native control; the map holds a bare pointer for finding it from the
        // model's side.
        m_byControl[control] = native.get();
        m_controls.push_back(std::move(native));
    }
    LayoutPlacer(
        [this](const ui::Control& control) { return controlOf(control); }, MeasuresOf(uiFont()))
        .mark(window.layout());
    if (!window.menuBar().empty()) {
        // Set before fitWindow, which allows for the bar's height and checks whether it wraps.
        m_menu = std::make_unique<MenuBar>(*this, window.menuBar());
        SetMenu(m_hwnd, m_menu->handle());
    }
    for (auto& native : m_controls) {
        native->refresh();
        // The token is tested before native is touched, because the model may send a notice after
        // the native side has shut down.
        native->control().setViewObserver([alive = m_alive, native = native.get()] {
            if (*alive) native->refresh();
        });
    }
    window.setViewObserver([alive = m_alive, this] {
        if (*alive) refreshWindow();
    });
    window.setCloseObserver([alive = m_alive, this] {
        if (*alive) modelClosed();
    });
    // Until now relayout has done nothing, so the first refresh of the controls cannot lay out a
    // half-built window.
    m_built = true;
    fitWindow();
    refreshWindow();
}

NativeWindow::~NativeWindow() {
    *m_alive = false;
    // Controls and menu are cut off before DestroyWindow, which sends messages back into handle
    // while it runs.
    for (auto& native : m_controls) native->detach();
    if (m_menu) m_menu->detach();
    if (m_hwnd) DestroyWindow(m_hwnd);
    m_hwnd = nullptr;
}

HFONT NativeWindow::uiFont() const { return m_host.fontSet().ui(); }

// Throws std::out_of_range for a control without an entry, so ask only for controls of this
// window.
NativeControl* NativeWindow::controlOf(const ui::Control& control) const { return m_byControl.at(&control); }

NativeControl* NativeWindow::controlOf(HWND hwnd) const {
    for (const auto& native : m_controls) {
        // A control's window may contain others; a message from an inner one counts as the
        // control's own.
        if (native->hwnd() && (native->hwnd() == hwnd || IsChild(native->hwnd(), hwnd))) return native.get();
    }
    return nullptr;
}

NativeControl* NativeWindow::controlById(int id) const {
    for (const auto& native : m_controls) {
        if (native->id() == id) return native.get();
    }
    return nullptr;
}

void NativeWindow::callModel(const std::function<void()>& call) { m_host.callModel(call); }

// Content of 200 x 100 with the margin of 12 on each side asks for 224 x 124.
Size NativeWindow::leastClientSize() const {
    const LayoutPlacer placer([this](const ui::Control& control) { return controlOf(control); },
                              MeasuresOf(uiFont()));
    const Size inner = placer.measure(m_window.layout());
    return {inner.width + 2 * kMargin, inner.height + 2 * kMargin};
}

// Never smaller than what the controls and the menu bar ask for.
void NativeWindow::fitWindow() {
    const Size least = leastClientSize();
    RECT r{0, 0, least.width, least.height};
    // Turns the client size into the outer size. It allows for one menu line only, which is why
    // wrapping is checked below.
    AdjustWindowRectEx(&r, Style(m_window), m_menu != nullptr, ExStyle(m_window));
    m_leastWindow = {static_cast<int>(r.right - r.left), static_cast<int>(r.bottom - r.top)};
    SetWindowPos(m_hwnd, nullptr, 0, 0, m_leastWindow.width, m_leastWindow.height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // A menu bar wider than the window would break onto a second line.
    for (int tries = 0; m_menu && menuBarWraps() && tries < 40; ++tries) {
        // Steps of 16 pixels, at most 40 of them, so the loop ends after 640 pixels even if the
        // bar still wraps.
        m_leastWindow.width += 16;
        SetWindowPos(m_hwnd, nullptr, 0, 0, m_leastWindow.width, m_leastWindow.height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // The window keeps its client area below a menu bar of one line.
    RECT client;
    GetClientRect(m_hwnd, &client);
    if (client.bottom < least.height) {
        // Adds just what is missing: 300 needed and 280 there makes the window 20 pixels higher.
        m_leastWindow.height += least.height - client.bottom;
        SetWindowPos(m_hwnd, nullptr, 0, 0, m_leastWindow.width, m_leastWindow.height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // Called directly because SetWindowPos sends no WM_SIZE when the size stays the same.
    arrange();
}

bool NativeWindow::menuBarWraps() const {
    if (!m_menu) return false;
    const int count = GetMenuItemCount(m_menu->handle());
    // A single item cannot wrap, and with none there is nothing to compare.
    if (count < 2) return false;
    RECT first, last;
    if (!GetMenuItemRect(m_hwnd, m_menu->handle(), 0, &first) ||
        !GetMenuItemRect(m_hwnd, m_menu->handle(), static_cast<UINT>(count - 1), &last))
        return false;
    // A failed query above counts as not wrapped, which ends the widening; otherwise a last item
    // on another line than the first shows the break.
    return last.top != first.top;
}

void NativeWindow::arrange() {
    // Placing controls may lead back here, and a minimised window has no useful client area to lay
    // out in.
    if (m_arranging || IsIconic(m_hwnd)) return;
    m_arranging = true;
    RECT client;
    GetClientRect(m_hwnd, &client);
    const LayoutPlacer placer([this](const ui::Control& control) { return controlOf(control); },
                              MeasuresOf(uiFont()));
    // A client area narrower than both margins would give a negative width, such as 20 - 24; it is
    // held at 0.
    placer.place(m_window.layout(), {kMargin, kMargin, std::max(0, static_cast<int>(client.right) - 2 * kMargin),
                                     std::max(0, static_cast<int>(client.bottom) - 2 * kMargin)});
    m_arranging = false;
    InvalidateRect(m_hwnd, nullptr, TRUE);
}

void NativeWindow::relayout() {
    if (!m_built || m_arranging) return;
    const Size least = leastClientSize();
    RECT client;
    GetClientRect(m_hwnd, &client);
    // The window is resized only when the content no longer fits; otherwise the present size stays
    // and the controls are placed anew.
    if (least.width > client.right || least.height > client.bottom) {
        fitWindow();
    } else {
        arrange();
    }
}

void NativeWindow::show() {
    // Moved before it is shown, so that it does not first appear in another place.
    SetWindowPos(m_hwnd, HWND_TOP, m_window.left(), m_window.top(), 0, 0, SWP_NOSIZE);
    ShowWindow(m_hwnd, m_window.state() == ui::WindowState::Minimized   ? SW_SHOWMINIMIZED
                       : m_window.state() == ui::WindowState::Maximized ? SW_SHOWMAXIMIZED
                                                                        : SW_SHOW);
    SetForegroundWindow(m_hwnd);
    HWND first = GetNextDlgTabItem(m_hwnd, nullptr, FALSE);
    // Without a control that takes Tab, the window itself gets the focus and so still receives
    // keys.
    SetFocus(first ? first : m_hwnd);
}

void NativeWindow::refreshWindow() {
    // True while placed is telling the model about a move; the notice that comes back must not
    // move the window again.
    if (updating() || !m_hwnd) return;
    // While this lives, placed ignores the WM_MOVE and WM_SIZE that the calls below cause.
    Updating updating(*this);
    SetWindowTextW(m_hwnd, Shown(m_window.caption()).c_str());
    RECT r;
    GetWindowRect(m_hwnd, &r);
    // A minimised or maximised window's rectangle is not its normal position, so it is neither
    // compared nor changed.
    if (StateOf(m_hwnd) == ui::WindowState::Normal && (r.left != m_window.left() || r.top != m_window.top()))
        SetWindowPos(m_hwnd, nullptr, m_window.left(), m_window.top(), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // ShowWindow would make a hidden window visible too early; show applies the state when the
    // time comes.
    if (IsWindowVisible(m_hwnd) && StateOf(m_hwnd) != m_window.state()) {
        ShowWindow(m_hwnd, m_window.state() == ui::WindowState::Minimized   ? SW_MINIMIZE
                           : m_window.state() == ui::WindowState::Maximized ? SW_MAXIMIZE
                                                                            : SW_RESTORE);
    }
}

// The way back from refreshWindow: what the user did to the window is written to the model,
// position and state only where they differ.
void NativeWindow::placed() {
    if (!alive() || updating() || !m_hwnd) return;
    Updating updating(*this);
    RECT r;
    GetWindowRect(m_hwnd, &r);
    const ui::WindowState state = StateOf(m_hwnd);
    if (state == ui::WindowState::Normal && (r.left != m_window.left() || r.top != m_window.top()))
        m_window.setPosition(r.left, r.top);
    if (state != m_window.state()) m_window.setState(state);
    // Only a normal size is recorded, so the model keeps it while the window is minimised or
    // maximised.
    if (state == ui::WindowState::Normal) m_window.setSize(r.right - r.left, r.bottom - r.top);
}

void NativeWindow::modelClosed() {
    m_modelClosed = true;
    *m_alive = false;
    for (auto& native : m_controls) native->detach();
    if (m_menu) m_menu->detach();
    if (m_onClosed) m_onClosed();
    // Only hidden here; the destructor destroys the window.
    ShowWindow(m_hwnd, SW_HIDE);
}

ui::Button* NativeWindow::defaultButton() const {
    for (ui::Control* control : m_window.controls()) {
        auto* button = dynamic_cast<ui::Button*>(control);
        if (button && button->isDefault()) return button;
    }
    return nullptr;
}

void NativeWindow::escape() {
    for (ui::Control* control : m_window.controls()) {
        auto* button = dynamic_cast<ui::Button*>(control);
        if (!button || !button->isCancel()) continue;
        if (button->enabled() && controlOf(*button)->shown()) callModel([button] { button->click(); });
        // The first cancel button decides: if it is disabled or hidden, Escape does nothing and no
        // other is tried.
        return;
    }
}

void NativeWindow::enter() {
    ui::Button* button = defaultButton();
    // The key can ask for a button that is greyed or out of sight, so both are checked before the
    // click.
    if (button && button->enabled() && controlOf(*button)->shown()) callModel([button] { button->click(); });
}

void NativeWindow::controlEntered(NativeControl& control) {
    // Entering another control ends the stay on the frame, so the next move over its bare part
    // reports a new entry.
    if (&control != m_hoverFrame) m_hoverFrame = nullptr;
}

// True means that the message has been dealt with and must not be dispatched again.
bool NativeWindow::translate(MSG& message) {
    if (!alive()) return false;
    // Shortcuts come before the dialog keys. Ctrl with Alt is left out because AltGr arrives that
    // way and types characters.
    if (message.message == WM_KEYDOWN && m_menu && (GetKeyState(VK_CONTROL) & 0x8000) &&
        !(GetKeyState(VK_MENU) & 0x8000) && m_menu->shortcut(message.wParam))
        return true;
    return IsDialogMessageW(m_hwnd, &message);
}

LRESULT NativeWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND: {
            if (!alive()) return 0;
            const int id = LOWORD(wParam);
            // lParam is the control's window for a control's notice and 0 for a menu choice.
            if (lParam) {
                if (NativeControl* native = controlOf(reinterpret_cast<HWND>(lParam))) {
                    // Enter on the default button comes as its click.
                    native->command(HIWORD(wParam));
                    return 0;
                }
            }
            // IsDialogMessageW sends Enter and Escape as these two ids.
            if (id == IDOK) {
                enter();
            } else if (id == IDCANCEL) {
                escape();
            } else if (m_menu && HIWORD(wParam) == 0) {
                m_menu->chosen(id);
            }
            return 0;
        }
        case DM_GETDEFID: {
            ui::Button* button = defaultButton();
            if (!button || !alive()) return 0;
            // IsDialogMessageW asks this to learn which button Enter presses; the 0 above says
            // that there is none.
            return MAKELRESULT(controlOf(*button)->id(), DC_HASDEFID);
        }
        case WM_NOTIFY: {
            if (!alive()) return 0;
            auto* header = reinterpret_cast<NMHDR*>(lParam);
            if (NativeControl* native = controlOf(header->hwndFrom)) return native->notify(*header);
            return 0;
        }
        case WM_HSCROLL:
        case WM_VSCROLL:
            // lParam is 0 for a window's own scroll bars; only a control's bar names its window
            // here.
            if (alive() && lParam) {
                if (NativeControl* native = controlOf(reinterpret_cast<HWND>(lParam))) native->scrolled();
            }
            return 0;
        case WM_TIMER:
            if (alive()) {
                // A timer carries the id of its control, which leads back to it.
                if (NativeControl* native = controlById(static_cast<int>(wParam))) native->timer();
            }
            return 0;
        case WM_CLOSE:
            // A window that was built but never opened has nobody to ask.
            if (alive() && m_window.isOpen()) callModel([this] { m_window.requestClose(); });
            // Not passed on, as DefWindowProcW would destroy the window. The model decides, and a
            // real close comes back through modelClosed.
            return 0;
        case WM_SIZE:
            // For a minimised window this returns at once, yet placed still reports the new state
            // to the model.
            arrange();
            placed();
            return 0;
        case WM_MOVE:
            placed();
            return 0;
        case WM_ACTIVATE:
            // The keyboard comes back to the control that had it when the window was left.
            if (LOWORD(wParam) == WA_INACTIVE) {
                HWND focus = GetFocus();
                if (focus && IsChild(m_hwnd, focus)) m_lastFocus = focus;
            } else if (!IsIconic(m_hwnd)) {
                // The remembered window may have been destroyed or hidden in the meantime; then
                // the first control that takes Tab gets the focus.
                HWND back = m_lastFocus && IsWindow(m_lastFocus) && IsWindowVisible(m_lastFocus)
                                ? m_lastFocus
                                : GetNextDlgTabItem(m_hwnd, nullptr, FALSE);
                SetFocus(back ? back : m_hwnd);
            }
            // The default handling would put the focus on the window itself and undo the choice
            // above.
            return 0;
        case WM_GETMINMAXINFO: {
            auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
            // fitWindow keeps this size; the user cannot drag the window any smaller.
            info->ptMinTrackSize = {m_leastWindow.width, m_leastWindow.height};
            return 0;
        }
        case WM_SETCURSOR:
            if (m_host.busy()) {
                SetCursor(LoadCursorW(nullptr, IDC_WAIT));
                // Child windows ask their parent first by default, so TRUE keeps the wait cursor
                // over them too.
                return TRUE;
            }
            break;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN: {
            HDC dc = reinterpret_cast<HDC>(wParam);
            SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
            SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
            // The control's background is painted with this brush; it belongs to the system and is
            // not to be deleted.
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
        }
        case WM_MOUSEMOVE: {
            // The mouse on the bare part of a frame (the tool bar) enters the frame.
            if (!alive()) break;
            // Signed, since coordinates can be negative while the mouse is captured.
            const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
            for (auto& native : m_controls) {
                const Rect& r = native->placedAt();
                if (native->control().kind() != ui::ControlKind::Frame || !native->shown()) continue;
                if (at.x < r.left || at.y < r.top || at.x >= r.right() || at.y >= r.bottom()) continue;
                // Still in the same frame: one entry is reported, not one for each move.
                if (m_hoverFrame == native.get()) break;
                m_hoverFrame = native.get();
                ui::Control& frame = native->control();
                if (frame.onMouseEnter) callModel([&frame] { frame.mouseEnter(); });
                break;
            }
            break;
        }
        default:
            break;
    }
    return DefWindowProcW(m_hwnd, message, wParam, lParam);
}

}  // namespace win32front
