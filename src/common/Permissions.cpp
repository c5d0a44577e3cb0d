/*
 * Replaces the whole permission set rather than adding to it, and throws FileError when the system
 * refuses, a missing file included.
 */
#include "common/Permissions.h"

#include <filesystem>
#include <system_error>

#include "common/Path.h"
#include "common/TextFile.h"

namespace common {

void MakeOwnerOnly(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::permissions(FsPath(path), fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ec);
    if (ec) throw FileError(FileError::Kind::Other, path, ec.message());
}

}  // namespace common
