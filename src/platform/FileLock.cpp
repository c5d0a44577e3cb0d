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
// The locked byte lies far past any end the file reaches, so the lock stops
// no read or write of its text.
constexpr DWORD kLockedOffsetHigh = 0x7fffffff;

HANDLE OpenShared(const std::string& path, DWORD disposition) {
    return ::CreateFileW(common::FsPath(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, disposition,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
}

bool Lock(HANDLE handle) {
    OVERLAPPED at{};
    at.OffsetHigh = kLockedOffsetHigh;
    return ::LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at) != 0;
}

long long Open(const std::string& path, int opening, std::string& problem) {
    const DWORD disposition = opening == 0 ? CREATE_NEW : opening == 1 ? OPEN_EXISTING : OPEN_ALWAYS;
    const HANDLE handle = OpenShared(path, disposition);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        const DWORD expected = opening == 0 ? ERROR_FILE_EXISTS : opening == 1 ? ERROR_FILE_NOT_FOUND : 0;
        if (error != expected) problem = "cannot open the file (error " + std::to_string(error) + ")";
        return -1;
    }
    if (!Lock(handle)) {
        ::CloseHandle(handle);
        return -1;
    }
    return reinterpret_cast<long long>(handle);
}

void Close(long long handle) { ::CloseHandle(reinterpret_cast<HANDLE>(handle)); }
#else
long long Open(const std::string& path, int opening, std::string& problem) {
    const int flags = opening == 0 ? O_CREAT | O_EXCL : opening == 1 ? 0 : O_CREAT;
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | flags, 0600);
    if (fd < 0) {
        if (errno != (opening == 0 ? EEXIST : opening == 1 ? ENOENT : 0)) problem = std::strerror(errno);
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

FileLock::FileLock(const std::string& path, Opening opening) : m_path(path) {
    m_handle = Open(path, static_cast<int>(opening), m_problem);
}

FileLock FileLock::OnNewFile(const std::string& path) { return FileLock(path, Opening::New); }

FileLock FileLock::OnExistingFile(const std::string& path) { return FileLock(path, Opening::Existing); }

FileLock FileLock::OnFile(const std::string& path) { return FileLock(path, Opening::Any); }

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
    std::filesystem::remove(common::FsPath(m_path), ec);
    release();
}

void FileLock::release() noexcept {
    if (m_handle != kNone) Close(m_handle);
    m_handle = kNone;
}

bool FileLockHeld(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::exists(common::FsPath(path), ec)) return false;
    std::string problem;
    const long long handle = Open(path, 1, problem);
    if (handle != -1) {
        Close(handle);  // lets go of the lock it took
        return false;
    }
    return problem.empty() && std::filesystem::exists(common::FsPath(path), ec);
}

}  // namespace platform
