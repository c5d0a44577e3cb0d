#pragma once
// A sandbox whose App knows the terminal's folders, with a hideterm.ini that
// names them and a script folder for the patrol script.
#include <ostream>
#include <string>
#include <vector>

#include "context/App.h"
#include "support/Sandbox.h"
#include "ui/ScriptedHost.h"

namespace ui {
// Failed comparisons of messages print their text.
inline void PrintTo(const Message& m, std::ostream* out) { *out << m.title << ": " << m.text; }
}  // namespace ui

namespace terminaltest {

class TerminalSandbox : public testsupport::Sandbox {
protected:
    TerminalSandbox();

    std::string iniPath() const;
    std::string scriptDir() const;
    // The [Environment] section of the sandbox's terminal.
    std::vector<std::string> environmentLines() const;
    // Lines as the terminal's files hold them: CP932, each ended by CR LF.
    static std::string FileBytes(const std::vector<std::string>& lines);
    void writeIni(const std::vector<std::string>& lines);

    ui::ScriptedHost host;
    context::App app;
};

}  // namespace terminaltest
