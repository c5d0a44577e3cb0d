/*
 * Windows counterpart without a limit: Available answers false, and constructing or destroying the
 * object changes nothing.
 */
#include "support/FileSizeLimit.h"

namespace testsupport {

struct FileSizeLimit::Saved {};

bool FileSizeLimit::Available() { return false; }

FileSizeLimit::FileSizeLimit(std::uint64_t) {}

FileSizeLimit::~FileSizeLimit() = default;

}  // namespace testsupport
