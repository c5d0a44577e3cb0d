#pragma once
// A sandbox with an App on its folders and helpers for the files a patrol
// reads and writes.
#include <string>

#include "common/TextFile.h"
#include "context/App.h"
#include "support/Sandbox.h"
#include "ui/ScriptedHost.h"

namespace testsupport {

class PatrolSandbox : public Sandbox {
protected:
    PatrolSandbox();

    std::string data(const std::string& name) const;    // the program directory
    std::string upload(const std::string& name) const;  // the upload directory
    std::string log(const std::string& name) const;     // the log directory
    // UTF-8 lines as CP932 with CR LF; folders are created.
    static void writeLines(const std::string& path, const common::Lines& lines);

    ui::ScriptedHost host;
    context::App app;
};

}  // namespace testsupport
