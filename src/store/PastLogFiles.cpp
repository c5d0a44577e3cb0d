#include "store/PastLogFiles.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "common/FileJournal.h"
#include "common/TextFile.h"

namespace store {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
// Bytes gathered per file before they are written.
constexpr std::size_t kPendingBytes = 1 << 14;

[[noreturn]] void Fail(const std::string& path, const std::string& what) {
    throw common::FileError(errno == ENOENT ? common::FileError::Kind::NotFound : common::FileError::Kind::Other, path,
                            what + ": " + std::strerror(errno));
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Read as well, to look at the last byte of a file met for the first time.
constexpr int kOpenFlags = O_RDWR | O_APPEND | O_CLOEXEC;

}  // namespace

PastLogFiles::~PastLogFiles() {
    for (auto& [path, file] : m_files) {
        if (file.fd < 0) continue;
        if (!file.pending.empty()) static_cast<void>(::write(file.fd, file.pending.data(), file.pending.size()));
        ::close(file.fd);
    }
}

std::uint64_t PastLogFiles::length(const std::string& path) { return meet(path).length; }

void PastLogFiles::append(const std::string& path, std::string_view bytes) {
    File& file = meet(path);
    open(path, file);
    file.pending += bytes;
    file.length += bytes.size();
    if (file.pending.size() >= kPendingBytes) writeOut(path, file);
}

void PastLogFiles::truncate(const std::string& path, std::uint64_t length) {
    File& file = meet(path);
    if (file.fd >= 0) closeFile(path, file);
    const int result =
        length == 0 && !file.existed ? ::unlink(path.c_str()) : ::truncate(path.c_str(), static_cast<off_t>(length));
    if (result != 0 && errno != ENOENT) Fail(path, "cannot truncate");
    file.length = length;
}

void PastLogFiles::close() {
    while (!m_recent.empty()) {
        const std::string path = m_recent.front();
        closeFile(path, m_files.at(path));
    }
    m_last = nullptr;
    m_files.clear();
    m_newFolders.clear();
}

PastLogFiles::File& PastLogFiles::meet(const std::string& path) {
    // A message comes in many pieces, all for one file.
    if (m_last && m_last->first == path) return m_last->second;
    auto [found, first] = m_files.try_emplace(path);
    m_last = &*found;
    File& file = found->second;
    if (!first) return file;
    common::FileJournal* journal = common::FileJournal::Active();
    // Noted without a flush: the entry goes out before the file changes.
    const bool inNewFolder = m_newFolders.count(FolderOf(path)) > 0;
    const int fd = inNewFolder ? -1 : ::open(path.c_str(), kOpenFlags);
    if (fd < 0) {
        if (!inNewFolder && errno != ENOENT) Fail(path, "cannot open for writing");
        if (journal) journal->beforeAppend(path, -1);
        return file;
    }
    struct stat status {};
    const bool known = ::fstat(fd, &status) == 0;
    if (!known || !S_ISREG(status.st_mode)) {
        if (known) errno = EISDIR;
        ::close(fd);
        Fail(path, "cannot append to it");
    }
    file.existed = true;
    file.length = static_cast<std::uint64_t>(status.st_size);
    if (journal) journal->beforeAppend(path, static_cast<long long>(file.length));
    adopt(path, file, fd);
    char last = '\n';
    if (file.length > 0 && ::pread(fd, &last, 1, static_cast<off_t>(file.length - 1)) != 1)
        Fail(path, "cannot read its end");
    if (last != '\n') append(path, kLineEnd);
    return file;
}

void PastLogFiles::open(const std::string& path, File& file) {
    if (file.fd >= 0) {
        if (file.recent != m_recent.begin()) m_recent.splice(m_recent.begin(), m_recent, file.recent);
        return;
    }
    common::JournalFlush();  // the file may be created: its entry goes first
    const int fd = ::open(path.c_str(), kOpenFlags | O_CREAT, 0666);
    if (fd < 0) Fail(path, "cannot open for writing");
    adopt(path, file, fd);
}

// The file joins the open ones, the least used of which may have to close.
void PastLogFiles::adopt(const std::string& path, File& file, int fd) {
    if (m_recent.size() >= kOpenFiles) {
        const std::string oldest = m_recent.back();
        closeFile(oldest, m_files.at(oldest));
    }
    file.fd = fd;
    m_recent.push_front(path);
    file.recent = m_recent.begin();
}

void PastLogFiles::writeOut(const std::string& path, File& file) {
    if (!file.pending.empty()) common::JournalFlush();  // what is noted goes before what it covers
    std::string_view left = file.pending;
    while (!left.empty()) {
        const ssize_t written = ::write(file.fd, left.data(), left.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) Fail(path, "write error");
        left.remove_prefix(static_cast<std::size_t>(written));
    }
    file.pending.clear();
}

void PastLogFiles::closeFile(const std::string& path, File& file) {
    m_recent.erase(file.recent);
    try {
        writeOut(path, file);
    } catch (...) {
        ::close(std::exchange(file.fd, -1));
        throw;
    }
    if (::close(std::exchange(file.fd, -1)) != 0) Fail(path, "write error on close");
    std::string().swap(file.pending);
}

}  // namespace store
