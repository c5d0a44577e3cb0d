#pragma once
// The examples of docs/service-formats.md: every block whose fence reads
// ```text name=NAME, by name, as UTF-8 lines.
#include <map>
#include <string>
#include <vector>

namespace testsupport {

std::map<std::string, std::vector<std::string>> DocumentedExamples();

}  // namespace testsupport
