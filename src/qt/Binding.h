#pragma once
// One control of the window model and the widget that shows it. The model is
// the truth: refresh() copies it into the widget, and the widget's input goes
// back through the model's setters and events. While the view copies from the
// model it ignores the widget's signals, so nothing echoes back.
#include <QSize>
#include <functional>
#include <memory>

#include "ui/Control.h"
#include "ui/FileControls.h"
#include "ui/ListControls.h"

class QWidget;

namespace qtfront {

class WindowView;

// Marks the widgets that show controls; the layout checks look for it.
inline constexpr const char* kControlProperty = "quillbayControl";

class Binding {
public:
    Binding(WindowView& view, ui::Control& control);
    virtual ~Binding() = default;
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

    ui::Control& control() const { return m_control; }
    // Null for controls that are not shown (timers).
    QWidget* widget() const { return m_widget; }
    // Controls the layout does not place stay hidden.
    void setPlaced(bool on) { m_placed = on; }

    void refresh();
    // The window has closed: no more input reaches the model.
    virtual void detach();

protected:
    // The widget gets the control's name and the control marker.
    void setWidget(QWidget* widget);
    // The kind's own properties, model to widget.
    virtual void update() = 0;
    // Widget to model, unless the view is copying from the model; the widget
    // is refreshed afterwards in case the model kept its value.
    void toModel(const std::function<void()>& call);
    // The display font of the settings while the control shows message text, else the application's.
    void applyMessageFont();

    WindowView& m_view;

private:
    ui::Control& m_control;
    QWidget* m_widget = nullptr;
    bool m_placed = false;
};

// Size hints in characters and lines, turned into pixels with the widget's own
// font so that a display font change resizes the field.
struct CharHint {
    int chars = 0;
    int lines = 0;
    int padWidth = 0;  // frame, margins, scroll bar
    int padHeight = 0;
    int minLine = 0;  // a line is at least this high (a row with an icon)

    QSize apply(const QWidget& widget, QSize natural) const;
};

// A widget whose size hint follows a CharHint.
template <class W>
class Hinted : public W {
public:
    using W::W;
    CharHint hint;
    QSize sizeHint() const override { return hint.apply(*this, W::sizeHint()); }
};

// "&" marks a mnemonic in captions, as in Qt; labels without a buddy show none.
QString StripMnemonic(const QString& caption);

std::unique_ptr<Binding> MakeBinding(WindowView& view, ui::Control& control, QWidget* parent);

// Bindings by kind (BasicBindings.cpp, ListBindings.cpp).
std::unique_ptr<Binding> BindLabel(WindowView&, ui::Label&, QWidget* parent);
std::unique_ptr<Binding> BindButton(WindowView&, ui::Button&, QWidget* parent);
std::unique_ptr<Binding> BindPictureButton(WindowView&, ui::PictureButton&, QWidget* parent);
std::unique_ptr<Binding> BindTextBox(WindowView&, ui::TextBox&, QWidget* parent);
std::unique_ptr<Binding> BindCheckBox(WindowView&, ui::CheckBox&, QWidget* parent);
std::unique_ptr<Binding> BindOptionButton(WindowView&, ui::OptionButton&, QWidget* parent);
std::unique_ptr<Binding> BindFrame(WindowView&, ui::Frame&, QWidget* parent);
std::unique_ptr<Binding> BindSlider(WindowView&, ui::Slider&, QWidget* parent);
std::unique_ptr<Binding> BindTimer(WindowView&, ui::Timer&, QWidget* parent);
std::unique_ptr<Binding> BindListBox(WindowView&, ui::ListBox&, QWidget* parent);
std::unique_ptr<Binding> BindComboBox(WindowView&, ui::ComboBox&, QWidget* parent);
std::unique_ptr<Binding> BindGrid(WindowView&, ui::Grid&, QWidget* parent);
std::unique_ptr<Binding> BindDriveList(WindowView&, ui::DriveList&, QWidget* parent);
std::unique_ptr<Binding> BindDirList(WindowView&, ui::DirList&, QWidget* parent);
std::unique_ptr<Binding> BindFileList(WindowView&, ui::FileList&, QWidget* parent);

}  // namespace qtfront
