#include "store/StoreFiles.h"

#include <algorithm>
#include <filesystem>

#include "common/Record.h"
#include "common/TextFile.h"

namespace store {

bool IsValidRecord(std::string_view line, std::size_t n) {
    return std::count(line.begin(), line.end(), '"') % 2 == 0 && common::HasFields(line, n);
}

void EnsureFolder(const std::string& path) {
    if (common::DirectoryExists(path)) return;
    std::error_code ec;
    std::filesystem::create_directory(std::filesystem::path(path), ec);
    if (ec && !common::DirectoryExists(path))
        throw common::FileError(common::FileError::Kind::Other, path, "cannot create the folder: " + ec.message());
}

}  // namespace store
