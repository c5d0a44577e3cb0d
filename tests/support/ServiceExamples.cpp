/*
 * Collects the named example blocks of the service document line by line; name doubles as the
 * state, empty meaning outside a block.
 */
#include "support/ServiceExamples.h"

#include <fstream>

namespace testsupport {

std::map<std::string, std::vector<std::string>> DocumentedExamples() {
    // The document is UTF-8 with LF.
    std::ifstream in(std::string(QUILLBAY_DOCS_DIR) + "/service-formats.md");
    std::map<std::string, std::vector<std::string>> examples;
    const std::string opening = "```text name=";
    std::string name;
    for (std::string line; std::getline(in, line);) {
        if (name.empty() && line.starts_with(opening)) {
            name = line.substr(opening.size());
            // Makes the entry at once, so that a block without lines still appears. A repeated
            // name adds its lines to the earlier block.
            examples[name];
        } else if (!name.empty() && line == "```") {
            name.clear();
        } else if (!name.empty()) {
            examples[name].push_back(line);
        }
    }
    return examples;
}

}  // namespace testsupport
