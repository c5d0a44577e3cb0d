#include "qt/Desktop.h"

#include <QApplication>
#include <QTimer>

#include <chrono>
#include <cstdlib>
#include <iostream>

#include "qt/QtHost.h"
#include "qt/WindowCheck.h"
#include "ui/Window.h"

namespace qtfront {

namespace {

QtMessageHandler g_qtHandler = nullptr;  // Qt's own, for what passes the filter below
const char* g_noDisplay = nullptr;       // set while the application is being made

// Qt's own debug, information and warning messages say nothing a member can act
// on (a session without XDG_RUNTIME_DIR, a raise the offscreen platform cannot
// do), so they are dropped unless QUILLBAY_QT_WARNINGS is set; critical ones
// pass. The program's own errors never go through Qt. Qt ends the program after
// a fatal message; while the application starts the only one is that no
// platform (no display) could be opened.
void FilterQtMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg && g_noDisplay) {
        std::cerr << g_noDisplay;
        std::cerr.flush();
        std::_Exit(1);
    }
    const bool quiet = type == QtDebugMsg || type == QtInfoMsg || type == QtWarningMsg;
    if (quiet && !std::getenv("QUILLBAY_QT_WARNINGS")) return;
    g_qtHandler(type, context, text);
}

}  // namespace

std::unique_ptr<QApplication> StartApplication(int& argc, char** argv, const char* noDisplay) {
    g_qtHandler = qInstallMessageHandler(FilterQtMessages);
    g_noDisplay = noDisplay;
    auto application = std::make_unique<QApplication>(argc, argv);
    g_noDisplay = nullptr;
    return application;
}

void ReportWhenShown(std::ostream& err) {
    if (!std::getenv("QUILLBAY_REPORT_SHOWN")) return;
    QTimer::singleShot(0, [&err] {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        err << "main window shown at " << std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() << "\n";
        err.flush();
    });
}

int RunForScreenshot(QtHost& host, ui::Window& mainWindow, const std::string& path, std::ostream& err) {
    host.open(mainWindow);
    bool saved = false;
    // Let the window lay itself out and draw once before it is grabbed.
    QTimer::singleShot(200, [&] {
        saved = SaveScreenshot(host.widgetOf(mainWindow), path);
        mainWindow.requestClose();
    });
    host.exec();
    if (saved) return 0;
    err << path << ": cannot write the picture there\n";
    return 1;
}

}  // namespace qtfront
