#pragma once
// Turns a window's declared layout into Qt layouts around the bound widgets:
// Row and Column become box layouts, Stretch a stretch, Framed the frame's
// group box around its inner layout, Form a label-field form.
#include <functional>

#include "ui/Layout.h"

class QBoxLayout;
class QLayout;
class QWidget;

namespace qtfront {

class Binding;

class LayoutBuilder {
public:
    using Lookup = std::function<Binding*(const ui::Control&)>;
    explicit LayoutBuilder(Lookup lookup) : m_lookup(std::move(lookup)) {}

    // The whole tree; every control it places is marked placed.
    QBoxLayout* build(const ui::Layout& root);
    // A label with a mnemonic moves the focus to the next control that takes it.
    void setBuddies(const ui::Layout& root);

private:
    struct Piece {
        QWidget* widget = nullptr;
        QLayout* layout = nullptr;
    };
    Piece make(const ui::Layout& node);
    QBoxLayout* box(const ui::Layout& node);
    QWidget* framed(const ui::Layout& node);
    QLayout* form(const ui::Layout& node);
    QWidget* widget(const ui::Layout& node);
    QWidget* place(const ui::Control& control);

    Lookup m_lookup;
};

}  // namespace qtfront
