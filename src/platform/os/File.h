#pragma once
// The system's files: an owned handle that reads, writes, syncs and locks, and
// the rename that replaces a file in one step. Paths are UTF-8. A call that
// fails leaves the system's reason in `ec`; the layers above turn it into
// their own error, with the path. Each system has one file of these calls
// (posix/File.cpp, windows/File.cpp).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

namespace os {

class File {
public:
    enum class Mode {
        Read,    // an existing file, from its start
        Write,   // created when missing, else emptied
        Append,  // created when missing; every write goes to its end
        Update,  // an existing file, read and appended to
        UpdateOrCreate,  // the same, created when missing
        Private,         // read and written, created when missing for its owner alone (a lock file)
        PrivateNew,      // the same, failing when it exists
        Folder,  // an existing folder, to lock
    };

    // A file that another program holds open without sharing it (Windows) fails
    // with an error equal to std::errc::device_or_resource_busy.
    static File Open(const std::string& path, Mode mode, std::error_code& ec);

    File() = default;  // closed
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File();  // closes without a word; call close() to learn of errors

    bool isOpen() const { return m_handle != kNone; }
    // Up to `size` bytes from the current position; 0 at the end of the file.
    std::size_t read(char* into, std::size_t size, std::error_code& ec);
    void seek(std::uint64_t offset, std::error_code& ec);
    std::uint64_t size(std::error_code& ec) const;
    // Not a folder, a device or a pipe.
    bool isRegularFile(std::error_code& ec) const;
    // Whether `path` names this file still (not removed or replaced since it was opened).
    bool isNamedBy(const std::string& path) const;
    // All the bytes, or an error.
    void write(std::string_view bytes, std::error_code& ec);
    // What was written, durable on the disk.
    void sync(std::error_code& ec);
    // An exclusive lock, held until the file is closed; false while another
    // handle holds it (in this process or another).
    bool tryLock();
    // The same lock, waited for while another holds it; false when the file takes no lock.
    bool lock();
    void close(std::error_code& ec);

private:
    using Handle = std::intptr_t;  // a file descriptor, or a Windows handle
    static constexpr Handle kNone = -1;
    explicit File(Handle handle) : m_handle(handle) {}

    Handle m_handle = kNone;
};

// Makes a file's bytes (or a folder's entries) durable on the disk.
void Sync(const std::string& path, std::error_code& ec);
// Renames `source` over `target` in one step: `target` is always the old file
// or the new one, never missing.
void RenameOver(const std::string& source, const std::string& target, std::error_code& ec);

// Gives the calling thread a table of open files of its own, so that the
// files it opens and closes do not wait on the other threads' (where the
// system keeps one table a process and locks it at each open and close).
// What the thread opens afterwards is its alone: for a worker thread that
// opens and closes its files itself. The files open before stay open until
// the thread ends.
void UseOwnFileTable();

}  // namespace os
