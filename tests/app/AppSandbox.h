#pragma once
// A sandbox with a complete installation: the release files in the program directory, the terminal's
// program, settings, variables and patrol script, and a settings file that
// agrees with them.
#include <string>

#include "context/App.h"
#include "support/Sandbox.h"
#include "ui/ScriptedHost.h"

namespace testsupport {

class AppSandbox : public Sandbox {
protected:
    AppSandbox();

    std::string terminalIni() const;
    void writeTerminalIni(const std::string& extraLines = "[HostList]\r\nTOVASCII=1\r\n\r\n[TOVASCII]\r\n");
    void writeVariables(const std::string& userId);
    // Writes quillbay.ini for the sandbox's folders through the settings writer.
    void writeSettings();

    ui::ScriptedHost host;
    context::App app;
};

}  // namespace testsupport
