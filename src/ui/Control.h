#pragma once
// The toolkit-neutral control model. A control has its own name,
// the properties a window's logic reads and sets, and the events it raises.
// A front end renders it and keeps both sides in step through the view
// observer: every property change calls it, and user input comes back through
// the setters and the event functions.
#include <functional>
#include <string>

namespace ui {

class Window;
class Frame;

enum class ControlKind {
    Label,
    Button,
    PictureButton,
    TextBox,
    CheckBox,
    OptionButton,
    Frame,
    Slider,
    Timer,
    ListBox,
    ComboBox,
    Grid,
    DriveList,
    DirList,
    FileList
};

class Control {
public:
    Control(Window& owner, ControlKind kind, std::string name);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return m_name; }
    ControlKind kind() const { return m_kind; }
    Window& window() const { return m_owner; }

    bool enabled() const { return m_enabled; }
    void setEnabled(bool on);
    bool visible() const { return m_visible; }
    void setVisible(bool on);
    // Caption of labels, buttons, check and option buttons and frames; "&" marks the mnemonic.
    const std::string& caption() const { return m_caption; }
    void setCaption(std::string caption);
    const std::string& toolTip() const { return m_toolTip; }
    void setToolTip(std::string tip);
    // Size hint for the layout: width in characters (0 for natural), height in lines.
    int widthChars() const { return m_widthChars; }
    int heightLines() const { return m_heightLines; }
    void setSizeHint(int widthChars, int heightLines = 0);
    // Text boxes and list boxes that show message text use the display font of the settings.
    bool messageFont() const { return m_messageFont; }
    void setMessageFont(bool on);
    // A font of its own, as a font sample shows; an empty family is the system's.
    bool ownFont() const { return m_ownFont; }
    const std::string& fontFamily() const { return m_fontFamily; }
    double fontSize() const { return m_fontSize; }
    void setFont(std::string family, double pointSize);

    std::function<void()> onClick;
    std::function<void()> onDoubleClick;
    std::function<void()> onChange;
    std::function<void()> onMouseEnter;
    // The key code may be changed or set to 0 to swallow the key.
    std::function<void(int& key)> onKeyPress;

    // Raise the events as the user would; nothing but mouseEnter happens on a disabled control.
    void click();
    void doubleClick();
    void mouseEnter();
    int keyPress(int key);

    // Front end side.
    void setViewObserver(std::function<void()> observer) { m_view = std::move(observer); }

protected:
    void changed() const;
    void fire(const std::function<void()>& event) const;

private:
    Window& m_owner;
    ControlKind m_kind;
    std::string m_name;
    std::string m_caption;
    std::string m_toolTip;
    bool m_enabled = true;
    bool m_visible = true;
    bool m_messageFont = false;
    bool m_ownFont = false;
    std::string m_fontFamily;
    double m_fontSize = 0;
    int m_widthChars = 0;
    int m_heightLines = 0;
    std::function<void()> m_view;
};

class Label : public Control {
public:
    Label(Window& owner, std::string name, std::string caption = {});
};

class Button : public Control {
public:
    Button(Window& owner, std::string name, std::string caption);
    // Enter presses the default button, Escape the cancel button.
    bool isDefault() const { return m_default; }
    void setDefault(bool on);
    bool isCancel() const { return m_cancel; }
    void setCancel(bool on);

private:
    bool m_default = false;
    bool m_cancel = false;
};

// A button drawn as a picture with a raised frame; pressing shows it sunk.
class PictureButton : public Control {
public:
    PictureButton(Window& owner, std::string name, std::string picture);
    const std::string& picture() const { return m_picture; }
    bool pressed() const { return m_pressed; }
    void setPressed(bool on);

    std::function<void()> onMouseDown;
    std::function<void()> onMouseUp;
    void mouseDown();
    void mouseUp();

private:
    std::string m_picture;
    bool m_pressed = false;
};

class TextBox : public Control {
public:
    TextBox(Window& owner, std::string name);
    const std::string& text() const { return m_text; }
    // Raises onChange when the text differs.
    void setText(std::string text);

    bool multiLine() const { return m_multiLine; }
    void setMultiLine(bool on);
    bool masked() const { return m_masked; }
    void setMasked(bool on);
    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool on);
    int maxLength() const { return m_maxLength; }
    void setMaxLength(int chars);
    // Multi-line text wraps at the box's width (never inside a character);
    // otherwise message text keeps its columns.
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool on);

private:
    std::string m_text;
    bool m_multiLine = false;
    bool m_masked = false;
    bool m_readOnly = false;
    bool m_wordWrap = false;
    int m_maxLength = 0;
};

class CheckBox : public Control {
public:
    CheckBox(Window& owner, std::string name, std::string caption);
    bool checked() const { return m_checked; }
    // Raises onClick when the value changes, as a click by the user does.
    void setChecked(bool on);

private:
    bool m_checked = false;
};

// Option buttons with the same group frame (or none) exclude each other.
class OptionButton : public Control {
public:
    OptionButton(Window& owner, std::string name, std::string caption, Frame* group = nullptr);
    bool value() const { return m_value; }
    // Setting it on turns the others of the group off and raises onClick.
    void setValue(bool on);
    Frame* group() const { return m_group; }

private:
    bool m_value = false;
    Frame* m_group;
};

class Frame : public Control {
public:
    Frame(Window& owner, std::string name, std::string caption = {});
};

class Slider : public Control {
public:
    Slider(Window& owner, std::string name, int minimum, int maximum);
    int minimum() const { return m_min; }
    int maximum() const { return m_max; }
    void setRange(int minimum, int maximum);
    int value() const { return m_value; }
    // Clamped to the range; raises onChange when it differs.
    void setValue(int value);
    int largeChange() const { return m_largeChange; }
    void setLargeChange(int step);

private:
    int m_min, m_max, m_value;
    int m_largeChange = 1;
};

// Not shown; the front end fires onTimer every interval while it is enabled.
class Timer : public Control {
public:
    Timer(Window& owner, std::string name, int intervalMs = 1000);
    int interval() const { return m_interval; }
    void setInterval(int ms);
    std::function<void()> onTimer;
    void tick();

private:
    int m_interval;
};

}  // namespace ui
