/*
 * Gives the reader tests an app on sandbox folders, captures to read and a look at the files a
 * view leaves behind. Messages become header and body lines in a log file, which the tests then
 * build views from. The two listings look for names starting with "$", one through all folders and
 * one at the top only.
 */
#include "reader/ReaderSandbox.h"

#include <algorithm>
#include <filesystem>

#include "common/Path.h"
#include "common/TextFile.h"
#include "settings/Settings.h"

namespace testsupport {

ReaderSandbox::ReaderSandbox() : app(host, systemDir()) {
    useSandboxFolders(app.settings);
    settings::ResetLogEnvironmentDefaults(app.settings);
}

// A response is printed as the last of its note, so response 2 gives "[ RESPONSE: 2 of 2 ]". The
// byte count and weekday are fixed whatever the body or date, hence the "62bytes" in the tests'
// expectations.
std::vector<std::string> HeaderLines(const LogMessage& m) {
    const std::string kind =
        m.response == 0 ? "[ BASENOTE ]"
                        : "[ RESPONSE: " + std::to_string(m.response) + " of " + std::to_string(m.response) + " ]";
    return {" Note " + std::to_string(m.baseNote) + " 通信ソフト(2) (" + m.forumId + ")", kind, "Title:" + m.title,
            "Bytes:    62  Date : Thu Apr " + m.date + " 20:00  Author:" + m.author + " (" + m.handle + ")"};
}

std::string ReaderSandbox::writeLog(const std::vector<LogMessage>& messages, const std::string& name) {
    std::vector<std::string> lines = {"MENU>> read FCOMM"};
    for (const LogMessage& m : messages) {
        for (std::string& line : HeaderLines(m)) lines.push_back(std::move(line));
        lines.insert(lines.end(), m.body.begin(), m.body.end());
    }
    lines.push_back("MENU>> ");
    const std::string path = common::JoinPath(logDir(), name);
    common::WriteLines(path, lines);
    return path;
}

std::vector<std::string> ReaderSandbox::temporaryFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(programDir())) {
        const std::string name = entry.path().filename().string();
        // Locks and the view folders themselves are skipped, so an empty result means no message
        // text is left.
        if (name.starts_with("$") && entry.is_regular_file() && !name.ends_with(".lck")) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> ReaderSandbox::viewEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(programDir())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("$")) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string ReaderSandbox::data(const std::string& name) const { return common::JoinPath(programDir(), name); }

}  // namespace testsupport
