/*
 * Turns a window's layout tree into positions for its native controls by walking the tree
 * recursively. Least sizes are added up from the controls towards the root; rectangles are then
 * handed down from the root's area, each container splitting its own among its children. Hidden
 * controls are left out by one test that measuring and placing share. Placing measures the
 * subtrees afresh and keeps no result between calls, so a control shown or hidden meanwhile counts
 * at the next placing.
 */
#include "win32/Win32Layout.h"

#include <algorithm>
#include <vector>

namespace win32front {

namespace {

using Kind = ui::Layout::Kind;

constexpr int kFrameSide = 10;
constexpr int kFrameBottom = 10;

// Shares `extra` pixels among `count` takers, the first ones a pixel more.
int Share(int extra, int count, int index) {
    // A negative extra means the area is smaller than the least size; nobody is shrunk then, and
    // the children run past the edge. Otherwise the shares add up to extra exactly: 11 pixels
    // among 3 give 4, 4 and 3.
    if (count <= 0 || extra <= 0) return 0;
    return extra / count + (index < extra % count ? 1 : 0);
}

}  // namespace

// Passes the nearest enclosing frame down the tree: a frame's own control gets the frame outside
// it, and what lies inside gets the frame's control. The lookup has to find a native control for
// each control in the tree, as its result is used at once.
void LayoutPlacer::mark(const ui::Layout& node, NativeControl* frame) {
    switch (node.kind()) {
        case Kind::Item: {
            NativeControl* native = m_lookup(*node.control());
            native->setPlaced(true);
            native->setFrame(frame);
            return;
        }
        case Kind::Framed: {
            NativeControl* native = m_lookup(*node.control());
            native->setPlaced(true);
            native->setFrame(frame);
            mark(node.children().front(), native);
            return;
        }
        default:
            for (const ui::Layout& child : node.children()) mark(child, frame);
    }
}

// A row, column or form is present as soon as one child is, and a stretch counts as one. A frame
// is judged by its own control, so it keeps its place even when everything inside it is hidden.
bool LayoutPlacer::present(const ui::Layout& node) const {
    switch (node.kind()) {
        case Kind::Item:
        case Kind::Framed: {
            const NativeControl* native = m_lookup(*node.control());
            return native->hwnd() && native->control().visible();
        }
        case Kind::Stretch:
            return true;
        default:
            return std::any_of(node.children().begin(), node.children().end(),
                               [this](const ui::Layout& child) { return present(child); });
    }
}

LayoutPlacer::Growth LayoutPlacer::growth(const ui::Layout& node) const {
    switch (node.kind()) {
        case Kind::Item: {
            const NativeControl* native = m_lookup(*node.control());
            return {native->growsWide(), native->growsTall()};
        }
        case Kind::Framed:
            return growth(node.children().front());
        case Kind::Stretch:
            return {true, true};
        case Kind::Form: {
            Growth g{true, false};
            // Labels sit at the even indexes and fields at the odd ones; only a field can make a
            // form tall.
            for (std::size_t i = 1; i < node.children().size(); i += 2) g.tall = g.tall || growth(node.children()[i]).tall;
            return g;
        }
        case Kind::Row:
        case Kind::Column: {
            Growth g;
            for (const ui::Layout& child : node.children()) {
                if (!present(child)) continue;
                const Growth c = growth(child);
                // A stretch makes its row wide and its column tall, not the other way.
                if (child.kind() == Kind::Stretch) {
                    (node.kind() == Kind::Row ? g.wide : g.tall) = true;
                    continue;
                }
                g.wide = g.wide || c.wide;
                g.tall = g.tall || c.tall;
            }
            return g;
        }
    }
    return {};
}

Rect LayoutPlacer::inner(const Rect& frame) const {
    // The caption takes a line and 6 pixels, the same amount measure() adds, and the two must stay
    // equal. With a line of 16, a frame of 200 by 100 leaves 180 by 68 inside.
    const int top = m_measures.lineHeight + 6;
    return {frame.left + kFrameSide, frame.top + top, std::max(0, frame.width - 2 * kFrameSide),
            std::max(0, frame.height - top - kFrameBottom)};
}

Size LayoutPlacer::measure(const ui::Layout& node) const {
    if (!present(node)) return {};
    switch (node.kind()) {
        case Kind::Item:
            return m_lookup(*node.control())->least();
        case Kind::Stretch:
            return {};
        case Kind::Framed: {
            const Size in = measure(node.children().front());
            const Size caption = m_lookup(*node.control())->least();
            return {std::max(in.width + 2 * kFrameSide, caption.width),
                    in.height + m_measures.lineHeight + 6 + kFrameBottom};
        }
        case Kind::Form: {
            int labels = 0, fields = 0, height = 0, rows = 0;
            const auto& cells = node.children();
            for (std::size_t i = 0; i + 1 < cells.size(); i += 2) {
                // A row counts when either half is present, so a field without its label still
                // takes its height. The widest label and the widest field may come from different
                // rows: labels of 40 and 60 with fields of 120 and 100 need 60 + 8 + 120 = 188.
                if (!present(cells[i]) && !present(cells[i + 1])) continue;
                const Size label = measure(cells[i]), field = measure(cells[i + 1]);
                labels = std::max(labels, label.width);
                fields = std::max(fields, field.width);
                height += std::max(label.height, field.height);
                ++rows;
            }
            return {labels + kSpacing + fields, height + std::max(0, rows - 1) * kFormRowSpacing};
        }
        case Kind::Row:
        case Kind::Column: {
            const bool row = node.kind() == Kind::Row;
            int along = 0, across = 0, count = 0;
            for (const ui::Layout& child : node.children()) {
                if (!present(child)) continue;
                const Size s = measure(child);
                along += row ? s.width : s.height;
                across = std::max(across, row ? s.height : s.width);
                // A stretch adds no gap of its own: two buttons of 80 with a stretch between them
                // measure 80 + 8 + 80 = 168.
                if (child.kind() != Kind::Stretch) ++count;
            }
            along += std::max(0, count - 1) * kSpacing;
            return row ? Size{along, across} : Size{across, along};
        }
    }
    return {};
}

void LayoutPlacer::place(const ui::Layout& node, const Rect& area) const {
    if (!present(node)) return;
    switch (node.kind()) {
        case Kind::Item:
            placeItem(*m_lookup(*node.control()), area);
            return;
        case Kind::Stretch:
            return;
        case Kind::Framed:
            m_lookup(*node.control())->place(area);
            place(node.children().front(), inner(area));
            return;
        case Kind::Form:
            placeForm(node, area);
            return;
        case Kind::Row:
        case Kind::Column:
            placeBox(node, area);
            return;
    }
}

// Hands the room beyond the least size to the stretches, or to the growing children when there is
// no stretch. Two buttons of 80 with a stretch between them in a row of 300 have 132 to spare: the
// first ends at 80, the stretch moves the position to 212, the gap to 220, and the second ends at
// 300.
void LayoutPlacer::placeBox(const ui::Layout& node, const Rect& area) const {
    const bool row = node.kind() == Kind::Row;
    std::vector<const ui::Layout*> children;
    for (const ui::Layout& child : node.children()) {
        if (present(child)) children.push_back(&child);
    }
    const Size least = measure(node);
    const int extra = row ? area.width - least.width : area.height - least.height;
    int stretches = 0, growers = 0;
    for (const ui::Layout* child : children) {
        if (child->kind() == Kind::Stretch) {
            ++stretches;
        } else if (row ? growth(*child).wide : growth(*child).tall) {
            ++growers;
        }
    }
    int at = row ? area.left : area.top;
    int stretchIndex = 0, growerIndex = 0;
    bool first = true;
    for (const ui::Layout* child : children) {
        const Size s = measure(*child);
        int length = row ? s.width : s.height;
        if (child->kind() == Kind::Stretch) {
            at += Share(extra, stretches, stretchIndex++);
            continue;
        }
        if (!first) at += kSpacing;
        first = false;
        const Growth g = growth(*child);
        if (stretches == 0 && (row ? g.wide : g.tall)) length += Share(extra, growers, growerIndex++);
        if (row) {
            // Each child gets the full extent across the box; placeItem() centres a control that
            // does not grow tall.
            place(*child, {at, area.top, length, area.height});
        } else {
            place(*child, {area.left, at, area.width, length});
        }
        at += length;
    }
}

void LayoutPlacer::placeForm(const ui::Layout& node, const Rect& area) const {
    const auto& cells = node.children();
    int labels = 0, least = 0, tallRows = 0;
    for (std::size_t i = 0; i + 1 < cells.size(); i += 2) {
        labels = std::max(labels, measure(cells[i]).width);
        least += std::max(measure(cells[i]).height, measure(cells[i + 1]).height);
        if (growth(cells[i + 1]).tall) ++tallRows;
    }
    least += kFormRowSpacing * std::max(0, static_cast<int>(cells.size() / 2) - 1);
    const int extra = area.height - least;
    int y = area.top, tallIndex = 0;
    bool first = true;
    for (std::size_t i = 0; i + 1 < cells.size(); i += 2) {
        if (!present(cells[i]) && !present(cells[i + 1])) continue;
        if (!first) y += kFormRowSpacing;
        first = false;
        const Size label = measure(cells[i]), field = measure(cells[i + 1]);
        int height = std::max(label.height, field.height);
        if (growth(cells[i + 1]).tall) height += Share(extra, tallRows, tallIndex++);
        // The label stands beside the field's first line.
        const int lineHeight = std::min(height, std::max(label.height, m_measures.lineHeight + 8));
        place(cells[i], {area.left, y + std::max(0, (lineHeight - label.height) / 2), labels, label.height});
        place(cells[i + 1], {area.left + labels + kSpacing, y, area.width - labels - kSpacing, height});
        y += height;
    }
}

// A control fills its cell where it grows; otherwise it keeps its own height,
// centred, and fills the width (buttons of a column are one width), except a
// picture button, which keeps its size.
void LayoutPlacer::placeItem(NativeControl& control, const Rect& area) const {
    const Size least = control.least();
    Rect r = area;
    const bool fixed = control.control().kind() == ui::ControlKind::PictureButton;
    if (fixed) r.width = std::min(area.width, least.width);
    if (!control.growsTall()) {
        // The least height is capped by the cell, so the offset below is not negative: a control
        // of 24 in a cell of 40 starts 8 pixels down.
        r.height = std::min(area.height, least.height);
        r.top = area.top + (area.height - r.height) / 2;
    }
    control.place(r);
}

}  // namespace win32front
