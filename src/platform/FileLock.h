#pragma once
// An exclusive lock on a file, held while the object lives and let go however
// the process ends: the system drops it with the process. A lock file that
// nobody holds was therefore left by a process that is gone.
#include <string>

namespace platform {

class FileLock {
public:
    // The lock on a file made for it; not held() when the file exists already.
    static FileLock OnNewFile(const std::string& path);
    // The lock on an existing file; not held() when the file is missing or
    // held by another (in this process or another).
    static FileLock OnExistingFile(const std::string& path);

    FileLock() = default;
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    bool held() const { return m_handle != kNone; }
    // Why the file could not be opened, when it was not for being there
    // (OnNewFile), missing (OnExistingFile) or held; "" otherwise.
    const std::string& problem() const { return m_problem; }
    // Removes the file and lets the lock go.
    void removeFile();

private:
    static constexpr long long kNone = -1;
    FileLock(const std::string& path, bool create);
    void release() noexcept;

    std::string m_path;
    long long m_handle = kNone;  // a file descriptor, or a Windows handle
    std::string m_problem;
};

}  // namespace platform
