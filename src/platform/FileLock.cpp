#include "platform/FileLock.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "common/Path.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

#ifdef _WIN32
// Opened without sharing: nobody else opens (or removes) the file while it is held.
long long Open(const std::string& path, bool create, std::string& problem) {
    const HANDLE handle = ::CreateFileW(common::FsPath(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                        create ? CREATE_NEW : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE) return reinterpret_cast<long long>(handle);
    const DWORD error = ::GetLastError();
    if (error != (create ? ERROR_FILE_EXISTS : ERROR_FILE_NOT_FOUND) && error != ERROR_SHARING_VIOLATION)
        problem = "cannot open the file (error " + std::to_string(error) + ")";
    return -1;
}

void Close(long long handle) { ::CloseHandle(reinterpret_cast<HANDLE>(handle)); }
#else
long long Open(const std::string& path, bool create, std::string& problem) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | (create ? O_CREAT | O_EXCL : 0), 0600);
    if (fd < 0) {
        if (errno != (create ? EEXIST : ENOENT)) problem = std::strerror(errno);
        return -1;
    }
    // The one who held it before may have removed it between our open and our
    // lock: then the lock is on a file that is no longer there.
    struct stat opened {
    }, named{};
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &opened) != 0 || ::stat(path.c_str(), &named) != 0 ||
        opened.st_dev != named.st_dev || opened.st_ino != named.st_ino) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void Close(long long handle) { ::close(static_cast<int>(handle)); }
#endif

}  // namespace

FileLock::FileLock(const std::string& path, bool create) : m_path(path) { m_handle = Open(path, create, m_problem); }

FileLock FileLock::OnNewFile(const std::string& path) { return FileLock(path, true); }

FileLock FileLock::OnExistingFile(const std::string& path) { return FileLock(path, false); }

FileLock::FileLock(FileLock&& other) noexcept
    : m_path(std::move(other.m_path)),
      m_handle(std::exchange(other.m_handle, kNone)),
      m_problem(std::move(other.m_problem)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        release();
        m_path = std::move(other.m_path);
        m_handle = std::exchange(other.m_handle, kNone);
        m_problem = std::move(other.m_problem);
    }
    return *this;
}

FileLock::~FileLock() { release(); }

void FileLock::removeFile() {
    if (!held()) return;
    std::error_code ec;
#ifdef _WIN32
    release();  // a file open without sharing cannot be removed
    std::filesystem::remove(common::FsPath(m_path), ec);
#else
    std::filesystem::remove(common::FsPath(m_path), ec);
    release();
#endif
}

void FileLock::release() noexcept {
    if (m_handle != kNone) Close(m_handle);
    m_handle = kNone;
}

}  // namespace platform
