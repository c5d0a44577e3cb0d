/*
 * Runs the program's windows on Win32: it builds a native view for each model window, pumps
 * messages and answers the model's requests for boxes, help and fonts. Messages go through
 * dispatch(), whichever loop fetched them: exec() for the program, runModal() for a dialog,
 * yield() during long work. An exception from model code is held by callModel() and thrown again
 * by the loop, outside the window procedures. The views are kept by model window, and the stack of
 * open windows decides who owns a new one.
 */
#include "win32/Win32Host.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>

#include "platform/Fonts.h"
#include "ui/FatalError.h"
#include "ui/Window.h"
#include "win32/Win32Dialogs.h"
#include "win32/Win32Text.h"
#include "win32/Win32View.h"

namespace win32front {

namespace {

UINT BoxIcon(ui::Icon icon) {
    switch (icon) {
        case ui::Icon::Exclamation:
            return MB_ICONEXCLAMATION;
        case ui::Icon::Information:
            return MB_ICONINFORMATION;
        case ui::Icon::Question:
            return MB_ICONQUESTION;
        case ui::Icon::Stop:
            return MB_ICONSTOP;
        case ui::Icon::None:
            break;
    }
    return 0;
}

UINT BoxButtons(ui::Buttons buttons) {
    switch (buttons) {
        case ui::Buttons::OK:
            return MB_OK;
        case ui::Buttons::OKCancel:
            return MB_OKCANCEL;
        case ui::Buttons::YesNo:
            return MB_YESNO;
    }
    return MB_OK;
}

}  // namespace

Win32Host::Win32Host() {
    // Registers the window classes of the common controls, such as the trackbar, before a control
    // is created from them.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
}

Win32Host::~Win32Host() {
    while (m_busy > 0) setBusy(false);
    m_views.clear();
    m_help.reset();
}

NativeWindow& Win32Host::build(ui::Window& window) {
    // An older view of the same window goes first, so it cannot be picked as the owner of the new
    // one.
    m_views.erase(&window);
    auto view = std::make_unique<NativeWindow>(window, *this, window.isMainWindow() ? nullptr : activeOwner());
    NativeWindow& built = *view;
    m_views[&window] = std::move(view);
    return built;
}

NativeWindow* Win32Host::viewOf(const ui::Window& window) const {
    auto found = m_views.find(&window);
    return found == m_views.end() ? nullptr : found->second.get();
}

// Modal over the window that opened it: the top of the open windows that has a view.
HWND Win32Host::activeOwner() const {
    for (auto it = openWindows().rbegin(); it != openWindows().rend(); ++it) {
        if (NativeWindow* view = viewOf(**it)) {
            // A window that is built but not yet shown is passed over, as a dialog owned by a
            // hidden window would not stand over anything.
            if (IsWindowVisible(view->hwnd())) return view->hwnd();
        }
    }
    return nullptr;
}

// The view whose top-level window the message belongs to may consume it, then the help window;
// what neither takes goes the ordinary way.
void Win32Host::dispatch(MSG& message) {
    HWND top = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    for (const auto& [window, view] : m_views) {
        if (view->hwnd() == top && view->translate(message)) return;
    }
    if (m_help && m_help->translate(message)) return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

int Win32Host::exec() {
    // Something may have failed before the loop began; it is thrown here rather than after waiting
    // for a message.
    rethrowPending();
    MSG message;
    while (!m_mainClosed && !m_pending && GetMessageW(&message, nullptr, 0, 0) > 0) dispatch(message);
    rethrowPending();
    return 0;
}

void Win32Host::callModel(const std::function<void()>& call) {
    try {
        ui::ReportingFileErrors(*this, call);
    } catch (...) {
        // Only the first exception is kept; later ones are often its consequences. It must not
        // travel through the system's code that called the window procedure.
        if (!m_pending) m_pending = std::current_exception();
        PostMessageW(nullptr, WM_NULL, 0, 0);  // wakes the loop that ends
    }
}

void Win32Host::rethrowPending() {
    if (!m_pending) return;
    // Cleared before it is thrown, so an outer loop does not throw the same exception a second
    // time.
    std::rethrow_exception(std::exchange(m_pending, nullptr));
}

ui::Answer Win32Host::showMessage(const ui::Message& message) {
    const std::wstring text = WithCrLf(Shown(message.text));
    const std::wstring title = Shown(message.title);
    const int answer = MessageBoxW(activeOwner(), text.c_str(), title.c_str(),
                                   BoxIcon(message.icon) | BoxButtons(message.buttons) | MB_TASKMODAL);
    // Cancel and 0, which a failed call returns, both fall through to the answers below the
    // switch.
    switch (answer) {
        case IDOK:
            return ui::Answer::OK;
        case IDYES:
            return ui::Answer::Yes;
        case IDNO:
            return ui::Answer::No;
        default:
            break;
    }
    // Closed by the title bar or Escape: the safe answer of the question.
    if (message.buttons == ui::Buttons::YesNo) return ui::Answer::No;
    return message.buttons == ui::Buttons::OK ? ui::Answer::OK : ui::Answer::Cancel;
}

std::optional<std::string> Win32Host::inputBox(const std::string& prompt, const std::string& title,
                                               const std::string& defaultText) {
    InputBoxWindow box(prompt, title, defaultText);
    // Nothing is returned unless the box was confirmed, so a confirmed empty text differs from a
    // cancelled box.
    if (showModal(box) != ui::Closed::Confirmed) return std::nullopt;
    return box.answer();
}

// Builds the view ahead of showing, so the model knows its outer size. runModal() and show() then
// find this view and use it.
void Win32Host::prepare(ui::Window& window) {
    NativeWindow& view = build(window);
    RECT r;
    GetWindowRect(view.hwnd(), &r);
    window.setSize(r.right - r.left, r.bottom - r.top);
}

void Win32Host::runModal(ui::Window& window) {
    NativeWindow* view = viewOf(window);
    if (!view) view = &build(window);
    // Every other window of the program waits while this one is open.
    std::vector<HWND> waiting;
    for (const auto& [other, otherView] : m_views) {
        // Only windows that are enabled now are noted. If main window A waits for dialog B and B
        // opens C, C notes B alone; A stays disabled when C ends, until B ends too.
        if (otherView.get() != view && IsWindowEnabled(otherView->hwnd())) waiting.push_back(otherView->hwnd());
    }
    if (m_help && IsWindowEnabled(m_help->hwnd())) waiting.push_back(m_help->hwnd());
    for (HWND hwnd : waiting) EnableWindow(hwnd, FALSE);
    bool released = false;
    const auto release = [&] {
        // Runs when the view closes and again after the loop, which can also end by an exception
        // or a quit message. The flag makes the second call do nothing.
        if (released) return;
        released = true;
        for (HWND hwnd : waiting) {
            // A waiting window may have been destroyed in the meantime.
            if (IsWindow(hwnd)) EnableWindow(hwnd, TRUE);
        }
    };
    view->setClosedHandler(release);
    view->show();
    MSG message;
    while (!view->isClosed() && !m_pending) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got <= 0) {
            PostQuitMessage(0);  // for the loop below this one
            break;
        }
        dispatch(message);
    }
    release();
    // The view's closed handler refers to variables of this function, so the view is dropped
    // before returning.
    m_views.erase(&window);
    if (HWND owner = activeOwner()) SetForegroundWindow(owner);
    // Last, so the other windows are enabled again even when the dialog ended by an exception.
    rethrowPending();
}

void Win32Host::show(ui::Window& window) {
    NativeWindow* view = viewOf(window);
    if (!view) view = &build(window);
    // The main window is the program: closing it ends the message loop.
    m_mainClosed = false;
    view->setClosedHandler([this] {
        m_mainClosed = true;
        // GetMessageW in exec() would sleep until the next message; this one makes it return so
        // the loop sees the flag.
        PostMessageW(nullptr, WM_NULL, 0, 0);
    });
    view->show();
}

void Win32Host::setBusy(bool busy) {
    // Calls nest: after two starts and one end the wait cursor stays. An end without a start is
    // ignored.
    if (busy) {
        ++m_busy;
    } else if (m_busy > 0) {
        --m_busy;
    }
    SetCursor(LoadCursorW(nullptr, m_busy > 0 ? IDC_WAIT : IDC_ARROW));
}

HelpWindow& Win32Host::helpWindow() {
    // Made at the first request for help and kept after that, so hiding it keeps its place.
    if (!m_help) m_help = std::make_unique<HelpWindow>(*this);
    return *m_help;
}

void Win32Host::showHelp(int topic) { helpWindow().showTopic(helpFile(), topic); }

void Win32Host::showHelpIndex() { helpWindow().showIndex(helpFile()); }

void Win32Host::closeHelp() {
    if (m_help) m_help->hide();
}

ui::ScreenSize Win32Host::screenSize() const {
    RECT area{};
    // The work area leaves out the taskbar.
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return {static_cast<int>(area.right - area.left), static_cast<int>(area.bottom - area.top)};
}

std::vector<std::string> Win32Host::fonts() const { return platform::ScreenFonts(); }

void Win32Host::yield() {
    MSG message;
    // Handles what is already waiting and returns without sleeping.
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // PeekMessageW has taken the quit message off the queue, so it is posted again for the
            // loop that called the model.
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        dispatch(message);
    }
    rethrowPending();
}

}  // namespace win32front
