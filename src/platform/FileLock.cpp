#include "platform/FileLock.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "common/Path.h"

namespace platform {

FileLock::FileLock(const std::string& path, Opening opening) : m_path(path) {
    const os::File::Mode mode = opening == Opening::New        ? os::File::Mode::PrivateNew
                                : opening == Opening::Existing ? os::File::Mode::Update
                                                               : os::File::Mode::Private;
    std::error_code ec;
    os::File file = os::File::Open(path, mode, ec);
    if (ec) {
        // Held open by another program without sharing it: held, as by a lock.
        const bool expected = ec == std::errc::device_or_resource_busy ||
                              (opening == Opening::New        ? ec == std::errc::file_exists
                               : opening == Opening::Existing ? ec == std::errc::no_such_file_or_directory
                                                              : false);
        if (!expected) m_problem = ec.message();
        return;
    }
    // The one who held it before may have removed it between our open and our
    // lock: then the lock is on a file that is no longer there.
    if (file.tryLock() && file.isNamedBy(path)) m_file = std::move(file);
}

FileLock FileLock::OnNewFile(const std::string& path) { return FileLock(path, Opening::New); }

FileLock FileLock::OnExistingFile(const std::string& path) { return FileLock(path, Opening::Existing); }

FileLock FileLock::OnFile(const std::string& path) { return FileLock(path, Opening::Any); }

void FileLock::removeFile() {
    if (!held()) return;
    std::error_code ec;
    std::filesystem::remove(common::FsPath(m_path), ec);
    release();
}

void FileLock::release() noexcept { m_file = {}; }

bool FileLockHeld(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::exists(common::FsPath(path), ec)) return false;
    const FileLock probe = FileLock::OnExistingFile(path);  // lets go of the lock it took at once
    if (probe.held()) return false;
    return probe.problem().empty() && std::filesystem::exists(common::FsPath(path), ec);
}

}  // namespace platform
