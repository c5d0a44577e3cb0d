/*
 * Owns one POSIX file descriptor and appends bytes through it. m_fd is -1 while closed, and a move
 * leaves -1 in the source, so one descriptor never has two owners. size, endsWithLineFeed and
 * append need an open file. System errors are thrown through Fail, except when the destructor, a
 * move assignment or a second open closes the old descriptor: that result is dropped.
 */
#include "platform/AppendFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "common/TextFile.h"

namespace platform {

namespace {

// The default argument reads errno at the call, so call this right after the failing system call
// or pass a code saved earlier.
[[noreturn]] void Fail(const std::string& path, const std::string& what, int code = errno) {
    throw common::FileError(code == ENOENT ? common::FileError::Kind::NotFound : common::FileError::Kind::Other, path,
                            what + ": " + std::strerror(code));
}

// Read as well, to look at the last byte of a file met for the first time.
constexpr int kOpenFlags = O_RDWR | O_APPEND | O_CLOEXEC;

}  // namespace

AppendFile::AppendFile(AppendFile&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_path(std::move(other.m_path)) {}

AppendFile& AppendFile::operator=(AppendFile&& other) noexcept {
    // Without this test a self-move would close the descriptor and then keep its number.
    if (this != &other) {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
        m_path = std::move(other.m_path);
    }
    return *this;
}

AppendFile::~AppendFile() {
    if (m_fd >= 0) ::close(m_fd);
}

bool AppendFile::open(const std::string& path, bool create) {
    if (m_fd >= 0) ::close(std::exchange(m_fd, -1));
    m_path = path;
    const int fd = create ? ::open(path.c_str(), kOpenFlags | O_CREAT, 0666) : ::open(path.c_str(), kOpenFlags);
    if (fd < 0) {
        // With create set, ENOENT means that a directory of the path is missing, and that is
        // thrown.
        if (!create && errno == ENOENT) return false;
        Fail(path, "cannot open for writing");
    }
    if (!create) {
        // A file met as it is must be a regular one, not a device or a pipe.
        struct stat status {};
        const bool known = ::fstat(fd, &status) == 0;
        if (!known || !S_ISREG(status.st_mode)) {
            // Saved before ::close, which may change errno. When fstat succeeded errno tells
            // nothing, so a fixed code is given.
            const int code = known ? EISDIR : errno;
            ::close(fd);
            Fail(path, "cannot append to it", code);
        }
    }
    m_fd = fd;
    return true;
}

std::uint64_t AppendFile::size() const {
    struct stat status {};
    if (::fstat(m_fd, &status) != 0) Fail(m_path, "cannot read its length");
    return static_cast<std::uint64_t>(status.st_size);
}

bool AppendFile::endsWithLineFeed() const {
    const std::uint64_t length = size();
    // The starting value is the answer for an empty file, where nothing is read.
    char last = '\n';
    if (length > 0 && ::pread(m_fd, &last, 1, static_cast<off_t>(length - 1)) != 1) Fail(m_path, "cannot read its end");
    return last == '\n';
}

void AppendFile::append(std::string_view bytes) {
    while (!bytes.empty()) {
        // One call may take only part of the bytes: of 10 with 6 written, the last 4 go round
        // again. A call interrupted before writing is repeated.
        const ssize_t written = ::write(m_fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        // A result of 0 sets no errno, so it is reported as a full disk.
        if (written <= 0) Fail(m_path, "write error", written == 0 ? ENOSPC : errno);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void AppendFile::close() {
    if (m_fd < 0) return;
    // m_fd is given up before the result is known, so after an error the destructor does not close
    // the number again.
    if (::close(std::exchange(m_fd, -1)) != 0) Fail(m_path, "write error on close");
}

void TruncateFile(const std::string& path, std::uint64_t length) {
    // A length past the end would extend the file with zero bytes, so pass one the file has
    // already reached.
    if (::truncate(path.c_str(), static_cast<off_t>(length)) != 0 && errno != ENOENT) Fail(path, "cannot truncate");
}

}  // namespace platform
