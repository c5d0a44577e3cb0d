/*
 * Measures the native controls of a window and returns a line of text for each layout problem
 * found. Controls that have a native window and the visible style are gathered first. Each is held
 * against the client area, its frame and its least size, then every pair is tested for overlap,
 * and the menu bar comes last. All rectangles are in the window's client coordinates, so they
 * compare directly.
 */
#include "win32/Win32Check.h"

#include <windows.h>

#include "win32/Win32View.h"

namespace win32front {

namespace {

std::string Geometry(const Rect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
}

// Where the native control stands in its window's client area.
Rect InWindow(const NativeControl& native, HWND window) {
    RECT r;
    // GetWindowRect gives screen coordinates. In the mapping the null source stands for the
    // screen, and 2 converts both corners of the RECT, taken as two points.
    GetWindowRect(native.hwnd(), &r);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
    return {static_cast<int>(r.left), static_cast<int>(r.top), static_cast<int>(r.right - r.left),
            static_cast<int>(r.bottom - r.top)};
}

bool Encloses(const NativeControl& frame, const NativeControl& control) {
    // Climbs through the frames around the control, so a frame counts at any depth; a control does
    // not enclose itself.
    for (const NativeControl* up = control.frame(); up; up = up->frame()) {
        if (up == &frame) return true;
    }
    return false;
}

}  // namespace

std::vector<std::string> NativeLayoutProblems(const NativeWindow& view) {
    std::vector<std::string> problems;
    std::vector<const NativeControl*> shown;
    for (const auto& native : view.controls()) {
        // Reads the control's own style bit; IsWindowVisible would also be false while the parent
        // window is hidden.
        if (native->hwnd() && (GetWindowLongPtrW(native->hwnd(), GWL_STYLE) & WS_VISIBLE)) shown.push_back(native.get());
    }
    RECT client;
    GetClientRect(view.hwnd(), &client);
    const Rect inside{0, 0, static_cast<int>(client.right), static_cast<int>(client.bottom)};
    for (const NativeControl* native : shown) {
        const std::string& name = native->control().name();
        const Rect r = InWindow(*native, view.hwnd());
        if (!inside.contains(r)) problems.push_back(name + " lies outside the window at " + Geometry(r));
        if (const NativeControl* frame = native->frame(); frame && !InWindow(*frame, view.hwnd()).contains(r))
            problems.push_back(name + " lies outside its frame " + frame->control().name() + " at " + Geometry(r));
        const Size least = native->least();
        if (r.width < least.width || r.height < least.height)
            problems.push_back(name + " is cut off: " + Geometry(r) + " but needs " + std::to_string(least.width) +
                               "x" + std::to_string(least.height));
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // Starting at i + 1 takes each pair once: three controls give 0-1, 0-2 and 1-2.
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const NativeControl& a = *shown[i];
            const NativeControl& b = *shown[j];
            if (Encloses(a, b) || Encloses(b, a)) continue;  // a frame and what it holds
            if (InWindow(a, view.hwnd()).intersects(InWindow(b, view.hwnd())))
                problems.push_back(a.control().name() + " overlaps " + b.control().name());
        }
    }
    if (view.menuBarWraps()) problems.push_back("the menu bar breaks onto a second line");
    return problems;
}

}  // namespace win32front
