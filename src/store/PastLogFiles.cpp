#include "store/PastLogFiles.h"

#include <utility>

#include "common/FileJournal.h"
#include "common/TextFile.h"

namespace store {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
// Bytes gathered per file before they are written.
constexpr std::size_t kPendingBytes = 1 << 14;

// The folder and the name of a path.
std::pair<std::string, std::string> SplitPath(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return {".", path};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

}  // namespace

PastLogFiles::~PastLogFiles() {
    for (auto& [path, file] : m_files) {
        if (!file.handle.isOpen() || file.pending.empty()) continue;
        try {
            file.handle.append(file.pending);
        } catch (const common::FileError&) {
            // The journal takes back what was torn.
        }
    }
}

std::uint64_t PastLogFiles::length(const std::string& path) { return meet(path).length; }

void PastLogFiles::append(const std::string& path, std::string_view bytes) {
    File& file = meet(path);
    open(path, file);
    file.pending += bytes;
    file.length += bytes.size();
    if (file.pending.size() >= kPendingBytes) writeOut(file);
}

void PastLogFiles::truncate(const std::string& path, std::uint64_t length) {
    File& file = meet(path);
    if (file.handle.isOpen()) closeFile(file);
    if (length == 0 && !file.existed)
        common::RemoveFile(path);
    else
        platform::TruncateFile(path, length);
    file.length = length;
}

void PastLogFiles::close() {
    while (!m_recent.empty()) {
        const std::string path = m_recent.front();
        closeFile(m_files.at(path));
    }
    m_last = nullptr;
    m_files.clear();
    m_folders.clear();
}

PastLogFiles::File& PastLogFiles::meet(const std::string& path) {
    // A message comes in many pieces, all for one file.
    if (m_last && m_last->first == path) return m_last->second;
    auto [found, first] = m_files.try_emplace(path);
    m_last = &*found;
    File& file = found->second;
    if (!first) return file;
    common::FileJournal* journal = common::FileJournal::Active();
    // Noted without a flush: the entry goes out before the file changes.
    if (!exists(path) || !file.handle.open(path, false)) {
        if (journal) journal->beforeAppend(path, -1);
        return file;
    }
    file.existed = true;
    file.length = file.handle.size();
    if (journal) journal->beforeAppend(path, static_cast<long long>(file.length));
    track(path, file);
    if (!file.handle.endsWithLineFeed()) append(path, kLineEnd);
    return file;
}

bool PastLogFiles::exists(const std::string& path) {
    auto [folder, name] = SplitPath(path);
    auto [found, first] = m_folders.try_emplace(std::move(folder));
    if (first) {
        for (std::string& file : common::FileNamesMatching(found->first, "*")) found->second.insert(std::move(file));
    }
    return found->second.count(name) > 0;
}

void PastLogFiles::open(const std::string& path, File& file) {
    if (file.handle.isOpen()) {
        if (file.recent != m_recent.begin()) m_recent.splice(m_recent.begin(), m_recent, file.recent);
        return;
    }
    common::JournalFlush();  // the file may be created: its entry goes first
    file.handle.open(path, true);
    track(path, file);
}

// The file joins the open ones, the least used of which may have to close.
void PastLogFiles::track(const std::string& path, File& file) {
    if (m_recent.size() >= kOpenFiles) {
        const std::string oldest = m_recent.back();
        closeFile(m_files.at(oldest));
    }
    m_recent.push_front(path);
    file.recent = m_recent.begin();
}

void PastLogFiles::writeOut(File& file) {
    if (file.pending.empty()) return;
    common::JournalFlush();  // what is noted goes before what it covers
    file.handle.append(file.pending);
    file.pending.clear();
}

void PastLogFiles::closeFile(File& file) {
    m_recent.erase(file.recent);
    try {
        writeOut(file);
    } catch (...) {
        file.handle = platform::AppendFile();
        throw;
    }
    file.handle.close();
    std::string().swap(file.pending);
}

}  // namespace store
