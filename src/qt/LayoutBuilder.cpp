/*
 * Walks a declared layout tree and builds the matching Qt layouts. make() turns a node into a
 * widget or a layout, and the container functions call it for their children, so nesting can go to
 * any depth. Each control passes through place(), which finds its binding by the lookup given to
 * the constructor and marks it placed. setBuddies() is a separate pass over the same tree that
 * links labels to fields.
 */
#include "qt/LayoutBuilder.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <vector>

#include "qt/Binding.h"

namespace qtfront {

namespace {
constexpr int kSpacing = 8;
constexpr int kRowSpacing = 6;

// Decides where a label's mnemonic may lead; kinds refused here are passed over in setBuddies().
bool TakesFocus(ui::ControlKind kind) {
    using K = ui::ControlKind;
    return kind != K::Label && kind != K::Frame && kind != K::PictureButton && kind != K::Timer;
}
}  // namespace

QBoxLayout* LayoutBuilder::build(const ui::Layout& root) {
    using K = ui::Layout::Kind;
    // Callers get a box layout in each case: a row or column is one already, and another root is
    // wrapped in a column.
    if (root.kind() == K::Row || root.kind() == K::Column) return box(root);
    auto* column = new QVBoxLayout;
    column->setSpacing(kSpacing);
    Piece piece = make(root);
    if (piece.widget) column->addWidget(piece.widget);
    if (piece.layout) column->addLayout(piece.layout);
    return column;
}

LayoutBuilder::Piece LayoutBuilder::make(const ui::Layout& node) {
    using K = ui::Layout::Kind;
    switch (node.kind()) {
        case K::Item: {
            QWidget* widget = place(*node.control());
            if (!widget) return {};  // a timer has nothing to show
            return {widget, nullptr};
        }
        case K::Framed:
            return {framed(node), nullptr};
        case K::Form:
            return {nullptr, form(node)};
        case K::Row:
        case K::Column:
            return {nullptr, box(node)};
        // Used where a stretch stands outside a box, such as in a form's field; it stretches
        // sideways.
        case K::Stretch: {
            auto* stretch = new QHBoxLayout;
            stretch->addStretch(1);
            return {nullptr, stretch};
        }
    }
    return {};
}

QBoxLayout* LayoutBuilder::box(const ui::Layout& node) {
    QBoxLayout* box = node.kind() == ui::Layout::Kind::Row ? static_cast<QBoxLayout*>(new QHBoxLayout)
                                                           : static_cast<QBoxLayout*>(new QVBoxLayout);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(kSpacing);
    for (const ui::Layout& child : node.children()) {
        // Added to the box itself so that it stretches along the box's own direction. The piece
        // from make() would push sideways even in a column.
        if (child.kind() == ui::Layout::Kind::Stretch) {
            box->addStretch(1);
            continue;
        }
        Piece piece = make(child);
        if (piece.widget) box->addWidget(piece.widget);
        if (piece.layout) box->addLayout(piece.layout);
    }
    return box;
}

QWidget* LayoutBuilder::framed(const ui::Layout& node) {
    QWidget* frame = place(*node.control());
    // Reads the first child alone, so a framed node needs at least one.
    QLayout* inner = build(node.children().front());
    // Replaces the zero margins set by box(), which would put the contents right against the
    // frame. setLayout() then makes the frame the parent of the widgets inside.
    inner->setContentsMargins(10, 8, 10, 10);
    frame->setLayout(inner);
    return frame;
}

QLayout* LayoutBuilder::form(const ui::Layout& node) {
    auto* form = new QFormLayout;
    form->setContentsMargins(0, 0, 0, 0);
    form->setHorizontalSpacing(kSpacing);
    form->setVerticalSpacing(kRowSpacing);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const auto& cells = node.children();
    // Cells come in pairs, label then field: 4 cells make 2 rows. A last cell without a partner is
    // not built.
    for (std::size_t i = 0; i + 1 < cells.size(); i += 2) {
        QWidget* label = widget(cells[i]);
        Piece field = make(cells[i + 1]);
        if (!label) continue;
        if (field.widget) form->addRow(label, field.widget);
        if (field.layout) form->addRow(label, field.layout);
    }
    return form;
}

// A form's label cell must be a widget; a nested layout gets a plain holder.
QWidget* LayoutBuilder::widget(const ui::Layout& node) {
    Piece piece = make(node);
    if (piece.widget || !piece.layout) return piece.widget;
    auto* holder = new QWidget;
    piece.layout->setContentsMargins(0, 0, 0, 0);
    holder->setLayout(piece.layout);
    return holder;
}

QWidget* LayoutBuilder::place(const ui::Control& control) {
    Binding* binding = m_lookup(control);
    // This only records the fact; the widget becomes visible at the binding's next refresh(). The
    // lookup must know the control, as its result is used unchecked.
    binding->setPlaced(true);
    return binding->widget();
}

void LayoutBuilder::setBuddies(const ui::Layout& root) {
    std::vector<ui::Control*> order;
    root.collect(order);
    for (std::size_t i = 0; i < order.size(); ++i) {
        // The partner is the first later control that takes the focus: for a label "&Name", a
        // picture button and a text box, it is the text box. A label with none after it gets no
        // buddy.
        if (order[i]->kind() != ui::ControlKind::Label || order[i]->caption().find('&') == std::string::npos) continue;
        for (std::size_t j = i + 1; j < order.size(); ++j) {
            if (!TakesFocus(order[j]->kind())) continue;
            static_cast<QLabel*>(m_lookup(*order[i])->widget())->setBuddy(m_lookup(*order[j])->widget());
            break;
        }
    }
}

}  // namespace qtfront
