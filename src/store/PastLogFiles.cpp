#include "store/PastLogFiles.h"

#include <utility>

#include "common/FileJournal.h"
#include "common/Path.h"
#include "common/TextFile.h"

namespace store {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
// Bytes gathered per file before they are handed to the writer.
constexpr std::size_t kPendingBytes = 1 << 13;
// Memory taken by the bytes handed to the writer and not yet written, at most.
constexpr std::size_t kQueuedBytes = 1 << 19;

// The folder and the name of a path.
std::pair<std::string, std::string> SplitPath(const std::string& path) {
    const std::size_t slash = path.find_last_of(common::kSeparator == '/' ? "/" : "/\\");
    if (slash == std::string::npos) return {".", path};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

}  // namespace

PastLogFiles::PastLogFiles() : m_writer(kQueuedBytes) {}

PastLogFiles::~PastLogFiles() {
    try {
        close();
    } catch (...) {
        // The journal takes back what was torn; a destructor throws nothing.
    }
}

std::uint64_t PastLogFiles::select(const std::string& path) {
    if (m_selected && m_selected->path == path) return m_selected->known->length;
    if (auto found = m_byPath.find(path); found != m_byPath.end()) {
        m_gathering.splice(m_gathering.begin(), m_gathering, found->second);
        m_selected = &m_gathering.front();
        return m_selected->known->length;
    }
    if (m_gathering.size() >= kOpenFiles) {
        writeOut(m_gathering.back(), true);
        m_byPath.erase(m_gathering.back().path);
        m_gathering.pop_back();
    }
    Gathering& file = m_gathering.emplace_front();
    file.path = path;
    bool endsInsideLine = false;
    file.known = &meet(path, file.handle, endsInsideLine);
    m_byPath.emplace(file.path, m_gathering.begin());
    m_selected = &file;
    if (endsInsideLine) append(kLineEnd);
    return file.known->length;
}

void PastLogFiles::append(std::string_view bytes) {
    Gathering& file = *m_selected;
    file.pending += bytes;
    file.known->length += bytes.size();
    if (file.pending.size() >= kPendingBytes) writeOut(file, false);
}

void PastLogFiles::truncate(std::uint64_t length) {
    Gathering& file = *m_selected;
    writeOut(file, true);
    m_writer.wait();
    if (length == 0 && !file.known->existed)
        common::RemoveFile(file.path);
    else
        platform::TruncateFile(file.path, length);
    file.known->length = length;
}

void PastLogFiles::close() {
    for (Gathering& file : m_gathering) writeOut(file, true);
    m_writer.wait();
    m_selected = nullptr;
    m_byPath.clear();
    m_gathering.clear();
    m_folders.clear();
}

PastLogFiles::Known& PastLogFiles::meet(const std::string& path, platform::AppendFile& handle, bool& endsInsideLine) {
    auto [folderPath, name] = SplitPath(path);
    auto [folder, firstInFolder] = m_folders.try_emplace(std::move(folderPath));
    if (firstInFolder) {
        for (std::string& listed : common::FileNamesMatching(folder->first, "*"))
            folder->second.listed.insert(std::move(listed));
    }
    auto [found, first] = folder->second.met.try_emplace(std::move(name));
    Known& known = found->second;
    if (!first) return known;
    common::FileJournal* journal = common::FileJournal::Active();
    // Noted without a flush: the entry goes out before the file changes.
    // A name leaves the listing when it is met, so that the two never hold it both.
    if (folder->second.listed.erase(found->first) == 0 || !handle.open(path, false)) {
        if (journal) journal->beforeAppend(path, -1);
        return known;
    }
    known.existed = true;
    known.length = known.before = handle.size();
    if (journal) journal->beforeAppend(path, static_cast<long long>(known.length));
    endsInsideLine = !handle.endsWithLineFeed();
    return known;
}

// Hands the gathered bytes to the writer; with `close`, the file closes after them.
void PastLogFiles::writeOut(Gathering& file, bool close) {
    if (file.pending.empty() && !file.handle.isOpen() && !file.writerHasIt) return;
    common::JournalFlush();  // what is noted goes before what it covers
    m_writer.append(file.path, std::exchange(file.pending, {}), close, std::move(file.handle));
    file.handle = platform::AppendFile();
    file.writerHasIt = !close;
}

}  // namespace store
