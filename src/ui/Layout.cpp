/*
 * Builds a window's arrangement as a tree of Layout values. Items and framed nodes point to a
 * control, and the other kinds only group or space their children. The free functions choose the
 * kind and order the children; the button helpers are plain rows and columns with a stretch added.
 */
#include "ui/Layout.h"

#include "ui/Control.h"

namespace ui {

// Only the address is kept, so the control must outlive the layout.
Layout::Layout(Control& control) : m_kind(Kind::Item), m_control(&control) {}

Layout::Layout(Kind kind, std::vector<Layout> children, Control* control)
    : m_kind(kind), m_control(control), m_children(std::move(children)) {}

void Layout::collect(std::vector<Control*>& out) const {
    // The node's own control comes first, so a frame precedes the controls inside it.
    if (m_control) out.push_back(m_control);
    for (const Layout& child : m_children) child.collect(out);
}

Layout Row(std::initializer_list<Layout> children) { return Layout(Layout::Kind::Row, children); }
Layout Column(std::initializer_list<Layout> children) { return Layout(Layout::Kind::Column, children); }
Layout Row(std::vector<Layout> children) { return Layout(Layout::Kind::Row, std::move(children)); }
Layout Column(std::vector<Layout> children) { return Layout(Layout::Kind::Column, std::move(children)); }
Layout Stretch() { return Layout(Layout::Kind::Stretch, {}); }

Layout Framed(Frame& frame, Layout inner) { return Layout(Layout::Kind::Framed, {std::move(inner)}, &frame); }

Layout Form(std::initializer_list<std::pair<Layout, Layout>> rows) {
    std::vector<Layout> cells;
    // Pairs are flattened: row n has its label at child 2n and its field at 2n + 1.
    for (const auto& [label, field] : rows) {
        cells.push_back(label);
        cells.push_back(field);
    }
    return Layout(Layout::Kind::Form, std::move(cells));
}

Layout ButtonRow(std::initializer_list<Layout> buttons) {
    std::vector<Layout> children{Stretch()};
    children.insert(children.end(), buttons);
    return Row(std::move(children));
}

Layout ButtonColumn(std::initializer_list<Layout> buttons) {
    std::vector<Layout> children(buttons);
    children.push_back(Stretch());
    return Column(std::move(children));
}

}  // namespace ui
