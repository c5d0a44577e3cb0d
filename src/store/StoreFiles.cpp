#include "store/StoreFiles.h"

#include <algorithm>

#include "common/Record.h"
#include "common/TextFile.h"

namespace store {

bool IsValidRecord(std::string_view line, std::size_t n) {
    return std::count(line.begin(), line.end(), '"') % 2 == 0 && common::HasFields(line, n);
}

bool EnsureFolder(const std::string& path) { return common::CreateFolder(path); }

}  // namespace store
