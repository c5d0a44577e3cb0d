/*
 * Runs the model's windows and questions on Qt. Each ui::Window that is built gets a WindowView
 * owned by m_views, and nested modal runs are stacked in m_running with the innermost last. Window
 * code entered through callModel cannot throw through Qt, so its exception waits in m_pending
 * until rethrowPending is reached outside the loop. Once m_report is set, questions and modal runs
 * print their text and throw ui::ProgramEnd instead of waiting.
 */
#include "qt/QtHost.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>
#include <QThread>

#include "common/Cp932.h"
#include "qt/HelpViewer.h"
#include "qt/Look.h"
#include "qt/WindowView.h"
#include "ui/ConsoleHost.h"
#include "ui/FatalError.h"
#include "ui/Window.h"

namespace qtfront {

namespace {

// What the member sees of a text: each character as written (common::ShownText).
QString Text(const std::string& s) { return QString::fromStdString(common::ShownText(s)); }

// Texts break their lines with CR LF, a lone CR or a lone LF; Qt draws only LF.
QString MultiLineText(const std::string& s) {
    // The pair must be replaced first: "a\r\nb" then has one line break, whereas converting the
    // lone CR first would make it two.
    return Text(s).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QChar('\r'), QChar('\n'));
}

QMessageBox::Icon BoxIcon(ui::Icon icon) {
    switch (icon) {
        case ui::Icon::Exclamation:
            return QMessageBox::Warning;
        case ui::Icon::Information:
            return QMessageBox::Information;
        case ui::Icon::Question:
            return QMessageBox::Question;
        case ui::Icon::Stop:
            return QMessageBox::Critical;
        case ui::Icon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

// Ending the application's loop when none runs would make every later
// dialog return at once, so that is only done inside a loop.
void ExitLoops(int code) {
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(code);
}

}  // namespace

QtHost::QtHost() { ApplyLook(*qApp); }

// Qt's override cursor belongs to the application, not to this object, so outstanding busy calls
// are undone here.
QtHost::~QtHost() {
    while (m_busy > 0) setBusy(false);
}

QWidget* QtHost::build(ui::Window& window) {
    auto view = std::make_unique<WindowView>(window, *this, window.isMainWindow() ? nullptr : dialogParent());
    QWidget* widget = view->widget();
    // Replacing an entry destroys the earlier view with its widgets, so a pointer from a previous
    // build of the same window is invalid from here on.
    m_views[&window] = std::move(view);
    return widget;
}

QWidget* QtHost::widgetOf(const ui::Window& window) const {
    auto found = m_views.find(&window);
    return found == m_views.end() ? nullptr : found->second->widget();
}

// Modal over the window that opened it: the top of the open windows.
QWidget* QtHost::dialogParent() const {
    // With no open window, or a top one that has no view, the new dialog simply gets no parent.
    if (openWindows().empty()) return nullptr;
    auto found = m_views.find(openWindows().back());
    return found == m_views.end() ? nullptr : found->second->widget();
}

WindowView& QtHost::viewOf(ui::Window& window) {
    auto found = m_views.find(&window);
    if (found == m_views.end()) build(window);
    return *m_views.at(&window);
}

int QtHost::exec() {
    rethrowPending();
    // If the main window closed before any loop ran, ExitLoops had nothing to end; starting the
    // loop now would wait for a close that has already happened.
    if (m_mainClosed) return 0;
    const int code = QApplication::exec();
    rethrowPending();
    return code;
}

void QtHost::callModel(const std::function<void()>& call) {
    try {
        ui::ReportingFileErrors(*this, call);
    } catch (...) {
        // The first exception wins; others raised before it is delivered are dropped. With two
        // dialogs nested, the inner run ends and rethrows into the outer dialog's handler, whose
        // own callModel catches it again and ends the outer run, and so on out to exec().
        if (!m_pending) m_pending = std::current_exception();
        if (m_running.empty()) {
            ExitLoops(1);
        } else {
            m_running.back()->endModal();
        }
    }
}

void QtHost::rethrowPending() {
    if (!m_pending) return;
    // The exchange empties m_pending before throwing, so the exception is delivered once and an
    // outer callModel can store it anew.
    std::rethrow_exception(std::exchange(m_pending, nullptr));
}

void QtHost::endUnanswered(const std::string& title, const std::string& text) {
    ui::PrintMessage(*m_report, title, text);
    *m_report << "(no one to answer: the program ends)" << std::endl;
    throw ui::ProgramEnd{ui::ConsoleHost::kUnansweredExit};
}

ui::Answer QtHost::showMessage(const ui::Message& message) {
    if (m_report) endUnanswered(message.title, message.text);
    QMessageBox box(BoxIcon(message.icon), Text(message.title), MultiLineText(message.text), QMessageBox::NoButton,
                    QApplication::activeWindow());
    // Without this, Qt guesses the format, and a message that looks like HTML would be drawn as
    // rich text.
    box.setTextFormat(Qt::PlainText);
    switch (message.buttons) {
        case ui::Buttons::OK:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case ui::Buttons::OKCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            break;
        case ui::Buttons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
    }
    // button() returns null for a button outside the chosen set, so only those present are
    // renamed.
    if (auto* b = box.button(QMessageBox::Cancel)) b->setText(QStringLiteral("キャンセル"));
    if (auto* b = box.button(QMessageBox::Yes)) b->setText(QStringLiteral("はい(&Y)"));
    if (auto* b = box.button(QMessageBox::No)) b->setText(QStringLiteral("いいえ(&N)"));
    switch (box.exec()) {
        case QMessageBox::Ok:
            return ui::Answer::OK;
        case QMessageBox::Yes:
            return ui::Answer::Yes;
        case QMessageBox::No:
            return ui::Answer::No;
        default:
            // The Cancel button ends here too and becomes Answer::Cancel below.
            break;
    }
    // Closed by the title bar: the safe answer of the question.
    if (message.buttons == ui::Buttons::YesNo) return ui::Answer::No;
    return message.buttons == ui::Buttons::OK ? ui::Answer::OK : ui::Answer::Cancel;
}

std::optional<std::string> QtHost::inputBox(const std::string& prompt, const std::string& title,
                                            const std::string& defaultText) {
    if (m_report) endUnanswered(title, prompt);
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(Text(title));
    dialog.setLabelText(MultiLineText(prompt));
    dialog.setTextValue(Text(defaultText));
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("キャンセル"));
    // Cancelling gives nullopt, while confirming an empty field gives an empty string; callers can
    // tell the two apart.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue().toStdString();
}

void QtHost::prepare(ui::Window& window) {
    QWidget* widget = build(window);
    // The view's constructor has already fitted the widget to its contents, so the model knows its
    // size before anything is shown. viewOf later finds this same view.
    window.setSize(widget->width(), widget->height());
}

void QtHost::runModal(ui::Window& window) {
    if (m_report) {
        // endUnanswered throws, so the erase at the end of this method would not be reached.
        m_views.erase(&window);
        endUnanswered(window.name(), "「" + window.caption() + "」");
    }
    WindowView& view = viewOf(window);
    // While the loop runs, callModel finds the view to stop here. The entry is popped before the
    // view is destroyed, so m_running keeps no dangling pointer, and the exception leaves last,
    // when both are cleaned up.
    m_running.push_back(&view);
    view.runModal();
    m_running.pop_back();
    m_views.erase(&window);
    rethrowPending();
}

void QtHost::show(ui::Window& window) {
    WindowView& view = viewOf(window);
    // The main window is the application: closing it ends the event loop.
    m_mainClosed = false;
    view.setClosedHandler([this] {
        m_mainClosed = true;
        ExitLoops(0);
    });
    view.showWindow();
}

void QtHost::setBusy(bool busy) {
    if (busy) {
        // Qt stacks override cursors, and m_busy counts them: two calls with true and one with
        // false leave the wait pointer on. A surplus false is ignored.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++m_busy;
    } else if (m_busy > 0) {
        QApplication::restoreOverrideCursor();
        --m_busy;
    }
}

HelpViewer& QtHost::helpViewer() {
    if (!m_help) m_help = std::make_unique<HelpViewer>();
    return *m_help;
}

void QtHost::showHelp(int topic) { helpViewer().showTopic(helpFile(), topic); }

void QtHost::showHelpIndex() { helpViewer().showIndex(helpFile()); }

void QtHost::closeHelp() {
    // Does not go through helpViewer(), which would create a viewer just to close it.
    if (m_help) m_help->close();
}

ui::ScreenSize QtHost::screenSize() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    const QRect area = screen->availableGeometry();
    return {area.width(), area.height()};
}

std::vector<std::string> QtHost::fonts() const {
    std::vector<std::string> families;
    for (const QString& family : QFontDatabase::families()) families.push_back(family.toStdString());
    return families;
}

void QtHost::yield() {
    // Event handlers run inside this call, so the caller's window may have changed or closed by
    // the time it returns.
    QCoreApplication::processEvents();
    rethrowPending();
}

}  // namespace qtfront
