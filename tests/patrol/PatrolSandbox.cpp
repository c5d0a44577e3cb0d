/*
 * Sets up the App of the patrol tests on sandbox folders and turns short file names into paths in
 * them.
 */
#include "PatrolSandbox.h"

#include <filesystem>

#include "common/Path.h"
#include "patrol/PostProcess.h"

namespace testsupport {

PatrolSandbox::PatrolSandbox() : app(host, systemDir()) {
    useSandboxFolders(app.settings);
    // Connects the real function, so leftovers of an interrupted run are filed when the app calls
    // this hook.
    app.open.fileEarlierConnection = patrol::FinishInterruptedPostProcess;
}

std::string PatrolSandbox::data(const std::string& name) const { return common::JoinPath(programDir(), name); }
std::string PatrolSandbox::upload(const std::string& name) const { return common::JoinPath(uploadDir(), name); }
std::string PatrolSandbox::log(const std::string& name) const { return common::JoinPath(logDir(), name); }

void PatrolSandbox::writeLines(const std::string& path, const common::Lines& lines) {
    // Lets a test write into a forum's folder that does not exist yet.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    common::WriteLines(path, lines);
}

}  // namespace testsupport
