#pragma once
// The terminal's own files: hideterm.ini in the system folder (paths and the
// host sections), variable.txt (script variables) and phone.txt (last
// connection per host) in the terminal's program folder.
#include <string>
#include <string_view>

#include "common/Clock.h"

namespace standin {

struct HostSetup {
    std::string logPath, uploadPath, downloadPath, scriptPath;
    std::string hostName;    // as the section header spells it
    std::string scriptFile;  // full path of the host's script
    std::string dialNo, dialNo2, baudrate;
    std::string error;  // why the host cannot be dialled; "" when it can
};

// `host` is the program's argument, with or without its double quotes.
HostSetup ReadHostSetup(const std::string& iniPath, std::string_view host);

// variable.txt: a variable is the rest of the first line that begins with its
// name (any letter case).
class Variables {
public:
    static constexpr const char* kUserId = "ASCIINETID=";
    static constexpr const char* kPassword = "ASCIINETPW=";  // protected, Secret.h

    explicit Variables(std::string path) : m_path(std::move(path)) {}
    std::string get(std::string_view name) const;
    // Replaces the variable's line or adds one; other lines stay.
    void set(std::string_view name, const std::string& value) const;

private:
    std::string m_path;
};

// Replaces the host's line of phone.txt (columns 1-30 the host name, 31-49
// "yyyy/mm/dd hh:mm:ss") or adds it.
void StampPhone(const std::string& path, const std::string& hostName, const common::DateTime& at);

}  // namespace standin
