#pragma once
// The past-log files one split appends to. The files used last stay open in
// a small cache of handles, and each file's length is looked up once, when
// the split first meets it; whether it exists is known from one listing of
// its folder, so a new file costs no failing look-up: a capture whose
// messages scatter over many base notes and months costs no open, seek or
// close per message.
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "platform/AppendFile.h"

namespace store {

class PastLogFiles {
public:
    // Well below the handles a process may hold.
    static constexpr std::size_t kOpenFiles = 64;

    PastLogFiles() = default;
    ~PastLogFiles();  // closes without a word; call close() to learn of errors
    PastLogFiles(const PastLogFiles&) = delete;
    PastLogFiles& operator=(const PastLogFiles&) = delete;

    // The file's length with what this split has appended; a file that ends
    // inside a line gets a line end first, so that blocks start on a line.
    std::uint64_t length(const std::string& path);
    void append(const std::string& path, std::string_view bytes);
    // Takes back what was appended after `length`; a file that the split
    // created goes when nothing is left of it.
    void truncate(const std::string& path, std::uint64_t length);
    // Writes out and closes every file; throws common::FileError on failure.
    void close();

private:
    struct File {
        std::uint64_t length = 0;
        bool existed = false;                     // before the split met it
        platform::AppendFile handle;              // open while in m_recent
        std::string pending;                      // bytes not yet written
        std::list<std::string>::iterator recent;  // its place in m_recent while open
    };

    File& meet(const std::string& path);
    bool exists(const std::string& path);
    void open(const std::string& path, File& file);
    void track(const std::string& path, File& file);
    void writeOut(File& file);
    void closeFile(File& file);

    std::unordered_map<std::string, File> m_files;
    std::pair<const std::string, File>* m_last = nullptr;  // the entry met last
    std::list<std::string> m_recent;                       // the open files, the one used last first
    // The names of the files in each folder met, as it was listed then.
    std::unordered_map<std::string, std::unordered_set<std::string>> m_folders;
};

}  // namespace store
