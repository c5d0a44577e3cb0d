// Native controls of the single-value kinds: labels, buttons, text, check and
// option buttons, frames, sliders and timers.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>

#include "common/Cp932.h"
#include "win32/Win32Control.h"
#include "win32/Win32Pictures.h"
#include "win32/Win32Text.h"
#include "win32/Win32View.h"

namespace win32front {

namespace {

// Added around the caption, and around the width hint, in ButtonControl::measure.
constexpr int kButtonPad = 24;
constexpr int kButtonLeast = 72;  // as wide as the OK of a message box
constexpr int kEditPad = 8;       // the sunken edge and the margins
constexpr int kMarkGap = 6;       // between a check mark and its caption

int MarkSize() { return GetSystemMetrics(SM_CXMENUCHECK); }

// One height for the one-line fields (text boxes, check and option buttons),
// as high as a closed combo box, so that fields side by side line up.
int FieldHeight(const FontMeasures& m) { return m.lineHeight + 9; }

class LabelControl : public NativeControl {
public:
    LabelControl(NativeWindow& window, ui::Label& label) : NativeControl(window, label) {
        // The wrapping style follows the height hint as it stands when the control is made;
        // update() later carries over only the caption.
        create(L"STATIC", label.heightLines() > 1 ? SS_LEFT : SS_LEFTNOWORDWRAP);
    }

    Size measure() const override {
        const FontMeasures m = measures();
        const std::wstring text = Shown(control().caption());
        const int lines = control().heightLines();
        if (lines > 1) {
            // The hint fixes the width at which the caption wraps. Without one the caption's own
            // unwrapped width is taken, so only its written line ends break it.
            const int width = control().widthChars() > 0 ? control().widthChars() * m.charWidth
                                                         : TextSize(font(), text, 0, true).width;
            // TextSize takes a width of 0 as "do not wrap", so the width is held at 1 or more,
            // here and in the result.
            const Size wrapped = TextSize(font(), text, std::max(width, 1), true);
            // The hinted lines are a minimum: 3 lines of 16 pixels reserve 48, but a caption that
            // wraps to 5 lines gets 80.
            return {std::max(width, 1), std::max(lines * m.lineHeight, wrapped.height)};
        }
        const Size shown = TextSize(font(), text, 0, true);
        // An empty caption measures 0 wide, yet the label keeps the hinted width and the height of
        // one line.
        return {std::max(shown.width, control().widthChars() * m.charWidth), std::max(shown.height, m.lineHeight)};
    }

protected:
    void update() override { setText(WithCrLf(Shown(control().caption()))); }
};

class ButtonControl : public NativeControl {
public:
    ButtonControl(NativeWindow& window, ui::Button& button) : NativeControl(window, button), m_model(button) {
        create(L"BUTTON", WS_TABSTOP | (button.isDefault() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON));
    }

    Size measure() const override {
        const FontMeasures m = measures();
        const Size text = TextSize(font(), Shown(m_model.caption()), 0, true);
        // With characters 8 wide, a hint of 10 gives 80 + 24 = 104, which wins over a caption of
        // 30 + 24 = 54 and the least width of 72. Without a hint this is 24 and never decides.
        const int hinted = m_model.widthChars() * m.charWidth + kButtonPad;
        return {std::max({text.width + kButtonPad, kButtonLeast, hinted}), text.height + 10};
    }

    void command(int code) override {
        // Other notification codes of the button are ignored. The refresh that toModel() makes
        // afterwards shows whatever the click changed in this button's model.
        if (code == BN_CLICKED) toModel([this] { m_model.click(); });
    }

protected:
    void update() override {
        setText(Shown(m_model.caption()));
        const LONG_PTR style = GetWindowLongPtrW(hwnd(), GWL_STYLE);
        // The low four bits of the style hold the button's type. Comparing first sends
        // BM_SETSTYLE, which redraws the button, only when the model's default state differs.
        const bool isDefault = (style & 0x0F) == BS_DEFPUSHBUTTON;
        if (isDefault != m_model.isDefault())
            SendMessageW(hwnd(), BM_SETSTYLE, m_model.isDefault() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
    }

private:
    ui::Button& m_model;
};

// A check box or option button: the mark, then the caption.
Size MarkedSize(const NativeControl& native, HFONT font, const FontMeasures& m) {
    // With a mark of 15, a caption of 50 and a hint of 10 characters 8 wide, the hint wins: 15 + 6
    // + 80 + 4 = 105. The height is the largest of caption, mark and field height, so these line
    // up with text boxes.
    const Size text = TextSize(font, Shown(native.control().caption()), 0, true);
    const int width = MarkSize() + kMarkGap + std::max(text.width, native.control().widthChars() * m.charWidth) + 4;
    return {width, std::max({text.height + 4, MarkSize() + 4, FieldHeight(m)})};
}

class CheckBoxControl : public NativeControl {
public:
    CheckBoxControl(NativeWindow& window, ui::CheckBox& box) : NativeControl(window, box), m_model(box) {
        // BS_CHECKBOX, not the automatic style: a click leaves the mark alone, and it changes only
        // when update() copies it from the model. If the model refuses the change, the mark never
        // shows it.
        create(L"BUTTON", WS_TABSTOP | BS_CHECKBOX);
    }

    Size measure() const override { return MarkedSize(*this, font(), measures()); }

    void command(int code) override {
        // The new state is worked out from the model, not from the control's mark.
        if (code == BN_CLICKED) toModel([this] { m_model.setChecked(!m_model.checked()); });
    }

protected:
    void update() override {
        setText(Shown(m_model.caption()));
        SendMessageW(hwnd(), BM_SETCHECK, m_model.checked() ? BST_CHECKED : BST_UNCHECKED, 0);
    }

private:
    ui::CheckBox& m_model;
};

// The model keeps its groups exclusive, so the buttons do not check themselves.
class OptionButtonControl : public NativeControl {
public:
    OptionButtonControl(NativeWindow& window, ui::OptionButton& option)
        : NativeControl(window, option), m_model(option) {
        create(L"BUTTON", WS_TABSTOP | BS_RADIOBUTTON);
    }

    Size measure() const override { return MarkedSize(*this, font(), measures()); }

    void command(int code) override {
        // A click only ever asks for true, so clicking the chosen button again does not clear it.
        // The others of its group are cleared by the model.
        if (code == BN_CLICKED) toModel([this] { m_model.setValue(true); });
    }

protected:
    void update() override {
        setText(Shown(m_model.caption()));
        SendMessageW(hwnd(), BM_SETCHECK, m_model.value() ? BST_CHECKED : BST_UNCHECKED, 0);
    }

private:
    ui::OptionButton& m_model;
};

class FrameControl : public NativeControl {
public:
    FrameControl(NativeWindow& window, ui::Frame& frame) : NativeControl(window, frame) {
        // A group box is a window of the BUTTON class. It has no WS_TABSTOP, as it takes no input.
        create(L"BUTTON", BS_GROUPBOX);
    }

    Size measure() const override {
        const FontMeasures m = measures();
        const Size text = TextSize(font(), Shown(control().caption()), 0, true);
        // With lines of 16 pixels, no height hint gives 16 + 16 = 32 and a hint of 5 lines gives
        // 80.
        return {std::max(text.width + 20, control().widthChars() * m.charWidth),
                std::max(m.lineHeight + 16, control().heightLines() * m.lineHeight)};
    }

protected:
    void update() override { setText(Shown(control().caption())); }
};

// Multi-line text keeps CR LF line ends in the model, as the files and the edit control do.
class TextBoxControl : public NativeControl {
public:
    TextBoxControl(NativeWindow& window, ui::TextBox& box) : NativeControl(window, box), m_model(box) {
        // Whether the text wraps is settled here, since an edit control takes its line and
        // wrapping styles at creation. Masking, read-only state and the length limit can change
        // later and are carried over by update().
        DWORD style = WS_TABSTOP;
        if (box.multiLine()) {
            // Message text keeps its columns unless it is read wrapped; other text wraps at the edge.
            const bool wrap = !box.messageFont() || box.wordWrap();
            // ES_WANTRETURN lets Enter start a new line instead of pressing the window's default
            // button.
            style |= ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL;
            // A multi-line edit control wraps at its edge unless it may scroll sideways, so
            // leaving this style out is what turns wrapping on.
            if (!wrap) style |= ES_AUTOHSCROLL | WS_HSCROLL;
        } else {
            style |= ES_AUTOHSCROLL;
        }
        if (box.masked()) style |= ES_PASSWORD;
        create(L"EDIT", style, WS_EX_CLIENTEDGE);
    }

    Size measure() const override {
        const FontMeasures m = measures();
        if (!m_model.multiLine()) {
            const int chars = m_model.widthChars() > 0 ? m_model.widthChars() : 16;
            // Without a hint, 16 characters of 8 pixels and the padding make 136.
            return {chars * m.charWidth + kEditPad, FieldHeight(m)};
        }
        const int chars = m_model.widthChars() > 0 ? m_model.widthChars() : 30;
        const int lines = m_model.heightLines() > 0 ? m_model.heightLines() : 6;
        // Asked of the native control rather than the model, so the room kept for the bar matches
        // the style the constructor chose.
        const bool hscroll = GetWindowLongPtrW(hwnd(), GWL_STYLE) & WS_HSCROLL;
        return {chars * m.charWidth + GetSystemMetrics(SM_CXVSCROLL) + kEditPad,
                lines * m.lineHeight + kEditPad + (hscroll ? GetSystemMetrics(SM_CYHSCROLL) : 0)};
    }
    bool growsWide() const override { return true; }
    bool growsTall() const override { return m_model.multiLine(); }

    void command(int code) override {
        // Text that update() puts into the control can raise EN_CHANGE too; it came from the model
        // and must not be written back.
        if (code != EN_CHANGE || updating()) return;
        const std::string text = Narrow(windowText());
        // The model's present text goes along with the typed one, so this must run before the
        // model is given the new text.
        toModel([this, text] { m_model.setText(common::KeepWrittenCodes(m_model.text(), text)); });
    }

protected:
    void update() override {
        applyFont();
        SendMessageW(hwnd(), EM_SETPASSWORDCHAR, m_model.masked() ? L'*' : 0, 0);
        SendMessageW(hwnd(), EM_SETREADONLY, m_model.readOnly(), 0);
        // Zero asks for the largest limit the edit control has. The limit holds for typing only;
        // text set by the view can be longer.
        SendMessageW(hwnd(), EM_SETLIMITTEXT, m_model.maxLength() > 0 ? m_model.maxLength() : 0, 0);
        const std::wstring text = m_model.multiLine() ? WithCrLf(Shown(m_model.text())) : Shown(m_model.text());
        const std::wstring shown = windowText();
        // Each typed character ends in a refresh through toModel(). Setting equal text again would
        // throw the caret back to the start, so it is left alone.
        if (shown == text) return;
        // The shown text must be a true beginning of the new one: "A" growing to "A, CR LF, B"
        // appends only the CR LF and B. An empty box is filled the plain way, which leaves it at
        // its top.
        if (m_model.multiLine() && m_model.readOnly() && !shown.empty() && text.compare(0, shown.size(), shown) == 0) {
            // A read-only box that grows at its end (a session screen) follows its last line.
            const int end = GetWindowTextLengthW(hwnd());
            // An empty selection at the end makes the replacement an insertion there.
            // EM_REPLACESEL works on a read-only box, and FALSE keeps it out of the undo buffer.
            SendMessageW(hwnd(), EM_SETSEL, end, end);
            SendMessageW(hwnd(), EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str() + shown.size()));
            SendMessageW(hwnd(), EM_SCROLLCARET, 0, 0);
        } else {
            SetWindowTextW(hwnd(), text.c_str());
        }
    }

private:
    std::wstring windowText() const {
        const int length = GetWindowTextLengthW(hwnd());
        // One character more than the length, as GetWindowTextW also writes the closing null; the
        // resize below cuts it off again.
        std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
        GetWindowTextW(hwnd(), text.data(), length + 1);
        text.resize(static_cast<std::size_t>(length));
        return text;
    }

    ui::TextBox& m_model;
};

class SliderControl : public NativeControl {
public:
    SliderControl(NativeWindow& window, ui::Slider& slider) : NativeControl(window, slider), m_model(slider) {
        create(TRACKBAR_CLASSW, WS_TABSTOP | TBS_HORZ | TBS_AUTOTICKS);
    }

    Size measure() const override {
        const int chars = m_model.widthChars() > 0 ? m_model.widthChars() : 16;
        return {chars * measures().charWidth, 30};
    }
    bool growsWide() const override { return true; }

    void scrolled() override {
        if (updating()) return;
        const int value = static_cast<int>(SendMessageW(hwnd(), TBM_GETPOS, 0, 0));
        // A trackbar can report the same position more than once, as at the end of a drag; only a
        // new value reaches the model.
        if (value != m_model.value()) toModel([this, value] { m_model.setValue(value); });
    }

protected:
    void update() override {
        // The range goes before the position, because the trackbar holds the position within its
        // range: going from 0-10 to 0-50 with value 40, the position set first would stop at 10.
        // Only the last message asks for a redraw.
        SendMessageW(hwnd(), TBM_SETRANGEMIN, FALSE, m_model.minimum());
        SendMessageW(hwnd(), TBM_SETRANGEMAX, FALSE, m_model.maximum());
        SendMessageW(hwnd(), TBM_SETPAGESIZE, 0, m_model.largeChange());
        SendMessageW(hwnd(), TBM_SETPOS, TRUE, m_model.value());
    }

private:
    ui::Slider& m_model;
};

// Fires while it is enabled and its window is open.
class TimerControl : public NativeControl {
public:
    // No native control is created, so hwnd() stays null. The timer runs on the window's handle
    // with this control's id as its number.
    TimerControl(NativeWindow& window, ui::Timer& timer) : NativeControl(window, timer), m_model(timer) {}

    Size measure() const override { return {}; }
    void timer() override {
        // A WM_TIMER message may still be waiting when the window closes, so the window is asked
        // again at each tick.
        if (m_model.window().isOpen()) toModel([this] { m_model.tick(); });
    }
    void detach() override { stop(); }

protected:
    void update() override {
        if (!m_model.enabled() || m_model.interval() <= 0) {
            // Reached again after each tick, by the refresh in toModel(). An unchanged interval is
            // left running, since SetTimer would start the wait anew. A changed one, say 500 to
            // 1000, replaces the timer of the same id.
            stop();
        } else if (m_running != m_model.interval()) {
            SetTimer(m_window.hwnd(), static_cast<UINT_PTR>(id()), static_cast<UINT>(m_model.interval()), nullptr);
            m_running = m_model.interval();
        }
    }

private:
    void stop() {
        // Does nothing when no timer runs, so update() and detach() may both call it in either
        // order.
        if (m_running == 0) return;
        KillTimer(m_window.hwnd(), static_cast<UINT_PTR>(id()));
        m_running = 0;
    }

    ui::Timer& m_model;
    // The interval in milliseconds the system timer was set to; 0 while none runs.
    int m_running = 0;
};

}  // namespace

// The classes above are local to this source, so these functions are the way to make them; the
// caller owns the result.
std::unique_ptr<NativeControl> NativeLabel(NativeWindow& w, ui::Label& c) {
    return std::make_unique<LabelControl>(w, c);
}
std::unique_ptr<NativeControl> NativeButton(NativeWindow& w, ui::Button& c) {
    return std::make_unique<ButtonControl>(w, c);
}
std::unique_ptr<NativeControl> NativeTextBox(NativeWindow& w, ui::TextBox& c) {
    return std::make_unique<TextBoxControl>(w, c);
}
std::unique_ptr<NativeControl> NativeCheckBox(NativeWindow& w, ui::CheckBox& c) {
    return std::make_unique<CheckBoxControl>(w, c);
}
std::unique_ptr<NativeControl> NativeOptionButton(NativeWindow& w, ui::OptionButton& c) {
    return std::make_unique<OptionButtonControl>(w, c);
}
std::unique_ptr<NativeControl> NativeFrame(NativeWindow& w, ui::Frame& c) {
    return std::make_unique<FrameControl>(w, c);
}
std::unique_ptr<NativeControl> NativeSlider(NativeWindow& w, ui::Slider& c) {
    return std::make_unique<SliderControl>(w, c);
}
std::unique_ptr<NativeControl> NativeTimer(NativeWindow& w, ui::Timer& c) {
    return std::make_unique<TimerControl>(w, c);
}

}  // namespace win32front
