#pragma once
// Places the native controls by a window's declared layout: Row and Column
// set their children side by side or one under another, Stretch takes the
// room left over, Framed draws the frame around its inner layout, Form sets
// labels before their fields. Sizes come from the controls' own measures with
// the font in use; the room left over goes to the stretches, else to the
// controls that grow (text boxes, lists, grids).
#include <functional>

#include "ui/Layout.h"
#include "win32/Win32Control.h"

namespace win32front {

class LayoutPlacer {
public:
    using Lookup = std::function<NativeControl*(const ui::Control&)>;
    LayoutPlacer(Lookup lookup, FontMeasures measures) : m_lookup(std::move(lookup)), m_measures(measures) {}

    // Marks every control the layout places, and the frame each lies in.
    void mark(const ui::Layout& root, NativeControl* frame = nullptr);
    // The least size of the layout; hidden controls take no room.
    Size measure(const ui::Layout& node) const;
    void place(const ui::Layout& node, const Rect& area) const;

    static constexpr int kSpacing = 8;
    static constexpr int kFormRowSpacing = 6;

private:
    struct Growth {
        bool wide = false, tall = false;
    };
    Growth growth(const ui::Layout& node) const;
    bool present(const ui::Layout& node) const;
    // The frame's margins around its inner layout: the caption on top.
    Rect inner(const Rect& frame) const;
    void placeBox(const ui::Layout& node, const Rect& area) const;
    void placeForm(const ui::Layout& node, const Rect& area) const;
    void placeItem(NativeControl& control, const Rect& area) const;

    Lookup m_lookup;
    FontMeasures m_measures;
};

}  // namespace win32front
