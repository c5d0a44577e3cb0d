/*
 * Keeps a Qt widget and a model control in step. refresh() copies the shared properties into the
 * widget and then runs the kind's own update(); input comes back through toModel(), which calls
 * the model and refreshes afterwards. Both ask the view first, so a closed window is left alone
 * and signals raised by the copying go nowhere. MakeBinding() picks the binding for a control's
 * kind, and the helpers turn fonts, character counts and captions into what Qt draws.
 */
#include "qt/Binding.h"

#include <QApplication>
#include <QFontMetrics>
#include <QWidget>
#include <algorithm>

#include "qt/QtHost.h"
#include "qt/WindowView.h"

namespace qtfront {

Binding::Binding(WindowView& view, ui::Control& control) : m_view(view), m_control(control) {}

void Binding::setWidget(QWidget* widget) {
    m_widget = widget;
    widget->setObjectName(QString::fromStdString(m_control.name()));
    widget->setProperty(kControlProperty, true);
}

void Binding::refresh() {
    if (!m_view.alive()) return;
    // Held until the function returns, so it covers update() as well: signals that the setters
    // raise reach toModel() while the view is updating and are dropped there.
    WindowView::Updating updating(m_view);
    if (m_widget) {
        m_widget->setEnabled(m_control.enabled());
        m_widget->setVisible(m_placed && m_control.visible());
        m_widget->setToolTip(QString::fromStdString(m_control.toolTip()));
    }
    update();
}

void Binding::detach() {
    if (!m_widget) return;
    m_widget->blockSignals(true);
    // findChildren searches the whole subtree. Inner parts such as a scroll bar or a line edit
    // emit signals of their own, which blocking the outer widget would not silence.
    for (QObject* child : m_widget->findChildren<QObject*>()) child->blockSignals(true);
}

void Binding::toModel(const std::function<void()>& call) {
    if (m_view.updating() || !m_view.alive()) return;
    m_view.callModel(call);
    // If the call closed the window, refresh() finds the view no longer alive and returns at once.
    refresh();
}

void Binding::applyMessageFont() {
    QFont font = QApplication::font();
    // The control's own font wins over the message font; an empty family or a size of 0 keeps the
    // application's value.
    if (m_control.ownFont()) {
        if (!m_control.fontFamily().empty()) font.setFamily(QString::fromStdString(m_control.fontFamily()));
        if (m_control.fontSize() > 0) font.setPointSizeF(m_control.fontSize());
    } else if (m_control.messageFont()) {
        const ui::DisplayFont wanted = m_view.host().displayFont();
        if (!wanted.family.empty()) font.setFamily(QString::fromStdString(wanted.family));
        if (wanted.pointSize > 0) font.setPointSizeF(wanted.pointSize);
    }
    if (m_widget->font() != font) m_widget->setFont(font);
}

QSize CharHint::apply(const QWidget& widget, QSize natural) const {
    const QFontMetrics metrics = widget.fontMetrics();
    // 10 characters with a digit 7 pixels wide and padWidth 28 give 98 pixels. A count of 0 keeps
    // the natural size in that direction.
    if (chars > 0) natural.setWidth(chars * metrics.horizontalAdvance(QLatin1Char('0')) + padWidth);
    // 5 lines with a spacing of 15, minLine 18 and padHeight 8 give 5 * 18 + 8 = 98 pixels.
    if (lines > 0) natural.setHeight(lines * std::max(metrics.lineSpacing(), minLine) + padHeight);
    return natural;
}

QString StripMnemonic(const QString& caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // An "&" at the very end has nothing to mark and stays.
        if (caption[i] == u'&' && i + 1 < caption.size()) ++i;  // "&&" stays one "&"
        shown += caption[i];
    }
    return shown;
}

std::unique_ptr<Binding> MakeBinding(WindowView& view, ui::Control& control, QWidget* parent) {
    using K = ui::ControlKind;
    // The casts are unchecked, so kind() must agree with the control's real class. A kind without
    // a case here ends at the null result.
    switch (control.kind()) {
        case K::Label:
            return BindLabel(view, static_cast<ui::Label&>(control), parent);
        case K::Button:
            return BindButton(view, static_cast<ui::Button&>(control), parent);
        case K::PictureButton:
            return BindPictureButton(view, static_cast<ui::PictureButton&>(control), parent);
        case K::TextBox:
            return BindTextBox(view, static_cast<ui::TextBox&>(control), parent);
        case K::CheckBox:
            return BindCheckBox(view, static_cast<ui::CheckBox&>(control), parent);
        case K::OptionButton:
            return BindOptionButton(view, static_cast<ui::OptionButton&>(control), parent);
        case K::Frame:
            return BindFrame(view, static_cast<ui::Frame&>(control), parent);
        case K::Slider:
            return BindSlider(view, static_cast<ui::Slider&>(control), parent);
        case K::Timer:
            return BindTimer(view, static_cast<ui::Timer&>(control), parent);
        case K::ListBox:
            return BindListBox(view, static_cast<ui::ListBox&>(control), parent);
        case K::ComboBox:
            return BindComboBox(view, static_cast<ui::ComboBox&>(control), parent);
        case K::Grid:
            return BindGrid(view, static_cast<ui::Grid&>(control), parent);
        case K::DriveList:
            return BindDriveList(view, static_cast<ui::DriveList&>(control), parent);
        case K::DirList:
            return BindDirList(view, static_cast<ui::DirList&>(control), parent);
        case K::FileList:
            return BindFileList(view, static_cast<ui::FileList&>(control), parent);
    }
    return nullptr;
}

}  // namespace qtfront
