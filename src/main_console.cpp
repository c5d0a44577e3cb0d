// The program without a desktop front end: every command runs through the
// console host; started without one, it says where the desktop program is.
#include <iostream>

#include "app/Program.h"
#include "platform/Console.h"

int main(int argc, char** argv) {
    platform::UseConsoleText();
    return app::RunProgram(platform::ProgramArguments(argc, argv), [](const app::CommandLine&) {
        std::cerr << "quillbay: この版はコマンドだけで動きます。デスクトップのプログラム(ウィンドウ)は、次の版の Windows のフロントエンドとともに届きます。\nコマンドの一覧は quillbay --help で見られます。\n";
        return 1;
    });
}
