#include "store/StoreFiles.h"

#include <filesystem>

#include "common/Path.h"
#include "common/TextFile.h"

namespace store {

void EnsureFolder(const std::string& path) {
    if (common::DirectoryExists(path)) return;
    std::error_code ec;
    std::filesystem::create_directory(common::FsPath(path), ec);
    if (ec && !common::DirectoryExists(path))
        throw common::FileError(common::FileError::Kind::Other, path, "cannot create the folder: " + ec.message());
}

}  // namespace store
