// The stand-in terminal program without a desktop front end: it runs a host's
// patrol script, or a session on the console it was started from.
#include <iostream>

#include "platform/Console.h"
#include "standin/TerminalProgram.h"
#include "standin/TerminalStart.h"

int main(int argc, char** argv) {
    platform::UseConsoleText();
    return standin::RunTerminalProgram(platform::ProgramArguments(argc, argv), [](const std::string&, const common::Clock&) {
        std::cerr << "hideterm: 端末のウィンドウは、次の版の Windows のフロントエンドとともに届きます。それまでは、コマンドプロンプトから hideterm を起動すると、そこでサービスにつながります。\n";
        return standin::kRunNotConnected;
    });
}
