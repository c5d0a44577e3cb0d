/*
 * Creates a missing store folder through common::CreateFolder and returns its answer.
 */
#include "store/StoreFileNames.h"

#include "common/TextFile.h"

namespace store {

bool EnsureFolder(const std::string& path) { return common::CreateFolder(path); }

}  // namespace store
