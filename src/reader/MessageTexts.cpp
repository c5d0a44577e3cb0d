/*
 * Stores the texts of a view's messages and gives them back decoded and cut to a length. Shown
 * texts go to memory or to files depending on m_inMemory, whole texts go to files in both modes.
 * The first write to a file makes the view's folder through folder(), which also clears what ended
 * views left behind. The lock file is taken before the folder is made and removed after the folder
 * is gone, so holding the lock means owning the folder.
 */
#include "reader/MessageTexts.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "common/Cp932.h"
#include "common/Path.h"
#include "common/Text.h"
#include "common/TextFile.h"

namespace reader {

namespace {

constexpr const char* kFolderPrefix = "$view";
constexpr const char* kLockSuffix = ".lck";

// Five digits at least: "$01", 7 and ".c$#" give "$0100007.c$#". With these prefixes and suffixes
// even a 20-digit position fits in the 32 bytes.
std::string Numbered(const char* prefix, std::size_t m, const char* suffix) {
    char name[32];
    std::snprintf(name, sizeof name, "%s%05zu%s", prefix, m, suffix);
    return name;
}

// The folders of views whose program is gone, and the texts that releases
// before per-view folders left in the program directory itself.
void RemoveLeftovers(const std::string& programDir) {
    // If the directory can't be opened, the iterator is already at its end and nothing is removed.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(common::FsPath(programDir), error)) {
        const std::string name = common::PathText(entry.path().filename());
        const std::string path = common::PathText(entry.path());
        if (common::MatchesPattern(name, "$*.$$$") || common::MatchesPattern(name, "$*.c$#")) {
            std::error_code ignored;  // what cannot go is no text of this view
            std::filesystem::remove(entry.path(), ignored);
        } else if (common::MatchesPattern(name, std::string(kFolderPrefix) + "*" + kLockSuffix)) {
            // Getting the lock proves that no running view holds it. The folder's path is the
            // lock's path without the suffix: "$view3.lck" belongs to "$view3".
            platform::FileLock stale = platform::FileLock::OnExistingFile(path);
            if (!stale.held()) continue;  // its view is open
            std::error_code ignored;
            std::filesystem::remove_all(common::FsPath(path.substr(0, path.size() - std::strlen(kLockSuffix))),
                                        ignored);
            // The lock file goes last, so that no other view can take the name while its old
            // folder is still being removed.
            stale.removeFile();
        }
    }
}

// The lines of a text up to the one that takes it past maxChars characters.
std::string CutAfterLine(std::string text, long long maxChars, bool& cut) {
    long long chars = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        // The last line may have no CR LF; the end of the text then ends it.
        const std::size_t end = std::min(text.find("\r\n", pos), text.size());
        chars += static_cast<long long>(common::CharLength(std::string_view(text).substr(pos, end - pos)));
        // The line that crosses the limit is still kept whole. With maxChars 10 and lines of 6 and
        // 5 characters, the count runs 6, 8, 13, and the text is cut after the second line.
        if (chars > maxChars) {
            cut = true;
            text.resize(end);
            return text;
        }
        // CR LF counts as two characters, but only once another line could follow, so a line that
        // exactly reaches the limit doesn't set cut by itself.
        chars += 2;
        pos = end + 2;
    }
    cut = false;
    return text;
}

}  // namespace

MessageTexts::MessageTexts(std::string programDir, bool inMemory)
    : m_dir(std::move(programDir)), m_inMemory(inMemory) {}

MessageTexts::~MessageTexts() { removeFolder(); }

const std::string& MessageTexts::folder() {
    if (!m_folder.empty()) return m_folder;
    RemoveLeftovers(m_dir);
    for (int n = 1;; ++n) {
        const std::string folder = common::JoinPath(m_dir, kFolderPrefix + std::to_string(n));
        platform::FileLock lock = platform::FileLock::OnNewFile(folder + kLockSuffix);
        // A lock that failed for another reason than being taken must end the loop, or it could go
        // on counting without finding a name.
        if (!lock.problem().empty())
            throw common::FileError(common::FileError::Kind::Other, folder + kLockSuffix, lock.problem());
        if (!lock.held()) continue;  // another view's
        // A folder without its lock is what a killed clean-up left: it is ours now.
        std::error_code error;
        std::filesystem::remove_all(common::FsPath(folder), error);
        // create_directory also returns false when the folder is still there, so one that couldn't
        // be cleared is not used.
        if (!std::filesystem::create_directory(common::FsPath(folder), error))
            throw common::FileError(common::FileError::Kind::Other, folder, error.message());
        // Both members are set only after everything has worked. After an exception m_folder is
        // still empty, and the next write starts the search again.
        m_lock = std::move(lock);
        m_folder = folder;
        return m_folder;
    }
}

void MessageTexts::removeFolder() noexcept {
    if (m_folder.empty()) return;
    std::error_code error;
    std::filesystem::remove_all(common::FsPath(m_folder), error);
    // What could not go is cleared by the next view that takes the name.
    m_lock.removeFile();
    m_folder.clear();
}

std::string MessageTexts::shownPath(std::size_t m) const {
    return m_folder.empty() ? std::string() : common::JoinPath(m_folder, Numbered("$01", m, ".c$#"));
}

std::string MessageTexts::wholePath(std::size_t m) const {
    return m_folder.empty() ? std::string() : common::JoinPath(m_folder, Numbered("$99", m, ".$$$"));
}

void MessageTexts::reserve(std::size_t n) {
    if (m_inMemory) m_memory.reserve(n);
}

void MessageTexts::storeBytes(std::size_t m, std::string_view shown) {
    if (m_inMemory) {
        // Positions start from 1 and may come in any order: storing 3 first leaves 1 and 2 as
        // empty texts.
        if (m_memory.size() < m) m_memory.resize(m);
        m_memory[m - 1] = shown;
        return;
    }
    // Must come before shownPath(), which gives "" as long as there is no folder.
    folder();
    common::LineWriter out(shownPath(m));
    out.writeBytes(shown);
    out.close();
}

// Doesn't look at m_inMemory: a long message makes the folder in the fast mode too.
void MessageTexts::storeWhole(std::size_t m, const std::vector<std::string>& parts) {
    folder();
    common::LineWriter out(wholePath(m));
    for (const std::string& part : parts) out.writeBytes(part);
    out.close();
}

std::string_view MessageTexts::bytes(std::size_t m) const {
    return m > 0 && m <= m_memory.size() ? std::string_view(m_memory[m - 1]) : std::string_view();
}

std::string MessageTexts::shown(std::size_t m, long long maxChars, bool& cut) const {
    std::string text;
    if (m_inMemory) {
        text = common::DecodeCp932(bytes(m));
    } else if (common::FileExists(shownPath(m))) {
        const common::Lines lines = common::ReadLines(shownPath(m));
        // CR LF goes between the lines only, none after the last, so that CutAfterLine() finds the
        // same line ends as in a text from memory.
        for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\r\n" : "") + lines[i];
    }
    return CutAfterLine(text, maxChars, cut);
}

}  // namespace reader
