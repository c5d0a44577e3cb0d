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

// The application object. When Qt finds no display to start on, which would
// abort the program, it says so, names the ways that need none, and ends the
// program with exit status 1.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv);

// Shows the main window, writes it as a PNG once it has been laid out and
// drawn, and closes it. 0 when the picture was written; otherwise a message
// naming the file on `err` and 1.
int RunForScreenshot(QtHost& host, ui::Window& mainWindow, const std::string& path, std::ostream& err);

}  // namespace qtfront
