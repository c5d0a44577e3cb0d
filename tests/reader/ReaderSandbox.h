#pragma once
// A sandbox with an App on its folders, the log-splitting keywords at their
// defaults, and a writer of logs in the service's format.
#include <string>
#include <vector>

#include "context/App.h"
#include "support/Sandbox.h"
#include "ui/ScriptedHost.h"

namespace testsupport {

// One message as the service prints it: the four header lines, then the body.
struct LogMessage {
    int baseNote = 1;
    int response = 0;  // 0 for the base note itself
    std::string author = "QLB00001";
    std::string handle = "山田";
    std::string title = "題名";
    std::vector<std::string> body = {"本文"};
    std::string forumId = "FCOMM";
    std::string date = "04/10/97";
};

class ReaderSandbox : public Sandbox {
protected:
    ReaderSandbox();

    // Writes the messages as a capture (the menu's prompt with the command
    // first, the prompt at the end) and returns its path.
    std::string writeLog(const std::vector<LogMessage>& messages, const std::string& name = "FCOMM.log");
    // The names of the message texts of the views (files that begin with "$",
    // in the program directory or in a view's folder there), sorted.
    std::vector<std::string> temporaryFiles() const;
    // The names of what begins with "$" in the program directory itself (the
    // views' folders and locks), sorted.
    std::vector<std::string> viewEntries() const;
    std::string data(const std::string& name) const;

    ui::ScriptedHost host;
    context::App app;
};

std::vector<std::string> HeaderLines(const LogMessage& message);

}  // namespace testsupport
