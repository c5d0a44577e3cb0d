// The stand-in terminal program, installed under the terminal program's name,
// with its session window drawn by the Qt front end (usage: standin/TerminalStart.h).
#include <QApplication>

#include "platform/Console.h"
#include "qt/Desktop.h"
#include "qt/QtHost.h"
#include "standin/TerminalProgram.h"
#include "standin/TerminalStart.h"
#include "standin/window/SessionWindow.h"

int main(int argc, char** argv) {
    platform::UseConsoleText();
    return standin::RunTerminalProgram(
        platform::ProgramArguments(argc, argv), [&argc, argv](const std::string& serviceDir, const common::Clock& clock) {
            const auto application = qtfront::StartApplication(
                argc, argv,
                "hideterm: there is no display to open the terminal window on (DISPLAY is not set or cannot be reached).\nFor a session on a terminal instead, start hideterm from one.\n");
            qtfront::QtHost host;
            standin::ServiceState state = standin::OpenService(serviceDir);
            standin::SessionWindow window(state, clock);
            host.open(window);
            return host.exec();
        });
}
