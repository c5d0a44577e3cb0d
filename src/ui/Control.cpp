/*
 * Holds the state of a window's controls and turns changes and user actions into callbacks. A
 * value setter stores the new value, tells the view through changed() and last runs the program's
 * handler, so the handler sees a finished state. User actions such as click go through fire, which
 * does nothing on a disabled control, while value setters run their handlers even then. They
 * compare with the old value first, so setting the same value again runs no handler.
 */
#include "ui/Control.h"

#include <algorithm>

#include "ui/Window.h"

namespace ui {

// Registers from the base constructor, when the derived control is not built yet, so the owner can
// do no more here than note it. Controls that are members of a window register in the order of
// their declaration.
Control::Control(Window& owner, ControlKind kind, std::string name)
    : m_owner(owner), m_kind(kind), m_name(std::move(name)) {
    owner.addControl(*this);
}

void Control::setEnabled(bool on) {
    if (m_enabled == on) return;
    m_enabled = on;
    changed();
}

void Control::setVisible(bool on) {
    if (m_visible == on) return;
    m_visible = on;
    changed();
}

void Control::setCaption(std::string caption) {
    if (m_caption == caption) return;
    m_caption = std::move(caption);
    changed();
}

void Control::setFont(std::string family, double pointSize) {
    m_ownFont = true;
    m_fontFamily = std::move(family);
    m_fontSize = pointSize;
    changed();
}

void Control::setToolTip(std::string tip) {
    m_toolTip = std::move(tip);
    changed();
}

// Stored without a call to changed(), so a view already attached is not told.
void Control::setSizeHint(int widthChars, int heightLines) {
    m_widthChars = widthChars;
    m_heightLines = heightLines;
}

void Control::setMessageFont(bool on) {
    m_messageFont = on;
    changed();
}

void Control::click() { fire(onClick); }
void Control::doubleClick() { fire(onDoubleClick); }
// Hover help shows on disabled controls too.
void Control::mouseEnter() {
    if (onMouseEnter) onMouseEnter();
}

// A disabled control hands the key back without asking onKeyPress.
int Control::keyPress(int key) {
    if (m_enabled && onKeyPress) onKeyPress(key);
    return key;
}

void Control::changed() const {
    // Without a view the control just keeps its values, so it can be filled before one is
    // attached.
    if (m_view) m_view();
}

void Control::fire(const std::function<void()>& event) const {
    if (m_enabled && event) event();
}

Label::Label(Window& owner, std::string name, std::string caption)
    : Control(owner, ControlKind::Label, std::move(name)) {
    setCaption(std::move(caption));
}

Button::Button(Window& owner, std::string name, std::string caption)
    : Control(owner, ControlKind::Button, std::move(name)) {
    setCaption(std::move(caption));
}

void Button::setDefault(bool on) {
    m_default = on;
    changed();
}

void Button::setCancel(bool on) {
    m_cancel = on;
    changed();
}

PictureButton::PictureButton(Window& owner, std::string name, std::string picture)
    : Control(owner, ControlKind::PictureButton, std::move(name)), m_picture(std::move(picture)) {}

void PictureButton::setPressed(bool on) {
    if (m_pressed == on) return;
    m_pressed = on;
    changed();
}

void PictureButton::mouseDown() { fire(onMouseDown); }
void PictureButton::mouseUp() { fire(onMouseUp); }

TextBox::TextBox(Window& owner, std::string name) : Control(owner, ControlKind::TextBox, std::move(name)) {}

// Text set by the program runs onChange too; a handler that must not react to that needs a flag of
// its own.
void TextBox::setText(std::string text) {
    if (m_text == text) return;
    m_text = std::move(text);
    changed();
    if (onChange) onChange();
}

void TextBox::setMultiLine(bool on) {
    m_multiLine = on;
    changed();
}

void TextBox::setMasked(bool on) {
    m_masked = on;
    changed();
}

void TextBox::setReadOnly(bool on) {
    m_readOnly = on;
    changed();
}

void TextBox::setMaxLength(int chars) {
    m_maxLength = chars;
    changed();
}

void TextBox::setWordWrap(bool on) {
    m_wordWrap = on;
    changed();
}

CheckBox::CheckBox(Window& owner, std::string name, std::string caption)
    : Control(owner, ControlKind::CheckBox, std::move(name)) {
    setCaption(std::move(caption));
}

// Runs onClick for ticking and for clearing alike, unlike an option button, which runs it only
// when turned on.
void CheckBox::setChecked(bool on) {
    if (m_checked == on) return;
    m_checked = on;
    changed();
    if (onClick) onClick();
}

OptionButton::OptionButton(Window& owner, std::string name, std::string caption, Frame* group)
    : Control(owner, ControlKind::OptionButton, std::move(name)), m_group(group) {
    setCaption(std::move(caption));
}

void OptionButton::setValue(bool on) {
    if (m_value == on) return;
    m_value = on;
    if (on) {
        // m_value is set before the others are turned off, and their setValue(false) neither loops
        // nor runs onClick. Choosing 9600 while 2400 is on thus turns opt2400bps off silently and
        // then runs the onClick of opt9600bps. Buttons without a frame share the null group and
        // exclude each other within the window.
        for (Control* c : window().controls()) {
            auto* other = dynamic_cast<OptionButton*>(c);
            if (other && other != this && other->m_group == m_group) other->setValue(false);
        }
    }
    changed();
    if (on && onClick) onClick();
}

Frame::Frame(Window& owner, std::string name, std::string caption)
    : Control(owner, ControlKind::Frame, std::move(name)) {
    setCaption(std::move(caption));
}

Slider::Slider(Window& owner, std::string name, int minimum, int maximum)
    : Control(owner, ControlKind::Slider, std::move(name)), m_min(minimum), m_max(maximum), m_value(minimum) {}

void Slider::setRange(int minimum, int maximum) {
    m_min = minimum;
    // std::clamp needs a maximum that is not below the minimum, so a range of 5 to 3 becomes 5 to
    // 5. A value moved by the new range does not run onChange.
    m_max = std::max(minimum, maximum);
    m_value = std::clamp(m_value, m_min, m_max);
    changed();
}

void Slider::setValue(int value) {
    // Clamped before the comparison: 12 on a slider of 0 to 10 that already stands at 10 is no
    // change.
    value = std::clamp(value, m_min, m_max);
    if (m_value == value) return;
    m_value = value;
    changed();
    if (onChange) onChange();
}

void Slider::setLargeChange(int step) {
    m_largeChange = std::max(1, step);
    changed();
}

Timer::Timer(Window& owner, std::string name, int intervalMs)
    : Control(owner, ControlKind::Timer, std::move(name)), m_interval(intervalMs) {
    // Hiding a timer does not stop it, as tick asks only whether it is enabled.
    setVisible(false);
}

void Timer::setInterval(int ms) {
    m_interval = ms;
    changed();
}

void Timer::tick() { fire(onTimer); }

}  // namespace ui
