#pragma once
// A sandbox with an App on its folders, a settings file to save into and the
// folder of body files, with helpers to lay out and read the outbox files.
#include <map>
#include <string>
#include <vector>

#include "context/App.h"
#include "support/Sandbox.h"
#include "ui/ScriptedHost.h"

namespace testsupport {

// Files by their path below the sandbox's root ("tov/comment.dat"), as decoded text.
using FileTexts = std::map<std::string, std::string>;

// The lines, each followed by CR LF.
std::string Crlf(const std::vector<std::string>& lines);

class OutboxSandbox : public Sandbox {
protected:
    OutboxSandbox();

    // Writes each text as CP932; folders are created.
    void writeFiles(const FileTexts& files) const;
    // Every file below the program and terminal folders but the settings
    // backup, decoded. The codec is lossless, so equal texts mean equal bytes.
    FileTexts files() const;
    std::string data(const std::string& name) const;  // a path in the program directory

    ui::ScriptedHost host;
    context::App app;
};

}  // namespace testsupport
