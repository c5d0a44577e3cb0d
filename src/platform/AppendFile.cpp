/*
 * Opens a file for appending, reports its length and whether its last line is ended, writes to it,
 * and cuts a file back by path. The system calls report through an error code, and Fail turns a
 * code into a FileError that names the path.
 */
#include "platform/AppendFile.h"

#include <filesystem>
#include <system_error>

#include "common/Path.h"
#include "common/TextFile.h"

namespace platform {

namespace {

[[noreturn]] void Fail(const std::string& path, const std::string& what, const std::error_code& ec) {
    // Callers can tell a missing file or folder from other failures by the kind.
    const bool missing = ec == std::errc::no_such_file_or_directory;
    throw common::FileError(missing ? common::FileError::Kind::NotFound : common::FileError::Kind::Other, path,
                            what + ": " + ec.message());
}

}  // namespace

bool AppendFile::open(const std::string& path, bool create) {
    // The file held before is let go first, so a failed open leaves this object closed.
    m_file = {};
    m_path = path;
    std::error_code ec;
    // Read as well, to look at the last byte of a file met for the first time.
    os::File file = os::File::Open(path, create ? os::File::Mode::UpdateOrCreate : os::File::Mode::Update, ec);
    if (ec) {
        if (!create && ec == std::errc::no_such_file_or_directory) return false;
        Fail(path, "cannot open for writing", ec);
    }
    // A file met as it is must be a regular one, not a device or a pipe.
    if (!create && !file.isRegularFile(ec))
        Fail(path, "cannot append to it", ec ? ec : std::make_error_code(std::errc::is_a_directory));
    m_file = std::move(file);
    return true;
}

std::uint64_t AppendFile::size() const {
    std::error_code ec;
    const std::uint64_t length = m_file.size(ec);
    if (ec) Fail(m_path, "cannot read its length", ec);
    return length;
}

bool AppendFile::endsWithLineFeed() {
    const std::uint64_t length = size();
    // An empty file has no line left unended, and `length - 1` would wrap around.
    if (length == 0) return true;
    std::error_code ec;
    char last = '\n';
    m_file.seek(length - 1, ec);
    // A read that gives no byte and no error, as when the file was cut after size(), is made an
    // error here.
    if (!ec && m_file.read(&last, 1, ec) != 1 && !ec) ec = std::make_error_code(std::errc::io_error);
    if (ec) Fail(m_path, "cannot read its end", ec);
    return last == '\n';
}

void AppendFile::append(std::string_view bytes) {
    std::error_code ec;
    m_file.write(bytes, ec);
    if (ec) Fail(m_path, "write error", ec);
}

void AppendFile::close() {
    std::error_code ec;
    m_file.close(ec);
    if (ec) Fail(m_path, "write error on close", ec);
}

void TruncateFile(const std::string& path, std::uint64_t length) {
    std::error_code ec;
    std::filesystem::resize_file(common::FsPath(path), length, ec);
    // A missing file has nothing to take back, so it counts as done.
    if (ec && ec != std::errc::no_such_file_or_directory) Fail(path, "cannot truncate", ec);
}

}  // namespace platform
