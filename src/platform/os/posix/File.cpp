// The system calls on POSIX systems.
#include <fcntl.h>
#ifdef __linux__
#include <sched.h>
#endif
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <utility>

#include "platform/os/File.h"
#include "platform/os/System.h"

namespace os {

namespace {

// Reads errno, so it must run before another library call can overwrite it.
std::error_code LastError() { return {errno, std::system_category()}; }

}  // namespace

File File::Open(const std::string& path, Mode mode, std::error_code& ec) {
    // O_CLOEXEC keeps the descriptor out of programs started later; an inherited copy would keep a
    // flock lock held after this File is closed.
    int flags = O_CLOEXEC;
    // Used only when the call creates the file, and narrowed by the umask: 0666 under 022 gives
    // 0644. An existing file keeps its permissions.
    mode_t permissions = 0666;
    switch (mode) {
        case Mode::Read: flags |= O_RDONLY; break;
        case Mode::Write: flags |= O_WRONLY | O_CREAT | O_TRUNC; break;
        case Mode::Append: flags |= O_WRONLY | O_CREAT | O_APPEND; break;
        // With O_APPEND each write first moves the position to the end, so reading earlier bytes
        // after a write needs a seek().
        case Mode::Update: flags |= O_RDWR | O_APPEND; break;
        case Mode::UpdateOrCreate: flags |= O_RDWR | O_APPEND | O_CREAT; break;
        case Mode::Private: flags |= O_RDWR | O_CREAT, permissions = 0600; break;
        case Mode::PrivateNew: flags |= O_RDWR | O_CREAT | O_EXCL, permissions = 0600; break;
        case Mode::Folder: flags |= O_RDONLY | O_DIRECTORY; break;
    }
    const int fd = ::open(path.c_str(), flags, permissions);
    ec = fd < 0 ? LastError() : std::error_code();
    // A failed open returns -1, the same value as kNone, so the File then counts as closed.
    return File(fd);
}

std::size_t File::read(char* into, std::size_t size, std::error_code& ec) {
    // Repeats only when a signal interrupted the call before it read anything. A short read is
    // returned as it is, so a caller that needs `size` bytes has to call again.
    for (;;) {
        const ssize_t got = ::read(static_cast<int>(m_handle), into, size);
        if (got >= 0) {
            ec.clear();
            return static_cast<std::size_t>(got);
        }
        if (errno != EINTR) {
            ec = LastError();
            return 0;
        }
    }
}

void File::seek(std::uint64_t offset, std::error_code& ec) {
    const bool ok = ::lseek(static_cast<int>(m_handle), static_cast<off_t>(offset), SEEK_SET) >= 0;
    ec = ok ? std::error_code() : LastError();
}

std::uint64_t File::size(std::error_code& ec) const {
    struct stat status {};
    if (::fstat(static_cast<int>(m_handle), &status) != 0) {
        ec = LastError();
        return 0;
    }
    ec.clear();
    return static_cast<std::uint64_t>(status.st_size);
}

bool File::isRegularFile(std::error_code& ec) const {
    struct stat status {};
    if (::fstat(static_cast<int>(m_handle), &status) != 0) {
        ec = LastError();
        return false;
    }
    ec.clear();
    return S_ISREG(status.st_mode);
}

bool File::isNamedBy(const std::string& path) const {
    // Device and inode number together identify a file: fstat asks about the open one, stat about
    // whatever the path names now. If either call fails the answer is false.
    struct stat opened {}, named{};
    return ::fstat(static_cast<int>(m_handle), &opened) == 0 && ::stat(path.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

void File::write(std::string_view bytes, std::error_code& ec) {
    ec.clear();
    // The system may take only part of the bytes: if 6 of 10 are written, the next round offers
    // the remaining 4. After an error, the bytes already written stay in the file.
    while (!bytes.empty()) {
        const ssize_t written = ::write(static_cast<int>(m_handle), bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // A return of 0 sets no errno, so it gets an error of its own; simply trying again
            // could loop forever.
            ec = written == 0 ? std::make_error_code(std::errc::no_space_on_device) : LastError();
            return;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void File::sync(std::error_code& ec) { ec = ::fsync(static_cast<int>(m_handle)) == 0 ? std::error_code() : LastError(); }

// A flock lock belongs to the open file, not to the process, so two separate Open calls on one
// path exclude each other even within one program.
bool File::tryLock() { return ::flock(static_cast<int>(m_handle), LOCK_EX | LOCK_NB) == 0; }

bool File::lock() { return ::flock(static_cast<int>(m_handle), LOCK_EX) == 0; }

void File::close(std::error_code& ec) {
    ec.clear();
    if (m_handle == kNone) return;
    // The handle is forgotten before the result is known, so a failed close is not repeated. On
    // Linux the number is already free by then, and another thread may have been given it.
    if (::close(static_cast<int>(std::exchange(m_handle, kNone))) != 0) ec = LastError();
}

void Sync(const std::string& path, std::error_code& ec) {
    // A folder opens for reading too; its sync makes its entries durable.
    File file = File::Open(path, File::Mode::Read, ec);
    // When the open failed, its error stays in `ec` and no sync is tried.
    if (!ec) file.sync(ec);
}

void RenameOver(const std::string& source, const std::string& target, std::error_code& ec) {
    ec = ::rename(source.c_str(), target.c_str()) == 0 ? std::error_code() : LastError();
}

unsigned UsableProcessors() {
#ifdef __linux__
    cpu_set_t set;
    // The call fails when the machine has more processors than the set can hold; the count below
    // then serves.
    if (::sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(std::max(CPU_COUNT(&set), 1));
#endif
    // hardware_concurrency() returns 0 when it cannot tell.
    return std::max(std::thread::hardware_concurrency(), 1u);
}

void UseOwnFileTable() {
#ifdef __linux__
    // A failure leaves the shared table, which serves as well.
    (void)::unshare(CLONE_FILES);
#endif
}

std::tm LocalTime(std::time_t moment) {
    std::tm local{};
    localtime_r(&moment, &local);
    return local;
}

std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    // getenv gives null for an unset variable, which a std::string must not be built from. Unset
    // and set to nothing look the same to the caller.
    return value ? std::string(value) : std::string();
}

std::size_t FindBytes(std::string_view bytes, std::string_view needle) {
    const void* found = ::memmem(bytes.data(), bytes.size(), needle.data(), needle.size());
    // The distance from the start is the index: "ell" in "hello" gives 1.
    return found ? static_cast<std::size_t>(static_cast<const char*>(found) - bytes.data()) : std::string_view::npos;
}

std::size_t FindLastByte(std::string_view bytes, char byte) {
    // An empty view may hold a null pointer, so it is answered without the call. For '/' in
    // "a/b/c" the result is 3.
    const void* found = bytes.empty() ? nullptr : ::memrchr(bytes.data(), byte, bytes.size());
    return found ? static_cast<std::size_t>(static_cast<const char*>(found) - bytes.data()) : std::string_view::npos;
}

}  // namespace os
