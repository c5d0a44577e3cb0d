/*
 * Keeps each native control and its ui control in step. User input arrives through a subclass hook
 * or toModel and goes to the model by way of the window's callModel; refresh carries the model's
 * state back to the screen and asks for a new layout when visibility or needed size changes. Model
 * code may close the window, so alive() is asked again after such calls before the native side is
 * touched. Input that arrives while the window is updating is not passed on as the user's.
 */
#include "win32/Win32Control.h"

#include <windows.h>
#include <commctrl.h>

#include "win32/Win32Host.h"
#include "win32/Win32View.h"

namespace win32front {

namespace {

// Procedure and id together identify the hook, so setting and removing it must use the same pair.
constexpr UINT_PTR kHookId = 1;

LRESULT CALLBACK ControlHook(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
    auto* native = reinterpret_cast<NativeControl*>(data);
    switch (message) {
        case WM_GETDLGCODE:
            // A control that handles its own key presses sees Enter before the default button does.
            if (lParam && native->control().onKeyPress && reinterpret_cast<const MSG*>(lParam)->message == WM_KEYDOWN &&
                reinterpret_cast<const MSG*>(lParam)->wParam == VK_RETURN)
                return DefSubclassProc(hwnd, message, wParam, lParam) | DLGC_WANTMESSAGE;
            break;
        case WM_CHAR:
            // Values from 0xD800 up are left to the control, which keeps halves of surrogate pairs
            // away from the key press event.
            if (native->control().onKeyPress && wParam < 0xD800) {
                if (native->keyTyped(hwnd, static_cast<wchar_t>(wParam))) return 0;
            }
            break;
        case WM_MOUSEMOVE:
            native->mouseMoved(hwnd);
            break;
        case WM_MOUSELEAVE:
            native->mouseMoved(nullptr);
            break;
        case WM_VSCROLL:
        case WM_MOUSEWHEEL:
        case WM_KEYUP: {
            // The control handles the message first, so scrolled() finds the new position rather
            // than the old one.
            const LRESULT result = DefSubclassProc(hwnd, message, wParam, lParam);
            native->scrolled();
            return result;
        }
        case WM_NCDESTROY:
            // The hook must come off before the window is gone; the message still goes on to the
            // default handling below.
            RemoveWindowSubclass(hwnd, ControlHook, kHookId);
            break;
        default:
            break;
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

}  // namespace

NativeControl::NativeControl(NativeWindow& window, ui::Control& control)
    : m_window(window), m_control(control), m_id(window.nextControlId()) {}

void NativeControl::create(const wchar_t* windowClass, DWORD style, DWORD exStyle, const std::wstring& text) {
    // Created with no size and without WS_VISIBLE of its own; place and refresh supply both. For a
    // child window the menu argument carries the control id.
    m_hwnd = CreateWindowExW(exStyle, windowClass, text.c_str(), WS_CHILD | style, 0, 0, 0, 0, m_window.hwnd(),
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(m_id)), GetModuleHandleW(nullptr), nullptr);
    applyFont();
    watch(m_hwnd);
}

void NativeControl::watch(HWND child) {
    // The hook holds a plain pointer to this object, which must therefore stay at its address for
    // as long as the child can receive messages.
    if (child) SetWindowSubclass(child, ControlHook, kHookId, reinterpret_cast<DWORD_PTR>(this));
}

bool NativeControl::shown() const {
    if (!m_placed || !m_control.visible()) return false;
    // The native control is a child of the window, not of its frame, so hiding a frame does not
    // hide it; the frames are asked in turn up to the outermost.
    return !m_frame || m_frame->shown();
}

void NativeControl::place(const Rect& r) {
    m_rect = r;
    if (m_hwnd) MoveWindow(m_hwnd, r.left, r.top, r.width, r.height, TRUE);
    placed();
}

Size NativeControl::least() const {
    // Measured on first use and kept until refresh clears the mark.
    if (!m_measured) {
        m_least = measure();
        m_measured = true;
    }
    return m_least;
}

void NativeControl::refresh() {
    if (!m_window.alive()) return;
    // Setting a native value can send the same notification as a user's action; toModel drops
    // calls made while the window is updating.
    NativeWindow::Updating updating(m_window);
    update();
    // The update may have changed the text or font, so the next least() has to measure again.
    m_measured = false;
    if (!m_hwnd) return;
    EnableWindow(m_hwnd, m_control.enabled());
    const bool shownNow = shown();
    // Only a real change shows or hides the control and costs a layout. Otherwise a shown control
    // asks for one when it has outgrown its place, for example when it needs 120 pixels and has
    // 100.
    if (shownNow != m_shown) {
        m_shown = shownNow;
        ShowWindow(m_hwnd, shownNow ? SW_SHOWNA : SW_HIDE);
        m_window.relayout();
    } else if (shownNow && (least().width > m_rect.width || least().height > m_rect.height)) {
        // A longer caption takes the room it needs; the window grows when it must.
        m_window.relayout();
    }
}

void NativeControl::toModel(const std::function<void()>& call) {
    if (m_window.updating() || !m_window.alive()) return;
    m_window.callModel(call);
    // Shows what the model made of the input, which may differ from what was entered; refresh
    // itself returns if the call closed the window.
    refresh();
}

HFONT NativeControl::font() const {
    FontSet& fonts = m_window.host().fontSet();
    // The control's own font comes first, then the display font for messages, then the common one.
    if (m_control.ownFont()) return fonts.font(m_control.fontFamily(), m_control.fontSize());
    if (m_control.messageFont()) {
        const ui::DisplayFont wanted = m_window.host().displayFont();
        return fonts.font(wanted.family, wanted.pointSize);
    }
    return fonts.ui();
}

void NativeControl::applyFont() {
    HFONT wanted = font();
    // An unchanged handle is not sent again, which saves a repaint.
    if (!m_hwnd || wanted == m_font) return;
    m_font = wanted;
    SendMessageW(m_hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(wanted), TRUE);
}

void NativeControl::setText(const std::wstring& text) {
    const int length = GetWindowTextLengthW(m_hwnd);
    // One extra place holds the terminating null: "abc" has length 3, needs 4, and is cut back to
    // 3 before the comparison.
    std::wstring now(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(m_hwnd, now.data(), length + 1);
    now.resize(static_cast<std::size_t>(length));
    // Writing equal text again would move the caret of an edit control back to the start while the
    // user types.
    if (now != text) SetWindowTextW(m_hwnd, text.c_str());
}

bool NativeControl::updating() const { return m_window.updating(); }

// The key press event sees the typed character; it may swallow it (0) or
// replace it, which is then typed instead.
bool NativeControl::keyTyped(HWND target, wchar_t key) {
    if (updating()) return false;
    int result = key;
    m_window.callModel([&] { result = m_control.keyPress(key); });
    // Unchanged, the key goes the normal way through the hook. If 'a' (97) comes back as 'A' (65),
    // 65 is sent past the hook, so the event is not raised twice, and true drops the 97.
    if (result == key) return false;
    if (result > 0 && result < 0xD800 && m_window.alive())
        DefSubclassProc(target, WM_CHAR, static_cast<WPARAM>(result), 0);
    return true;
}

void NativeControl::mouseMoved(HWND target) {
    if (!target) {
        m_mouseInside = false;
        return;
    }
    // Mouse moves come in a stream; only the first after entering goes further.
    if (m_mouseInside) return;
    m_mouseInside = true;
    // Windows sends WM_MOUSELEAVE only on request and once per request, so each entry asks anew.
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, target, 0};
    TrackMouseEvent(&track);
    m_window.controlEntered(*this);
    if (m_control.onMouseEnter && m_window.alive()) m_window.callModel([this] { m_control.mouseEnter(); });
}

std::unique_ptr<NativeControl> MakeNativeControl(NativeWindow& window, ui::Control& control) {
    using K = ui::ControlKind;
    // The casts are unchecked: kind() must match the control's real class. A kind without a case
    // gives a null pointer.
    switch (control.kind()) {
        case K::Label:
            return NativeLabel(window, static_cast<ui::Label&>(control));
        case K::Button:
            return NativeButton(window, static_cast<ui::Button&>(control));
        case K::PictureButton:
            return NativePictureButton(window, static_cast<ui::PictureButton&>(control));
        case K::TextBox:
            return NativeTextBox(window, static_cast<ui::TextBox&>(control));
        case K::CheckBox:
            return NativeCheckBox(window, static_cast<ui::CheckBox&>(control));
        case K::OptionButton:
            return NativeOptionButton(window, static_cast<ui::OptionButton&>(control));
        case K::Frame:
            return NativeFrame(window, static_cast<ui::Frame&>(control));
        case K::Slider:
            return NativeSlider(window, static_cast<ui::Slider&>(control));
        case K::Timer:
            return NativeTimer(window, static_cast<ui::Timer&>(control));
        case K::ListBox:
            return NativeListBox(window, static_cast<ui::ListBox&>(control));
        case K::ComboBox:
            return NativeComboBox(window, static_cast<ui::ComboBox&>(control));
        case K::Grid:
            return NativeGrid(window, static_cast<ui::Grid&>(control));
        case K::DriveList:
            return NativeDriveList(window, static_cast<ui::DriveList&>(control));
        case K::DirList:
            return NativeDirList(window, static_cast<ui::DirList&>(control));
        case K::FileList:
            return NativeFileList(window, static_cast<ui::FileList&>(control));
    }
    return nullptr;
}

}  // namespace win32front
