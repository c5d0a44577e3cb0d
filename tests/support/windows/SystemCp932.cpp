/*
 * Stands in where no system decoder is used: HasSystemCp932 answers false and every code decodes
 * to nothing.
 */
#include "support/SystemCp932.h"

namespace testsupport {

bool HasSystemCp932() { return false; }

std::optional<std::string> SystemCp932Character(std::string_view) { return std::nullopt; }

}  // namespace testsupport
