#pragma once
// A window declares where its controls stand as nested rows and columns, frames
// around groups and label-field forms, never as pixel positions:
//   setLayout(Column({Form({{lblid, txtid}, {lblpw, txtpw}}), ButtonRow({swok, swcancel})}));
#include <initializer_list>
#include <utility>
#include <vector>

namespace ui {

class Control;
class Frame;

class Layout {
public:
    enum class Kind { Item, Row, Column, Stretch, Framed, Form };

    Layout(Control& control);  // implicit: a control stands for itself
    Layout(Kind kind, std::vector<Layout> children, Control* control = nullptr);

    Kind kind() const { return m_kind; }
    // The control of an Item, the frame of a Framed layout.
    Control* control() const { return m_control; }
    // Row and Column: the children in order. Framed: the one inner layout.
    // Form: label, field, label, field, ...
    const std::vector<Layout>& children() const { return m_children; }

    // Every control the layout places, in order.
    void collect(std::vector<Control*>& out) const;

private:
    Kind m_kind;
    Control* m_control = nullptr;
    std::vector<Layout> m_children;
};

Layout Row(std::initializer_list<Layout> children);
Layout Column(std::initializer_list<Layout> children);
Layout Row(std::vector<Layout> children);
Layout Column(std::vector<Layout> children);
Layout Stretch();
Layout Framed(Frame& frame, Layout inner);
Layout Form(std::initializer_list<std::pair<Layout, Layout>> rows);
// A window's command buttons: a row at the right edge, or a column at the top.
Layout ButtonRow(std::initializer_list<Layout> buttons);
Layout ButtonColumn(std::initializer_list<Layout> buttons);

}  // namespace ui
