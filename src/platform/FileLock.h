#pragma once
// An exclusive lock on a file, held while the object lives and let go however
// the process ends: the system drops it with the process. A lock file that
// nobody holds was therefore left by a process that is gone. POSIX takes an
// advisory lock (flock); Windows a byte-range lock far past the file's end, so
// that the holder and others still read, write and remove the file.
#include <string>

#include "platform/os/File.h"

namespace platform {

class FileLock {
public:
    // The lock on a file made for it; not held() when the file exists already.
    static FileLock OnNewFile(const std::string& path);
    // The lock on an existing file; not held() when the file is missing or
    // held by another (in this process or another).
    static FileLock OnExistingFile(const std::string& path);
    // The lock on a file, made empty when missing; not held() when another
    // holds it.
    static FileLock OnFile(const std::string& path);

    FileLock() = default;  // holds nothing

    bool held() const { return m_file.isOpen(); }
    // Why the file could not be opened, when it was not for being there
    // (OnNewFile), missing (OnExistingFile) or held; "" otherwise.
    const std::string& problem() const { return m_problem; }
    // Lets the lock go and leaves the file.
    void release() noexcept;
    // Removes the file and lets the lock go.
    void removeFile();

private:
    enum class Opening { New, Existing, Any };
    FileLock(const std::string& path, Opening opening);

    std::string m_path;
    os::File m_file;  // open while the lock is held
    std::string m_problem;
};

// Whether a running program holds the lock of the file: false for a missing
// file and for one whose holder has ended. Asking takes nothing.
bool FileLockHeld(const std::string& path);

}  // namespace platform
