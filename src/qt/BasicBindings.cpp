// Bindings of the single-value controls: labels, buttons, text, check and
// option buttons, frames, sliders and timers.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>

#include "common/Cp932.h"
#include "qt/Binding.h"
#include "qt/PictureButtonWidget.h"
#include "qt/QtHost.h"
#include "qt/WindowView.h"

namespace qtfront {

namespace {

// What the member sees of a text: each character as written (common::ShownText).
QString Text(const std::string& s) { return QString::fromStdString(common::ShownText(s)); }

// Extra pixels around the text of each kind of field.
constexpr int kButtonPad = 20;
constexpr int kLinePad = 14;
constexpr int kAreaPad = 28;  // frame and scroll bar

// Captions only flow from the model to the screen here: no signal is connected, so the base's
// control() is enough and no typed model reference is kept.
class LabelBinding : public Binding {
public:
    LabelBinding(WindowView& view, ui::Label& label, QWidget* parent) : Binding(view, label) {
        m_label = new Hinted<QLabel>(parent);
        m_label->hint = {label.widthChars(), label.heightLines(), 0, 0};
        m_label->setTextFormat(Qt::PlainText);
        // Only a label declared with two or more lines may wrap; one of 0 or 1 lines stays on a
        // single line.
        m_label->setWordWrap(label.heightLines() > 1);
        setWidget(m_label);
    }

protected:
    void update() override {
        const QString caption = Text(control().caption());
        // With a buddy, Qt takes "&" as the mnemonic and underlines the letter; without one,
        // QLabel would draw the "&" itself, so it is stripped. The choice is made at each update,
        // so a buddy set later shows its mnemonic only after the next refresh.
        m_label->setText(m_label->buddy() ? caption : StripMnemonic(caption));
    }

private:
    // Made with the parent widget, which deletes it; the binding only points to it. The other
    // widgets here are held the same way.
    Hinted<QLabel>* m_label;
};

class ButtonBinding : public Binding {
public:
    ButtonBinding(WindowView& view, ui::Button& button, QWidget* parent) : Binding(view, button), m_model(button) {
        m_button = new Hinted<QPushButton>(parent);
        m_button->hint = {button.widthChars(), 0, kButtonPad, 0};
        // The button is also the connection's context, so the connection ends with the widget and
        // not with the binding. The binding must therefore live as long as clicks can arrive.
        QObject::connect(m_button, &QPushButton::clicked, m_button, [this] { toModel([this] { m_model.click(); }); });
        setWidget(m_button);
    }

protected:
    void update() override {
        m_button->setText(Text(m_model.caption()));
        m_button->setDefault(m_model.isDefault());
    }

private:
    ui::Button& m_model;
    Hinted<QPushButton>* m_button;
};

// Press, release and click reach the model as three separate events. The pressed look is never set
// by the mouse handlers: it comes back from the model's pressed() in update().
class PictureButtonBinding : public Binding {
public:
    PictureButtonBinding(WindowView& view, ui::PictureButton& button, QWidget* parent)
        : Binding(view, button), m_model(button) {
        m_button = new PictureButtonWidget(button.picture(), parent);
        m_button->onMouseDown = [this] { toModel([this] { m_model.mouseDown(); }); };
        m_button->onMouseUp = [this] { toModel([this] { m_model.mouseUp(); }); };
        m_button->onClick = [this] { toModel([this] { m_model.click(); }); };
        setWidget(m_button);
    }

protected:
    void update() override { m_button->setPressed(m_model.pressed()); }

private:
    ui::PictureButton& m_model;
    PictureButtonWidget* m_button;
};

// Multi-line text keeps CR LF line ends in the model, as the files do.
QString ToView(const std::string& text) { return Text(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }
// Inverse of ToView: "a\nb" becomes "a\r\nb". The text must come from the widget, with bare LF
// line ends, since a CR already there would be doubled.
std::string ToModel(QString text) { return text.replace(u'\n', QStringLiteral("\r\n")).toStdString(); }

// Exactly one of m_line and m_area is set, chosen once from multiLine() in the constructor. The
// other methods rely on that: update() takes the area whenever m_line is null.
class TextBoxBinding : public Binding {
public:
    TextBoxBinding(WindowView& view, ui::TextBox& box, QWidget* parent) : Binding(view, box), m_model(box) {
        if (box.multiLine()) {
            auto* area = new Hinted<QPlainTextEdit>(parent);
            area->hint = {box.widthChars(), box.heightLines(), kAreaPad, 10};
            // Message text keeps its columns unless it is read wrapped; other text wraps at the edge.
            const bool wrap = !box.messageFont() || box.wordWrap();
            area->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
            // Japanese text has no blanks between words: it breaks between any two characters.
            if (box.wordWrap()) area->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            // Unlike textEdited of the single line, textChanged also fires when the program sets
            // the text, which is why areaEdited() checks for a running update first.
            QObject::connect(area, &QPlainTextEdit::textChanged, area, [this] { areaEdited(); });
            m_area = area;
            setWidget(area);
        } else {
            auto* line = new Hinted<QLineEdit>(parent);
            line->hint = {box.widthChars(), 0, kLinePad, 0};
            // The field shows text that went through ShownText, so an edit is not stored as it
            // stands: KeepWrittenCodes gets the model's current text along with the new one.
            QObject::connect(line, &QLineEdit::textEdited, line, [this](const QString& text) {
                toModel(
                    [this, text] { m_model.setText(common::KeepWrittenCodes(m_model.text(), text.toStdString())); });
            });
            m_line = line;
            setWidget(line);
        }
    }

protected:
    void update() override {
        applyMessageFont();
        if (m_line) {
            m_line->setEchoMode(m_model.masked() ? QLineEdit::Password : QLineEdit::Normal);
            m_line->setReadOnly(m_model.readOnly());
            // A limit of 0 or less means none, and 32767 is QLineEdit's own default. The limit is
            // set before the text because setText cuts at the limit in force: an old, shorter one
            // would truncate the new text.
            m_line->setMaxLength(m_model.maxLength() > 0 ? m_model.maxLength() : 32767);
            // A refresh follows every keystroke, and setText moves the cursor to the end, so equal
            // text is left alone to let the member type in the middle of a line.
            if (m_line->text() != Text(m_model.text())) m_line->setText(Text(m_model.text()));
        } else {
            m_area->setReadOnly(m_model.readOnly());
            const QString text = ToView(m_model.text());
            const QString shown = m_area->toPlainText();
            // Setting equal text again would lose the cursor, the scroll position and the undo
            // history.
            if (shown == text) return;
            // Only the new tail is added: with "ab" shown and "abc" in the model, just "c" is
            // inserted. An empty box, an editable one or a text that changed earlier on is
            // replaced whole.
            if (m_model.readOnly() && !shown.isEmpty() && text.startsWith(shown)) {
                // A read-only box that grows at its end (a session screen) follows its last line.
                m_area->moveCursor(QTextCursor::End);
                // insertPlainText works at the cursor and replaces a selection, so the cursor had
                // to be moved to the end first; the member may have clicked or selected anywhere.
                m_area->insertPlainText(text.mid(shown.size()));
                m_area->ensureCursorVisible();
            } else {
                m_area->setPlainText(text);
            }
        }
    }

private:
    // Sends an edit of the multi-line box to the model, cut to the maximum length first, because
    // QPlainTextEdit has no such limit of its own.
    void areaEdited() {
        if (m_view.updating()) return;
        QString text = m_area->toPlainText();
        // With a limit of 5, "abcdefg" becomes "abcde". A line end counts as one character here,
        // before ToModel makes it two.
        if (m_model.maxLength() > 0 && text.size() > m_model.maxLength()) {
            text.truncate(m_model.maxLength());
            // Without the blocker, setPlainText would emit textChanged and enter this method
            // again. It also puts the cursor at the start, hence the move to the end.
            const QSignalBlocker blocker(m_area);
            m_area->setPlainText(text);
            m_area->moveCursor(QTextCursor::End);
        }
        toModel([this, text] { m_model.setText(common::KeepWrittenCodes(m_model.text(), ToModel(text))); });
    }

    ui::TextBox& m_model;
    QLineEdit* m_line = nullptr;
    QPlainTextEdit* m_area = nullptr;
};

class CheckBoxBinding : public Binding {
public:
    CheckBoxBinding(WindowView& view, ui::CheckBox& box, QWidget* parent) : Binding(view, box), m_model(box) {
        m_box = new Hinted<QCheckBox>(parent);
        m_box->hint = {box.widthChars(), 0, kButtonPad, 0};
        // clicked comes from the member's action and not from setChecked, so update() causes no
        // call back into the model.
        QObject::connect(m_box, &QCheckBox::clicked, m_box,
                         [this](bool on) { toModel([this, on] { m_model.setChecked(on); }); });
        setWidget(m_box);
    }

protected:
    void update() override {
        m_box->setText(Text(m_model.caption()));
        m_box->setChecked(m_model.checked());
    }

private:
    ui::CheckBox& m_model;
    Hinted<QCheckBox>* m_box;
};

// The model keeps its groups exclusive, so Qt's own grouping by parent is off.
class OptionButtonBinding : public Binding {
public:
    OptionButtonBinding(WindowView& view, ui::OptionButton& option, QWidget* parent)
        : Binding(view, option), m_model(option) {
        m_button = new Hinted<QRadioButton>(parent);
        m_button->hint = {option.widthChars(), 0, kButtonPad, 0};
        m_button->setAutoExclusive(false);
        // With Qt's grouping off, a click on the chosen button unchecks it in the widget. The
        // handler therefore sends true whatever the widget's state, and the refresh after it
        // checks the button again.
        QObject::connect(m_button, &QRadioButton::clicked, m_button,
                         [this] { toModel([this] { m_model.setValue(true); }); });
        setWidget(m_button);
    }

protected:
    void update() override {
        m_button->setText(Text(m_model.caption()));
        m_button->setChecked(m_model.value());
    }

private:
    ui::OptionButton& m_model;
    Hinted<QRadioButton>* m_button;
};

// Display only: the title follows the caption and nothing goes back to the model. The caption
// keeps its "&", which QGroupBox reads as a mnemonic itself.
class FrameBinding : public Binding {
public:
    FrameBinding(WindowView& view, ui::Frame& frame, QWidget* parent) : Binding(view, frame) {
        m_box = new Hinted<QGroupBox>(parent);
        m_box->hint = {frame.widthChars(), frame.heightLines(), 0, 0};
        setWidget(m_box);
    }

protected:
    void update() override { m_box->setTitle(Text(control().caption())); }

private:
    Hinted<QGroupBox>* m_box;
};

class SliderBinding : public Binding {
public:
    SliderBinding(WindowView& view, ui::Slider& slider, QWidget* parent) : Binding(view, slider), m_model(slider) {
        m_slider = new Hinted<QSlider>(Qt::Horizontal, parent);
        m_slider->hint = {slider.widthChars(), 0, 0, 0};
        // valueChanged also fires when update() sets the range or the value; toModel drops those
        // calls while the view is copying.
        QObject::connect(m_slider, &QSlider::valueChanged, m_slider,
                         [this](int value) { toModel([this, value] { m_model.setValue(value); }); });
        setWidget(m_slider);
    }

protected:
    void update() override {
        // The range goes first because setValue clamps to the range in force: going from 0-10 to
        // 0-100 with value 50, the reverse order would leave the slider at 10.
        m_slider->setRange(m_model.minimum(), m_model.maximum());
        m_slider->setPageStep(m_model.largeChange());
        m_slider->setValue(m_model.value());
    }

private:
    ui::Slider& m_model;
    Hinted<QSlider>* m_slider;
};

// Fires while it is enabled and its window is open.
class TimerBinding : public Binding {
public:
    TimerBinding(WindowView& view, ui::Timer& timer, QWidget* parent) : Binding(view, timer), m_model(timer) {
        // setWidget is not called, so widget() stays null and the object name is set by hand. The
        // parent owns the timer.
        m_timer = new QTimer(parent);
        m_timer->setObjectName(QString::fromStdString(timer.name()));
        // The window is asked at each timeout: while it is not open the tick is dropped, but the
        // timer keeps running.
        QObject::connect(m_timer, &QTimer::timeout, m_timer, [this] {
            if (m_model.window().isOpen()) toModel([this] { m_model.tick(); });
        });
    }

    void detach() override { m_timer->stop(); }

protected:
    // A timer already running at the right interval is not started again, since start() begins the
    // countdown anew: at 1000 ms with a refresh every 300 ms it would never fire. An interval of 0
    // stops it, where Qt would fire on each pass of the event loop.
    void update() override {
        if (!m_model.enabled() || m_model.interval() <= 0) {
            m_timer->stop();
        } else if (!m_timer->isActive() || m_timer->interval() != m_model.interval()) {
            m_timer->start(m_model.interval());
        }
    }

private:
    ui::Timer& m_model;
    QTimer* m_timer;
};

}  // namespace

// The caller owns the returned binding, while the widget inside belongs to the parent p. The two
// lifetimes are separate, here and in the functions below.
std::unique_ptr<Binding> BindLabel(WindowView& v, ui::Label& c, QWidget* p) {
    return std::make_unique<LabelBinding>(v, c, p);
}
std::unique_ptr<Binding> BindButton(WindowView& v, ui::Button& c, QWidget* p) {
    return std::make_unique<ButtonBinding>(v, c, p);
}
std::unique_ptr<Binding> BindPictureButton(WindowView& v, ui::PictureButton& c, QWidget* p) {
    return std::make_unique<PictureButtonBinding>(v, c, p);
}
std::unique_ptr<Binding> BindTextBox(WindowView& v, ui::TextBox& c, QWidget* p) {
    return std::make_unique<TextBoxBinding>(v, c, p);
}
std::unique_ptr<Binding> BindCheckBox(WindowView& v, ui::CheckBox& c, QWidget* p) {
    return std::make_unique<CheckBoxBinding>(v, c, p);
}
std::unique_ptr<Binding> BindOptionButton(WindowView& v, ui::OptionButton& c, QWidget* p) {
    return std::make_unique<OptionButtonBinding>(v, c, p);
}
std::unique_ptr<Binding> BindFrame(WindowView& v, ui::Frame& c, QWidget* p) {
    return std::make_unique<FrameBinding>(v, c, p);
}
std::unique_ptr<Binding> BindSlider(WindowView& v, ui::Slider& c, QWidget* p) {
    return std::make_unique<SliderBinding>(v, c, p);
}
std::unique_ptr<Binding> BindTimer(WindowView& v, ui::Timer& c, QWidget* p) {
    return std::make_unique<TimerBinding>(v, c, p);
}

}  // namespace qtfront
