#pragma once
// Starting the desktop program on Qt, and its run that draws the main window
// into a picture.
#include <iosfwd>
#include <memory>
#include <string>

class QApplication;

namespace ui {
class Window;
}

namespace qtfront {

class QtHost;

// The application object of either program with windows (quillbay, the stand-in
// terminal). When Qt finds no display to start on, which would abort the
// program, it prints `noDisplay` (the program's own words: what is missing, the
// ways that need no display) to standard error and ends the program with exit
// status 1. Qt's own warnings are kept from the member's terminal
// (QUILLBAY_QT_WARNINGS shows them).
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv, const char* noDisplay);

// With QUILLBAY_REPORT_SHOWN set, prints "main window shown at N" (N the
// system time in nanoseconds) to `err` once the event loop has shown the main
// window: the start-up benchmark measures from its own launch to that moment.
void ReportWhenShown(std::ostream& err);

// Shows the main window, writes it as a PNG once it has been laid out and
// drawn, and closes it. 0 when the picture was written; otherwise a message
// naming the file on `err` and 1.
int RunForScreenshot(QtHost& host, ui::Window& mainWindow, const std::string& path, std::ostream& err);

}  // namespace qtfront
