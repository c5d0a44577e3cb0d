#pragma once
// A sandbox whose terminal is a shell script: it holds the connection marker
// while `body` runs in its folder, as the patrol script would while connected.
#include <filesystem>
#include <ostream>
#include <string>

#include "common/Path.h"
#include "platform/ProgramFiles.h"
#include "settings/App.h"
#include "support/Sandbox.h"
#include "ui/ScriptedHost.h"

namespace ui {
inline void PrintTo(const Message& m, std::ostream* out) { *out << m.title << ": " << m.text; }
}  // namespace ui

namespace library {

class LibrarySandbox : public testsupport::Sandbox {
protected:
    LibrarySandbox() : app(host, systemDir()) { useSandboxFolders(app.settings); }

    void writeTerminal(const std::string& body) {
        const std::string path = common::JoinPath(terminalDir(), std::string(platform::kTerminalFileName));
        const std::string marker = logFile("tov.txt");
        writeFile(path, "#!/bin/sh\nupload='" + uploadDir() + "'\nlog='" + logDir() + "'\ndown='" + downloadDir() +
                            "'\n: > '" + marker + "'\n" + body + "\nsleep 0.1\nrm '" + marker + "'\n");
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    }
    std::string logFile(const std::string& name) const { return common::JoinPath(logDir(), name); }
    std::string libraryFile(const std::string& name) const {
        return common::JoinPath(common::JoinPath(programDir(), "tovlib"), name);
    }

    ui::ScriptedHost host;
    settings::App app;
};

}  // namespace library
