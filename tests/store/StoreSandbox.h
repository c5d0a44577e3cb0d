#pragma once
// A sandbox with an App on its folders, the log-splitting keywords at their
// defaults, and helpers to write captures and read store files.
#include <initializer_list>
#include <string>
#include <vector>

#include "context/App.h"
#include "support/Sandbox.h"
#include "ui/ScriptedHost.h"

namespace testsupport {

class StoreSandbox : public Sandbox {
protected:
    StoreSandbox();

    // UTF-8 lines as a CP932 file with CR LF after every line; folders are created.
    static void writeLines(const std::string& path, std::initializer_list<std::string> lines);
    static void writeLines(const std::string& path, const std::vector<std::string>& lines);
    // The lines of a CP932 file, decoded.
    static std::vector<std::string> lines(const std::string& path);

    std::string data(const std::string& name) const;  // a path in the program directory
    std::string log(const std::string& name) const;   // a path in the log directory
    // Every file below the program directory, relative, sorted.
    std::vector<std::string> storeFiles() const;

    ui::ScriptedHost host;
    context::App app;
};

// The four lines of a note header, as the service prints them.
std::vector<std::string> Header(const std::string& forumId, const std::string& forumTitle, int number, int response,
                                const std::string& date, const std::string& author = "QLB00001",
                                const std::string& handle = "山田", const std::string& title = "題名");
// A whole message as the service prints it: the header (as Header gives it)
// with the body's byte count, an empty line, the body and an empty line.
std::vector<std::string> ServiceMessage(std::vector<std::string> header, const std::vector<std::string>& body);

}  // namespace testsupport
