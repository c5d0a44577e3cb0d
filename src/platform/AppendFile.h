#pragma once
// A file held open for reading and appending, for code that keeps many files
// open in turn (the split's past logs), and the truncation that takes back
// what was appended. Errors throw common::FileError with the path and the
// system's reason.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/os/File.h"

namespace platform {

class AppendFile {
public:
    AppendFile() = default;  // closed; closes without a word, call close() to learn of errors

    // Opens a file, creating it when `create` is set. Without `create`, the
    // file must be a regular one, and a missing file leaves this closed and
    // returns false.
    bool open(const std::string& path, bool create);
    bool isOpen() const { return m_file.isOpen(); }
    std::uint64_t size() const;
    // Whether the file's last byte is a line feed or the file is empty.
    bool endsWithLineFeed();
    // Writes all the bytes at the end.
    void append(std::string_view bytes);
    void close();

private:
    os::File m_file;
    std::string m_path;
};

// Cuts the file back to `length` bytes; nothing when it is missing.
void TruncateFile(const std::string& path, std::uint64_t length);

}  // namespace platform
