#pragma once
// A sandbox whose terminal is a shell script: it holds the connection marker
// while `body` runs in its folder, as the patrol script would while connected.
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "common/Path.h"
#include "common/TextFile.h"
#include "context/App.h"
#include "library/LibraryStore.h"
#include "platform/ProgramFiles.h"
#include "settings/Settings.h"
#include "support/Sandbox.h"
#include "ui/ScriptedHost.h"

namespace ui {
inline void PrintTo(const Message& m, std::ostream* out) { *out << m.title << ": " << m.text; }
}  // namespace ui

namespace library {

class LibrarySandbox : public testsupport::Sandbox {
protected:
    LibrarySandbox() : app(host, systemDir()) {
        useSandboxFolders(app.settings);
        app.open.fileEarlierConnection = [](context::App&) { return true; };  // no earlier connection here
    }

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
    // A library PCSOFT with information, kinds and a listing of `files` files named F1.TXT on.
    void writeLibrary(int files) {
        common::WriteLines(PoolPath(app), {"PCSOFT"});
        common::Lines listing{"POOL(PCSOFT)>> dir",
                              "No. File Name             Type Author   YY/MM/DD Bytes  Access Kind",
                              "----- ------------------------ - -------- -------- ------- ----- --------"};
        for (int i = 1; i <= files; ++i) {
            char line[128];
            std::snprintf(line, sizeof line, "%05d %-24s T QLB00002 97/02/01 %7d %5d DOC", i,
                          ("F" + std::to_string(i) + ".TXT").c_str(), 100, 1);
            listing.push_back(line);
            listing.push_back("      Desc: file " + std::to_string(i));
        }
        common::CreateFolder(common::JoinPath(programDir(), "tovlib"));
        common::WriteLines(libraryFile("PCSOFT.lib"), listing);
        common::WriteLines(libraryFile("PCSOFT.inf"), {"i"});
        common::WriteLines(libraryFile("PCSOFT.knd"), {"k"});
    }
    std::string downloaded(const std::string& name) const { return common::JoinPath(downloadDir(), name); }
    // The terminal keeps the list it was given (in the file "seen") and fetches the named files.
    void writeFetchingTerminal(const std::vector<std::string>& files) {
        std::string body = "cp \"$down/downfile.txt\" '" + root() + "/seen'\n";
        for (const auto& file : files) body += "echo service > \"$down/" + file + "\"\n";
        writeTerminal(body);
    }

    ui::ScriptedHost host;
    context::App app;
};

}  // namespace library
