/*
 * Prepares an App whose settings point at the sandbox's folders, and builds messages in the
 * service's format for the tests to store. A test writes a capture under log(), runs the store
 * code with app and reads the outcome under data(). Header makes the four header lines, and
 * ServiceMessage turns them into a whole message with a matching byte count.
 */
#include "store/StoreSandbox.h"

#include <algorithm>
#include <filesystem>

#include "common/Cp932.h"
#include "common/Path.h"
#include "common/TextFile.h"
#include "settings/Settings.h"

namespace testsupport {

// The base class has made the folders before app is built on systemDir(), and host is declared
// before app, so it exists by then and outlives it.
StoreSandbox::StoreSandbox() : app(host, systemDir()) {
    settings::Settings& s = app.settings;
    useSandboxFolders(s);
    settings::ResetLogEnvironmentDefaults(s);
    app.open.fileEarlierConnection = [](context::App&) { return true; };  // no earlier connection here
}

void StoreSandbox::writeLines(const std::string& path, std::initializer_list<std::string> lines) {
    writeLines(path, std::vector<std::string>(lines));
}

void StoreSandbox::writeLines(const std::string& path, const std::vector<std::string>& lines) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    common::WriteLines(path, lines);
}

std::vector<std::string> StoreSandbox::lines(const std::string& path) { return common::ReadLines(path); }

std::string StoreSandbox::data(const std::string& name) const { return common::JoinPath(programDir(), name); }

std::string StoreSandbox::log(const std::string& name) const { return common::JoinPath(logDir(), name); }

std::vector<std::string> StoreSandbox::storeFiles() const {
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    // Only regular files are listed, so an empty folder does not show. Paths come out with forward
    // slashes on every system.
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(programDir()))) {
        if (entry.is_regular_file())
            files.push_back(fs::relative(entry.path(), fs::path(programDir())).generic_string());
    }
    // The iterator's order is unspecified, so the list is sorted by bytes: AAA.dat comes before
    // AAA/nnncheck.dat, as a dot is lower than a slash.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::string> Header(const std::string& forumId, const std::string& forumTitle, int number, int response,
                                const std::string& date, const std::string& author, const std::string& handle,
                                const std::string& title) {
    // Response 0 stands for the base note. Otherwise the total repeats the number, so response 2
    // reads "2 of 2".
    const std::string kind = response == 0
                                 ? "[ BASENOTE ]"
                                 : "[ RESPONSE: " + std::to_string(response) + " of " + std::to_string(response) + " ]";
    // The count of 100, the weekday and the time are fixed, whatever the body or the date.
    return {" Note " + std::to_string(number) + " " + forumTitle + " (" + forumId + ")", kind, "Title: " + title,
            "Bytes:   100 Author:" + author + " (" + handle + ")  Date :  (Mon)  " + date + " 12:00"};
}

// The header must have at least four lines, the fourth beginning with "Bytes:" and a number
// followed by a blank.
std::vector<std::string> ServiceMessage(std::vector<std::string> header, const std::vector<std::string>& body) {
    std::size_t bytes = 0;
    // A line counts with its CP932 bytes and two more for CR LF.
    for (const std::string& line : body) bytes += common::EncodeCp932(line).size() + 2;
    std::string count = std::to_string(bytes);
    // Pads the count to six places, so 8 gets five blanks. The comparison keeps the unsigned
    // subtraction from wrapping for longer counts.
    count.insert(0, count.size() < 6 ? 6 - count.size() : 0, ' ');
    // Position 6 is just behind "Bytes:". In Header's line the old number starts at 9 and the next
    // blank is at 12; everything from that blank on is kept.
    const std::size_t number = header[3].find_first_not_of(' ', 6);
    header[3] = "Bytes:" + count + header[3].substr(header[3].find(' ', number));
    header.push_back("");
    header.insert(header.end(), body.begin(), body.end());
    header.push_back("");
    return header;
}

}  // namespace testsupport
