#include "store/PastLogFiles.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "common/FileJournal.h"
#include "common/Path.h"
#include "common/TextFile.h"

namespace store {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
// Bytes gathered per file before they are handed to the writer.
constexpr std::size_t kPendingBytes = 1 << 15;
// Memory taken by the bytes handed to the writer and not yet written, at most.
constexpr std::size_t kQueuedBytes = 1 << 19;

// The folder and the name of a path.
std::pair<std::string, std::string> SplitPath(const std::string& path) {
    const std::size_t slash = path.find_last_of(common::kSeparator == '/' ? "/" : "/\\");
    if (slash == std::string::npos) return {".", path};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

// Removes a file this split created, which the journal noted as new: that
// entry covers it, and the journal keeps no record of the file to look up.
void RemoveCreated(const std::string& path) {
    std::error_code ec;
    std::filesystem::remove(common::FsPath(path), ec);
    if (ec) common::FailWithSystemReason(path, "cannot remove", ec);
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
    if (length == 0 && !file.known->existed())
        RemoveCreated(file.path);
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
    m_met.clear();
}

PastLogFiles::Known& PastLogFiles::meet(const std::string& path, platform::AppendFile& handle, bool& endsInsideLine) {
    auto [folderPath, name] = SplitPath(path);
    auto [folder, firstInFolder] = m_folders.try_emplace(std::move(folderPath));
    if (firstInFolder) {
        folder->second.number = static_cast<std::uint32_t>(m_folders.size() - 1);
        for (std::string& listed : common::FileNamesMatching(folder->first, "*"))
            folder->second.listed.insert(std::move(listed));
    }
    bool first = false;
    Known& known = m_met.meet(folder->second.number, name, first);
    if (!first) return known;
    common::FileJournal* journal = common::FileJournal::Active();
    // Noted without a flush: the entry goes out before the file changes.
    // A name leaves the listing when it is met, so that the two never hold it both.
    if (folder->second.listed.erase(name) == 0 || !handle.open(path, false)) {
        if (journal) journal->beforeOwnAppend(path, -1);
        return known;
    }
    known.length = known.before = handle.size();
    if (journal) journal->beforeOwnAppend(path, static_cast<long long>(known.length));
    endsInsideLine = !handle.endsWithLineFeed();
    return known;
}

PastLogFiles::Known& PastLogFiles::MetFiles::meet(std::uint32_t folder, std::string_view name, bool& first) {
    if ((m_entries.size() + 1) * 2 > m_slots.size()) grow();
    const std::size_t slot = slotOf(folder, name);
    first = m_slots[slot] == 0;
    if (!first) return m_entries[m_slots[slot] - 1].known;
    m_names += name;
    m_entries.push_back({Known{}, m_names.size(), folder});
    m_slots[slot] = static_cast<std::uint32_t>(m_entries.size());
    return m_entries.back().known;
}

void PastLogFiles::MetFiles::clear() {
    m_entries.clear();
    m_names.clear();
    m_names.shrink_to_fit();
    m_slots = {};
}

std::string_view PastLogFiles::MetFiles::name(std::size_t entry) const {
    const std::size_t begin = entry == 0 ? 0 : m_entries[entry - 1].nameEnd;
    return std::string_view(m_names).substr(begin, m_entries[entry].nameEnd - begin);
}

// The slot of the file, or the free one where it goes.
std::size_t PastLogFiles::MetFiles::slotOf(std::uint32_t folder, std::string_view name) const {
    const std::size_t mask = m_slots.size() - 1;
    std::size_t slot = (std::hash<std::string_view>{}(name) + folder * 0x9e3779b97f4a7c15ULL) & mask;
    for (; m_slots[slot] != 0; slot = (slot + 1) & mask) {
        const Entry& entry = m_entries[m_slots[slot] - 1];
        if (entry.folder == folder && this->name(m_slots[slot] - 1) == name) break;
    }
    return slot;
}

// Twice the slots (a power of two, at most half of them taken), every entry placed anew.
void PastLogFiles::MetFiles::grow() {
    m_slots.assign(std::max<std::size_t>(64, m_slots.size() * 2), 0);
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        m_slots[slotOf(m_entries[i].folder, name(i))] = static_cast<std::uint32_t>(i + 1);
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
