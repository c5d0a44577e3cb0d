#pragma once
// A lock on a file that a running program holds while it works, for other
// programs to see: taken without waiting, and let go when its holder drops it
// or ends, however it ends (a killed program holds nothing). POSIX takes an
// advisory lock (flock); Windows keeps the file open, which an exclusive open
// by another program then finds.
#include <cstdint>
#include <string>

namespace platform {

class FileLock {
public:
    FileLock() = default;  // holds nothing
    // Opens the file, creating it empty when missing, and takes its lock.
    // Not held() when the file cannot be opened or, on POSIX, another holder
    // has it (on Windows a second holder keeps it open as well).
    explicit FileLock(const std::string& path);
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    bool held() const { return m_held; }
    void release();

private:
    std::intptr_t m_handle = -1;  // a file descriptor, or a Windows handle
    bool m_held = false;
};

// Whether a running program holds the lock of the file: false for a missing
// file and for one whose holder has ended.
bool FileLockHeld(const std::string& path);

}  // namespace platform
