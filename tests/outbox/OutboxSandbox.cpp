/*
 * Builds a sandbox whose App has its settings pointed at the sandbox folders and saved once, so
 * tests start from a settings file that already exists. Texts pass between tests and disk through
 * the CP932 codec: writeFiles encodes what files decodes, so a test can lay out a file set, run
 * the outbox code and compare two maps.
 */
#include "OutboxSandbox.h"

#include <filesystem>

#include "common/Cp932.h"
#include "common/Path.h"
#include "context/SettingsFile.h"
#include "settings/Settings.h"

namespace testsupport {

namespace fs = std::filesystem;

namespace {

// Going through u8string makes the bytes count as UTF-8, whatever narrow encoding the platform
// gives fs::path.
fs::path FsPath(const std::string& path) { return fs::path(std::u8string(path.begin(), path.end())); }

}  // namespace

std::string Crlf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

OutboxSandbox::OutboxSandbox() : app(host, systemDir()) {
    useSandboxFolders(app.settings);
    fs::create_directories(FsPath(data("comment")));
    writeFile(app.iniPath(), "dummy\r\n");
    context::SaveSettings(app);
    host.clearMessages();
}

void OutboxSandbox::writeFiles(const FileTexts& files) const {
    for (const auto& [name, text] : files) writeFile(common::JoinPath(root(), name), common::EncodeCp932(text));
}

FileTexts OutboxSandbox::files() const {
    FileTexts texts;
    // Both folders must exist, since the iterator throws on a missing one.
    for (const char* folder : {"tov", "hideterm"}) {
        for (const auto& entry : fs::recursive_directory_iterator(FsPath(common::JoinPath(root(), folder)))) {
            if (!entry.is_regular_file()) continue;
            const std::u8string name = entry.path().lexically_relative(FsPath(root())).generic_u8string();
            const std::string relative(name.begin(), name.end());
            if (relative == "tov/quillbay.old") continue;
            texts[relative] = common::DecodeCp932(readFile(entry.path().string()));
        }
    }
    return texts;
}

std::string OutboxSandbox::data(const std::string& name) const { return common::JoinPath(programDir(), name); }

}  // namespace testsupport
