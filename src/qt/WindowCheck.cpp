/*
 * Saves a widget as a PNG and measures a window for layout faults that a user would see.
 * LayoutProblems gathers the descendants that carry kControlProperty, maps their rectangles into
 * window coordinates so that controls at different nesting depths can be compared, and tests them
 * against the window, the enclosing frame, their own minimum size and one another. It reads sizes
 * as they stand, so the window must have its final layout before the call.
 */
#include "qt/WindowCheck.h"

#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QPixmap>
#include <QWidget>

#include "qt/Binding.h"

namespace qtfront {

namespace {

std::string Name(const QWidget* widget) { return widget->objectName().toStdString(); }

std::string Geometry(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

QRect InWindow(const QWidget* widget, const QWidget* window) {
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

// The nearest enclosing control (a frame), or null.
const QWidget* Container(const QWidget* widget, const QWidget* window) {
    // Widgets without the control property are passed over. The walk stops below the window, whose
    // bounds LayoutProblems tests on their own.
    for (const QWidget* up = widget->parentWidget(); up && up != window; up = up->parentWidget()) {
        if (up->property(kControlProperty).toBool()) return up;
    }
    return nullptr;
}

}  // namespace

bool SaveScreenshot(QWidget* widget, const std::string& path) {
    const QString file = QString::fromStdString(path);
    QDir().mkpath(QFileInfo(file).absolutePath());
    return widget->grab().save(file, "PNG");
}

std::vector<std::string> LayoutProblems(QWidget* window) {
    std::vector<std::string> problems;
    std::vector<const QWidget*> controls;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        // isVisibleTo answers as if the window were shown, so a window that was built but never
        // shown can be checked too.
        if (w->property(kControlProperty).toBool() && w->isVisibleTo(window)) controls.push_back(w);
    }
    const QRect inside = window->rect();
    for (const QWidget* w : controls) {
        const QRect r = InWindow(w, window);
        // Touching the edge is allowed: in a window 100 wide, a control at x 90 may be 10 wide but
        // not 11.
        if (!inside.contains(r)) problems.push_back(Name(w) + " lies outside the window at " + Geometry(r));
        if (const QWidget* frame = Container(w, window); frame && !InWindow(frame, window).contains(r))
            problems.push_back(Name(w) + " lies outside its frame " + Name(frame) + " at " + Geometry(r));
        const QSize least = w->minimumSizeHint();
        // An invalid hint means the widget asks for no minimum, so there is nothing to compare.
        if (least.isValid() && (w->width() < least.width() || w->height() < least.height()))
            problems.push_back(Name(w) + " is cut off: " + Geometry(r) + " but needs " + std::to_string(least.width()) +
                               "x" + std::to_string(least.height()));
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
        // Starting at i + 1 reports a pair once and never compares a control with itself.
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const QWidget* a = controls[i];
            const QWidget* b = controls[j];
            if (a->isAncestorOf(b) || b->isAncestorOf(a)) continue;  // a frame and what it holds
            if (InWindow(a, window).intersects(InWindow(b, window)))
                problems.push_back(Name(a) + " overlaps " + Name(b));
        }
    }
    for (const QMenuBar* bar : window->findChildren<QMenuBar*>()) {
        if (bar->isVisibleTo(window) && bar->width() < bar->sizeHint().width())
            problems.push_back("the menu bar is cut off: " + std::to_string(bar->width()) + " wide but needs " +
                               std::to_string(bar->sizeHint().width()));
    }
    return problems;
}

}  // namespace qtfront
