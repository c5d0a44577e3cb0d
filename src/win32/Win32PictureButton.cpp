// A picture in a raised frame, as the tool bar's image buttons are drawn:
// white light lines on the top and left, dark grey shadows on the bottom and
// right. Pressed, the frame is sunk and the picture sits 2 pixels lower.
// Disabled, it is flat and the picture grey.
#include "win32/Win32Control.h"
#include "win32/Win32Pictures.h"
#include "win32/Win32View.h"

namespace win32front {

namespace {

constexpr int kPicture = 32;
constexpr int kBorder = 4;  // frame and gap around the picture
constexpr int kPressShift = 2;
constexpr const wchar_t* kClass = L"QuillbayPictureButton";

// The end point itself is not drawn, as LineTo stops just short of it.
void Line(HDC dc, COLORREF colour, int x0, int y0, int x1, int y1) {
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, x0, y0, nullptr);
    LineTo(dc, x1, y1);
    // A pen cannot be deleted while it is selected, so the old one goes back first.
    SelectObject(dc, old);
    DeleteObject(pen);
}

// A child window that paints itself and turns mouse messages into model calls. It keeps no pressed
// state of its own but reads it from the model when painting.
class PictureButtonControl : public NativeControl {
public:
    PictureButtonControl(NativeWindow& window, ui::PictureButton& button)
        : NativeControl(window, button), m_model(button) {
        Register();
        create(kClass, 0);
        // Until this is set, Procedure leaves messages to DefWindowProcW, so none of its own
        // handling runs on a half-built object.
        SetWindowLongPtrW(hwnd(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }

    // 32 + 2 * 4 gives 40 pixels each way, whatever the picture.
    Size measure() const override { return {kPicture + 2 * kBorder, kPicture + 2 * kBorder}; }

protected:
    // Draws nothing itself: the window is marked for repaint, and paint then reads the model's
    // current state.
    void update() override { InvalidateRect(hwnd(), nullptr, TRUE); }

private:
    static void Register() {
        // The static initialiser runs once, so the class is registered once for however many
        // buttons are made.
        static const bool registered = [] {
            WNDCLASSW wc{};
            wc.lpfnWndProc = Procedure;
            wc.hInstance = GetModuleHandleW(nullptr);
            wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
            wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
            wc.lpszClassName = kClass;
            return RegisterClassW(&wc) != 0;
        }();
        (void)registered;
    }

    static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* self = reinterpret_cast<PictureButtonControl*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (self) {
            switch (message) {
                case WM_PAINT:
                    self->paint();
                    return 0;
                case WM_LBUTTONDOWN:
                    // With the capture, the release arrives here even when the mouse has left the
                    // button by then.
                    SetCapture(hwnd);
                    self->toModel([self] { self->m_model.mouseDown(); });
                    return 0;
                case WM_LBUTTONUP: {
                    // A release counts only while this window holds the capture, which a press on
                    // it has taken.
                    if (GetCapture() != hwnd) return 0;
                    ReleaseCapture();
                    RECT r;
                    GetClientRect(hwnd, &r);
                    // While captured, the mouse may be left of or above the window; the cast to
                    // short keeps -5 from being read as 65531.
                    const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
                    const bool inside = PtInRect(&r, at);
                    self->toModel([self, inside] {
                        self->m_model.mouseUp();
                        // The window is asked after mouseUp has run, so no click goes to one that
                        // is no longer open. Releasing outside the button ends the press without a
                        // click.
                        if (inside && self->m_model.window().isOpen()) self->m_model.click();
                    });
                    return 0;
                }
                default:
                    break;
            }
        }
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }

    void paint() {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd(), &ps);
        RECT r;
        GetClientRect(hwnd(), &r);
        FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
        const bool enabled = m_model.enabled();
        const bool pressed = enabled && m_model.pressed();
        // Centred in the client area: 40 pixels wide gives x = 4, and y is 4 at rest and 6 when
        // pressed.
        const int x = (r.right - kPicture) / 2;
        const int y = (r.bottom - kPicture) / 2 + (pressed ? kPressShift : 0);
        if (enabled) {
            // Two lines each side: the outer pair carries the state, the inner adds depth.
            const COLORREF light = RGB(0xff, 0xff, 0xff), shadow = RGB(0x80, 0x80, 0x80),
                           dark = RGB(0x50, 0x50, 0x50), mid = GetSysColor(COLOR_3DLIGHT);
            // The last pixels inside the client area, 39 for a 40 pixel button.
            const int right = r.right - 1, bottom = r.bottom - 1;
            Line(dc, pressed ? shadow : light, 0, 0, right, 0);
            Line(dc, pressed ? shadow : light, 0, 0, 0, bottom);
            // right + 1 is needed to fill the bottom right corner, as the end point is left out.
            Line(dc, pressed ? dark : shadow, 0, bottom, right + 1, bottom);
            Line(dc, pressed ? dark : shadow, right, 0, right, bottom);
            // The inner pair lies one pixel further in; mid lights its top and left when raised,
            // its bottom and right when pressed.
            Line(dc, pressed ? dark : mid, 1, 1, right - 1, 1);
            Line(dc, pressed ? dark : mid, 1, 1, 1, bottom - 1);
            Line(dc, pressed ? mid : shadow, 1, bottom - 1, right, bottom - 1);
            Line(dc, pressed ? mid : shadow, right - 1, 1, right - 1, bottom - 1);
        }
        const RECT box{x, y, x + kPicture, y + kPicture};
        DrawPicture(dc, m_model.picture(), box, !enabled);
        EndPaint(hwnd(), &ps);
    }

    ui::PictureButton& m_model;
};

}  // namespace

std::unique_ptr<NativeControl> NativePictureButton(NativeWindow& w, ui::PictureButton& c) {
    return std::make_unique<PictureButtonControl>(w, c);
}

}  // namespace win32front
