/*
 * Builds Qt key and mouse events and delivers them with sendEvent, so each is handled before the
 * helper returns and a test can check the effect on the next line. Type, Key and Mouse go straight
 * to the widget, whether or not it has the focus, while CtrlKey goes through the native window.
 */
#pragma once
// Input as a user gives it, sent straight to a widget.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace qttest {

// Sends one press per character; the text carries the input, so the key code can stay unknown.
inline void Type(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &press);
    }
}

inline void Key(QWidget* widget, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
}

// Through the window, as the platform delivers keys, so that shortcuts apply.
inline void CtrlKey(QWidget* window, Qt::Key key) {
    window->activateWindow();
    QCoreApplication::processEvents();
    // The control character for the letter: A gives 1, C gives 3. This holds only for Key_A to
    // Key_Z.
    const QString text(QChar(key - Qt::Key_A + 1));
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::ControlModifier, text);
        // windowHandle() is null until the widget has a native window, so pass a top-level window
        // that has been shown.
        QCoreApplication::sendEvent(window->windowHandle(), &event);
    }
}

inline void Mouse(QWidget* widget, QEvent::Type type, QPoint at) {
    // Qt reports the buttons held after the event, so a release has none.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

inline void Click(QWidget* widget, QPoint at) {
    Mouse(widget, QEvent::MouseButtonPress, at);
    Mouse(widget, QEvent::MouseButtonRelease, at);
}

}  // namespace qttest
