#pragma once
// One control of the window model and the native control that shows it. The
// model is the truth: refresh() copies it into the control, and the control's
// notifications go back through the model's setters and events. While the
// view copies from the model it ignores the notifications, so nothing echoes back.
#include <windows.h>

#include <functional>
#include <memory>

#include "ui/Control.h"
#include "ui/FileControls.h"
#include "ui/ListControls.h"
#include "win32/Win32Fonts.h"

namespace win32front {

class NativeWindow;

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool contains(const Rect& r) const {
        return r.left >= left && r.top >= top && r.right() <= right() && r.bottom() <= bottom();
    }
    bool intersects(const Rect& r) const {
        return r.left < right() && left < r.right() && r.top < bottom() && top < r.bottom();
    }
};

class NativeControl {
public:
    NativeControl(NativeWindow& window, ui::Control& control);
    virtual ~NativeControl() = default;
    NativeControl(const NativeControl&) = delete;
    NativeControl& operator=(const NativeControl&) = delete;

    ui::Control& control() const { return m_control; }
    // Null for controls that are not shown (timers).
    HWND hwnd() const { return m_hwnd; }
    int id() const { return m_id; }

    // The smallest size that shows the control whole, with its font; measured
    // again after each change of the model.
    Size least() const;
    // Whether it takes the room left over across and down.
    virtual bool growsWide() const { return false; }
    virtual bool growsTall() const { return false; }

    // Controls the layout does not place stay hidden; so does what lies in a hidden frame.
    void setPlaced(bool on) { m_placed = on; }
    bool placed() const { return m_placed; }
    void setFrame(NativeControl* frame) { m_frame = frame; }
    NativeControl* frame() const { return m_frame; }
    bool shown() const;
    // Where the layout put it, in the window's client area.
    void place(const Rect& r);
    const Rect& placedAt() const { return m_rect; }

    void refresh();
    // The window has closed: no more input reaches the model.
    virtual void detach() {}

    // Notifications from the window procedure.
    virtual void command(int /*code*/) {}
    virtual LRESULT notify(NMHDR& /*header*/) { return 0; }
    virtual void scrolled() {}
    virtual void timer() {}
    // A key typed into it: true when the model swallowed or replaced it.
    bool keyTyped(HWND target, wchar_t key);
    void mouseMoved(HWND target);

protected:
    virtual Size measure() const = 0;
    // After the control moved to where the layout put it.
    virtual void placed() {}
    // The native control, with the font in use and the view's message hook.
    void create(const wchar_t* windowClass, DWORD style, DWORD exStyle = 0, const std::wstring& text = {});
    // Another native window that takes the control's keys (the edit part of a combo box).
    void watch(HWND child);
    // The kind's own properties, model to control.
    virtual void update() = 0;
    // Control to model, unless the view is copying from the model; the control
    // is refreshed afterwards in case the model kept its value.
    void toModel(const std::function<void()>& call);
    // The display font of the settings while the control shows message text, its own font, or the UI font.
    HFONT font() const;
    void applyFont();
    FontMeasures measures() const { return MeasuresOf(font()); }
    // Sets the window text when it differs.
    void setText(const std::wstring& text);
    bool updating() const;

    NativeWindow& m_window;

private:
    ui::Control& m_control;
    HWND m_hwnd = nullptr;
    HFONT m_font = nullptr;
    int m_id;
    bool m_placed = false;
    bool m_shown = false;
    bool m_mouseInside = false;
    NativeControl* m_frame = nullptr;
    Rect m_rect;
    mutable Size m_least;
    mutable bool m_measured = false;
};

std::unique_ptr<NativeControl> MakeNativeControl(NativeWindow& window, ui::Control& control);

// Native controls by kind (Win32Controls.cpp, Win32Lists.cpp).
std::unique_ptr<NativeControl> NativeLabel(NativeWindow&, ui::Label&);
std::unique_ptr<NativeControl> NativeButton(NativeWindow&, ui::Button&);
std::unique_ptr<NativeControl> NativePictureButton(NativeWindow&, ui::PictureButton&);
std::unique_ptr<NativeControl> NativeTextBox(NativeWindow&, ui::TextBox&);
std::unique_ptr<NativeControl> NativeCheckBox(NativeWindow&, ui::CheckBox&);
std::unique_ptr<NativeControl> NativeOptionButton(NativeWindow&, ui::OptionButton&);
std::unique_ptr<NativeControl> NativeFrame(NativeWindow&, ui::Frame&);
std::unique_ptr<NativeControl> NativeSlider(NativeWindow&, ui::Slider&);
std::unique_ptr<NativeControl> NativeTimer(NativeWindow&, ui::Timer&);
std::unique_ptr<NativeControl> NativeListBox(NativeWindow&, ui::ListBox&);
std::unique_ptr<NativeControl> NativeComboBox(NativeWindow&, ui::ComboBox&);
std::unique_ptr<NativeControl> NativeGrid(NativeWindow&, ui::Grid&);
std::unique_ptr<NativeControl> NativeDriveList(NativeWindow&, ui::DriveList&);
std::unique_ptr<NativeControl> NativeDirList(NativeWindow&, ui::DirList&);
std::unique_ptr<NativeControl> NativeFileList(NativeWindow&, ui::FileList&);

}  // namespace win32front
