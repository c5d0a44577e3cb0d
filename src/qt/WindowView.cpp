/*
 * Renders one ui::Window as a top-level Qt widget and carries changes both ways. The constructor
 * makes a Binding per control, lays the widgets out and installs observers through which the model
 * refreshes them; moves, keys, mouse entries and close requests travel back to the model. The
 * model decides about closing: its close observer runs modelClosed, which clears the shared alive
 * token, detaches the widgets and ends the modal loop. The Updating guard stops a change in one
 * direction from echoing back in the other.
 */
#include "qt/WindowView.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QDialog>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

#include "common/Cp932.h"
#include "qt/Binding.h"
#include "qt/LayoutBuilder.h"
#include "qt/MenuView.h"
#include "qt/QtHost.h"
#include "ui/Control.h"

namespace qtfront {

namespace {

constexpr int kMargin = 12;
constexpr int kSpacing = 8;

// The top-level widget hands close requests, moves and resizes to the view.
template <class Base>
class TopLevel : public Base {
public:
    TopLevel(WindowView& view, QWidget* parent) : Base(parent), m_view(view) {}

protected:
    // An event that is not accepted leaves the window open, so the title bar can only ask.
    void closeEvent(QCloseEvent* event) override { event->setAccepted(m_view.allowClose()); }
    void moveEvent(QMoveEvent* event) override {
        Base::moveEvent(event);
        m_view.placed();
    }
    void resizeEvent(QResizeEvent* event) override {
        Base::resizeEvent(event);
        m_view.placed();
    }
    void changeEvent(QEvent* event) override {
        Base::changeEvent(event);
        if (event->type() == QEvent::WindowStateChange) m_view.placed();
    }

    WindowView& m_view;
};

// Escape presses the cancel button instead of closing the dialog behind the model's back.
class DialogFrame : public TopLevel<QDialog> {
public:
    using TopLevel::TopLevel;
    void reject() override { m_view.escape(); }
};

Qt::WindowStates QtState(ui::WindowState state) {
    switch (state) {
        case ui::WindowState::Minimized:
            return Qt::WindowMinimized;
        case ui::WindowState::Maximized:
            return Qt::WindowMaximized;
        case ui::WindowState::Normal:
            break;
    }
    return Qt::WindowNoState;
}

ui::WindowState ModelState(Qt::WindowStates state) {
    // Qt's states are flags that can be combined: a maximized window that is then minimized
    // carries both, and counts as minimized because that is tested first.
    if (state & Qt::WindowMinimized) return ui::WindowState::Minimized;
    if (state & Qt::WindowMaximized) return ui::WindowState::Maximized;
    return ui::WindowState::Normal;
}

}  // namespace

WindowView::WindowView(ui::Window& window, QtHost& host, QWidget* parent) : m_window(window), m_host(host) {
    QWidget* canvas = nullptr;
    if (window.isMainWindow()) {
        auto* main = new TopLevel<QMainWindow>(*this, parent);
        canvas = new QWidget(main);
        main->setCentralWidget(canvas);
        m_top = main;
    } else {
        // A dialog is its own canvas, whereas QMainWindow has a layout of its own and needs a
        // central widget to hold the controls.
        canvas = new DialogFrame(*this, parent);
        m_top = canvas;
        m_isDialog = true;
    }
    m_top->setObjectName(QString::fromStdString(window.name()));

    for (ui::Control* control : window.controls()) {
        std::unique_ptr<Binding> binding = MakeBinding(*this, *control, canvas);
        if (QWidget* w = binding->widget()) {
            // A composite widget may hand its focus to a proxy, where the key presses then arrive.
            // Both objects are watched and lead to the same control; the proxy is often null.
            for (QObject* watched : {static_cast<QObject*>(w), static_cast<QObject*>(w->focusProxy())}) {
                if (!watched) continue;
                watched->installEventFilter(this);
                m_watched[watched] = control;
            }
        }
        m_byControl[control] = binding.get();
        m_bindings.push_back(std::move(binding));
    }

    // The lookup uses at(), which throws for a control without a binding, so all bindings must
    // exist before the layout is built.
    LayoutBuilder builder([this](const ui::Control& control) { return binding(control); });
    QBoxLayout* layout = builder.build(window.layout());
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(kSpacing);
    canvas->setLayout(layout);
    builder.setBuddies(window.layout());
    if (!window.menuBar().empty()) {
        m_menu = std::make_unique<MenuView>(*this, window.menuBar(), m_top);
        if (auto* main = qobject_cast<QMainWindow*>(m_top.data())) {
            main->setMenuBar(m_menu->menuBar());
        } else {
            layout->setMenuBar(m_menu->menuBar());
        }
    }

    for (auto& b : m_bindings) {
        b->refresh();
        // The observer stays with the control and may be called after this view is gone. It holds
        // the token itself and tests it before touching the binding; the window's two observers
        // below do the same.
        b->control().setViewObserver([alive = m_alive, b = b.get()] {
            if (*alive) b->refresh();
        });
    }
    window.setViewObserver([alive = m_alive, this] {
        if (*alive) refreshWindow();
    });
    window.setCloseObserver([alive = m_alive, this] {
        if (*alive) modelClosed();
    });
    refreshWindow();

    // Never smaller than what the controls and the menu bar ask for, measured
    // after the style has polished them (it changes their margins) and with
    // no nested layout answering from its cache.
    m_top->ensurePolished();
    for (QLayout* nested : m_top->findChildren<QLayout*>()) nested->invalidate();
    QSize size = m_top->sizeHint();
    // With controls asking for 300 pixels and a menu bar asking for 420, the window becomes 420
    // wide.
    if (m_menu) size.setWidth(std::max(size.width(), m_menu->menuBar()->sizeHint().width()));
    m_top->resize(size);
    m_top->setMinimumSize(size);
}

WindowView::~WindowView() {
    *m_alive = false;
    // Bindings and menu let go before the top-level widget is deleted, since that deletes its
    // child widgets as well.
    for (auto& b : m_bindings) b->detach();
    if (m_menu) m_menu->detach();
    delete m_top.data();
}

Binding* WindowView::binding(const ui::Control& control) const { return m_byControl.at(&control); }

void WindowView::callModel(const std::function<void()>& call) { m_host.callModel(call); }

void WindowView::showWindow() {
    m_top->move(m_window.left(), m_window.top());
    m_top->show();
    m_top->raise();
    m_top->activateWindow();
}

void WindowView::runModal() {
    // A window closed before its loop starts must not enter it: endModal has no loop to quit yet,
    // so the run would never end. The check is repeated after showWindow because showing runs
    // event handlers that may close the window.
    if (m_modelClosed) return;
    m_top->setWindowModality(Qt::ApplicationModal);
    showWindow();
    if (m_modelClosed) return;
    QEventLoop loop;
    // Points to a local object, so it is set only while the loop runs; at other times endModal
    // does nothing.
    m_loop = &loop;
    loop.exec(QEventLoop::DialogExec);
    m_loop = nullptr;
}

void WindowView::endModal() {
    if (m_loop) m_loop->quit();
}

void WindowView::refreshWindow() {
    // When the user drags the window to (40, 30), placed() stores that in the model, whose
    // observer may call back here; the guard set by placed() makes this return at once. In the
    // other direction, the guard below silences placed() during move().
    if (updating()) return;
    Updating updating(*this);
    m_top->setWindowTitle(QString::fromStdString(common::ShownText(m_window.caption())));
    if (m_top->pos() != QPoint(m_window.left(), m_window.top())) m_top->move(m_window.left(), m_window.top());
    if (ModelState(m_top->windowState()) != m_window.state()) m_top->setWindowState(QtState(m_window.state()));
}

void WindowView::placed() {
    if (!alive() || updating() || !m_top) return;
    Updating updating(*this);
    const QPoint pos = m_top->pos();
    if (pos != QPoint(m_window.left(), m_window.top())) m_window.setPosition(pos.x(), pos.y());
    if (ModelState(m_top->windowState()) != m_window.state()) m_window.setState(ModelState(m_top->windowState()));
    // The frame's size includes title bar and borders, and pos() is the frame's corner too, so the
    // model's position and size describe the same outer rectangle.
    const QSize size = m_top->frameGeometry().size();
    m_window.setSize(size.width(), size.height());
}

bool WindowView::allowClose() {
    // A window that was built but never opened has nobody to ask.
    if (!m_window.isOpen() || m_modelClosed) return true;
    callModel([this] { m_window.requestClose(); });
    // The request has no direct answer. If the model agrees, modelClosed has run by now and set
    // the flag; if it refuses, the flag is still false and the window stays.
    return m_modelClosed;
}

void WindowView::escape() {
    for (ui::Control* control : m_window.controls()) {
        auto* button = dynamic_cast<ui::Button*>(control);
        if (!button || !button->isCancel()) continue;
        // The cast relies on the cancel button's binding using a QPushButton; another widget type
        // there would be undefined behaviour.
        auto* widget = static_cast<QPushButton*>(binding(*button)->widget());
        // A disabled or hidden cancel button makes Escape do nothing, and no further button is
        // tried.
        if (widget->isEnabled() && widget->isVisible()) widget->click();
        return;
    }
}

void WindowView::modelClosed() {
    // Set before anything else because close() below can re-enter allowClose, which must then
    // answer true without asking the model again.
    m_modelClosed = true;
    *m_alive = false;
    for (auto& b : m_bindings) b->detach();
    if (m_menu) m_menu->detach();
    if (m_isDialog) {
        m_top->hide();
    } else {
        m_top->close();  // inside its own close event this returns at once
    }
    endModal();
    if (m_onClosed) m_onClosed();
}

bool WindowView::eventFilter(QObject* watched, QEvent* event) {
    if (!alive()) return false;
    auto found = m_watched.find(watched);
    if (found == m_watched.end()) return false;
    ui::Control& control = *found->second;
    switch (event->type()) {
        case QEvent::Enter:
            // Controls without a handler are skipped here, so mere mouse movement does not enter
            // the model.
            if (control.onMouseEnter) callModel([&control] { control.mouseEnter(); });
            break;
        case QEvent::Leave:
            mouseBackOnto(static_cast<QWidget*>(watched));
            break;
        case QEvent::KeyPress:
            // A replacement key sent by keyPressed passes through this filter as well; m_replaying
            // keeps the handler from seeing it a second time.
            if (control.onKeyPress && !m_replaying)
                return keyPressed(watched, control, static_cast<QKeyEvent&>(*event));
            break;
        default:
            break;
    }
    return false;
}

// Leaving a control for the control around it (a button on a bare tool bar)
// enters that one again, which Qt does not report.
void WindowView::mouseBackOnto(QWidget* left) {
    // The nearest watched ancestor ends the search, whether or not the pointer is over it. The
    // position test separates moving out onto that ancestor from leaving both at once.
    for (QWidget* up = left->parentWidget(); up && up != m_top; up = up->parentWidget()) {
        auto found = m_watched.find(up);
        if (found == m_watched.end()) continue;
        if (up->rect().contains(up->mapFromGlobal(QCursor::pos()))) {
            ui::Control& control = *found->second;
            if (control.onMouseEnter) callModel([&control] { control.mouseEnter(); });
        }
        return;
    }
}

// The key press event sees the typed character; it may swallow it (0) or
// replace it, which is then typed instead.
bool WindowView::keyPressed(QObject* target, ui::Control& control, const QKeyEvent& event) {
    // Decoding to UCS-4 makes a character outside the basic plane one number instead of two
    // surrogate halves. Keys without text, such as the arrows, give an empty list and go on to the
    // widget.
    const QList<uint> typed = event.text().toUcs4();
    if (typed.isEmpty()) return false;
    const int key = static_cast<int>(typed.front());
    // Starts as the key itself, so if the handler throws and callModel keeps the exception, the
    // key counts as unchanged.
    int result = key;
    callModel([&] { result = control.keyPress(key); });
    if (result == key) return false;
    // For a typed 'a' (97), a result of 65 sends an 'A' instead, and 0 sends nothing; both swallow
    // the original. The handler may also have closed the window, in which case nothing is sent.
    if (result > 0 && alive()) {
        const char32_t replaced = static_cast<char32_t>(result);
        // Widgets recognise Return and Backspace by key code, not by text, so these two need their
        // real code; other characters are carried by the text alone.
        const Qt::Key code = result == '\r' ? Qt::Key_Return : result == '\b' ? Qt::Key_Backspace : Qt::Key_unknown;
        QKeyEvent replacement(QEvent::KeyPress, code, event.modifiers(), QString::fromUcs4(&replaced, 1));
        m_replaying = true;
        QCoreApplication::sendEvent(target, &replacement);
        m_replaying = false;
    }
    return true;
}

}  // namespace qtfront
