#include "platform/FileLock.h"

#include <utility>

#include "common/Path.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace platform {

#ifdef _WIN32

namespace {

HANDLE Open(const std::string& path, DWORD share, DWORD disposition) {
    return CreateFileW(common::FsPath(path).c_str(), GENERIC_READ, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL,
                       nullptr);
}

}  // namespace

// Shared for reading, writing and removing: the holder's own writes and its
// removal of the file go on as before.
FileLock::FileLock(const std::string& path) {
    const HANDLE handle = Open(path, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, OPEN_ALWAYS);
    if (handle == INVALID_HANDLE_VALUE) return;
    m_handle = reinterpret_cast<std::intptr_t>(handle);
    m_held = true;
}

void FileLock::release() {
    if (m_handle >= 0) CloseHandle(reinterpret_cast<HANDLE>(m_handle));
    m_handle = -1;
    m_held = false;
}

bool FileLockHeld(const std::string& path) {
    const HANDLE handle = Open(path, 0, OPEN_EXISTING);
    if (handle != INVALID_HANDLE_VALUE) {
        CloseHandle(handle);
        return false;
    }
    return GetLastError() == ERROR_SHARING_VIOLATION;
}

#else

FileLock::FileLock(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return;
    m_handle = fd;
    m_held = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
}

void FileLock::release() {
    if (m_handle >= 0) ::close(static_cast<int>(m_handle));
    m_handle = -1;
    m_held = false;
}

bool FileLockHeld(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);  // lets go of the lock it may have taken
    return held;
}

#endif

FileLock::FileLock(FileLock&& other) noexcept
    : m_handle(std::exchange(other.m_handle, -1)), m_held(std::exchange(other.m_held, false)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        release();
        m_handle = std::exchange(other.m_handle, -1);
        m_held = std::exchange(other.m_held, false);
    }
    return *this;
}

FileLock::~FileLock() { release(); }

}  // namespace platform
