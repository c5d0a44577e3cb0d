#include "common/FileJournal.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "common/Path.h"
#include "common/TextFile.h"
#include "platform/os/File.h"

namespace common {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFirstLine = "quillbay-journal 1";
constexpr std::string_view kCommit = "commit";

FileJournal* g_active = nullptr;

[[noreturn]] void Fail(const std::string& path, const std::string& what) {
    throw FileError(FileError::Kind::Other, path, what);
}

// Saved copy n of the files a journal covers: "split.jnl" keeps "split.j1", "split.j2", ...
std::string SavedPath(const std::string& journal, long long n) {
    return CompanionPath(journal, ".j" + std::to_string(n));
}

// The journal as read, and its complete lines after the first as views of
// that text: one buffer, however many files a run noted. A last line
// without its line feed was torn.
struct Entries {
    std::string text;
    std::vector<std::string_view> lines;
};

Entries ReadEntries(const std::string& path) {
    std::ifstream in(FsPath(path), std::ios::binary);
    if (!in) FailWithSystemReason(path, "cannot read the journal");
    Entries entries;
    entries.text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) FailWithSystemReason(path, "cannot read the journal");
    const std::string_view text = entries.text;
    for (std::size_t begin = 0, end; (end = text.find('\n', begin)) != std::string_view::npos; begin = end + 1)
        entries.lines.push_back(text.substr(begin, end - begin));
    if (entries.lines.empty() || entries.lines.front() != kFirstLine) return {};
    entries.lines.erase(entries.lines.begin());
    return entries;
}

// Splits "word rest" at the first blank.
std::pair<std::string_view, std::string_view> Word(std::string_view text) {
    const std::size_t blank = text.find(' ');
    if (blank == std::string_view::npos) return {text, {}};
    return {text.substr(0, blank), text.substr(blank + 1)};
}

long long Number(std::string_view text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return -1;
    return std::stoll(std::string(text));
}

void Check(const std::error_code& ec, const std::string& path, const std::string& what) {
    if (ec) Fail(path, what + ": " + ec.message());
}

// Removes the saved copies up to number `saved`, and one more, which may lie
// there as a copy is made before its entry is written; then the journal.
void RemoveJournal(const std::string& path, long long saved) {
    std::error_code ec;
    for (long long n = 1; n <= saved + 1; ++n) fs::remove(FsPath(SavedPath(path, n)), ec);
    fs::remove(FsPath(path), ec);
    Check(ec, path, "cannot remove the journal");
}

// Undoes one entry; each step can be repeated, so that a recovery that is
// itself stopped can run again.
void Undo(const std::string& journal, std::string_view entry) {
    const auto [kind, rest] = Word(entry);
    std::error_code ec;
    if (kind == "append") {
        const auto [length, path] = Word(rest);
        const std::string file(path);
        const long long n = Number(length);
        if (n >= 0 && fs::is_regular_file(FsPath(file), ec) &&
            fs::file_size(FsPath(file), ec) > static_cast<std::uintmax_t>(n)) {
            fs::resize_file(FsPath(file), static_cast<std::uintmax_t>(n), ec);
            Check(ec, file, "cannot truncate it back");
        }
    } else if (kind == "new") {
        const std::string file(rest);
        if (fs::is_regular_file(FsPath(file), ec)) {
            fs::remove(FsPath(file), ec);
            Check(ec, file, "cannot remove it");
        }
    } else if (kind == "saved") {
        const auto [number, path] = Word(rest);
        const long long n = Number(number);
        const std::string copy = SavedPath(journal, n);
        if (n > 0 && fs::is_regular_file(FsPath(copy), ec)) {
            const std::string file(path);
            os::RenameOver(copy, file, ec);
            if (ec == std::errc::cross_device_link) {
                // On another file system: copied beside the file, then renamed over it.
                const std::string beside = file + ".jtmp";
                ec.clear();
                fs::copy_file(FsPath(copy), FsPath(beside), fs::copy_options::overwrite_existing, ec);
                if (!ec) os::RenameOver(beside, file, ec);
                if (!ec) fs::remove(FsPath(copy), ec);
            }
            Check(ec, file, "cannot restore it from " + copy);
        }
    } else if (kind == "folder") {
        fs::remove_all(FsPath(std::string(rest)), ec);  // with the files this run made in it
    }
}

}  // namespace

// A lock on the journal's folder, held by the run that owns the journal and
// by a recovery, so that a second program never rolls back a run that is
// still going.
class JournalLock {
public:
    explicit JournalLock(const std::string& journal) {
        const std::string folder = PathText(FsPath(journal).parent_path());
        std::error_code ec;
        m_folder = os::File::Open(folder.empty() ? "." : folder, os::File::Mode::Folder, ec);
        if (ec) Fail(folder, "cannot open the folder to lock it");
        m_held = m_folder.tryLock();
    }
    bool held() const { return m_held; }

private:
    os::File m_folder;
    bool m_held = false;
};

FileJournal::Recovery FileJournal::Recover(const std::string& path) {
    std::error_code ec;
    if (!fs::exists(FsPath(path), ec)) return Recovery::Nothing;
    JournalLock lock(path);
    if (!lock.held()) return Recovery::InUse;
    return RecoverLocked(path);
}

FileJournal::Recovery FileJournal::RecoverLocked(const std::string& path) {
    std::error_code ec;
    if (!fs::exists(FsPath(path), ec)) return Recovery::Nothing;
    const Entries entries = ReadEntries(path);
    const bool committed = !entries.lines.empty() && entries.lines.back() == kCommit;
    long long saved = 0;
    for (auto it = entries.lines.rbegin(); it != entries.lines.rend(); ++it) {
        const auto [kind, rest] = Word(*it);
        if (kind == "saved") saved = std::max(saved, Number(Word(rest).first));
        if (!committed) Undo(path, *it);
    }
    RemoveJournal(path, saved);
    return committed ? Recovery::Finished : Recovery::RolledBack;
}

FileJournal* FileJournal::Active() { return g_active; }

void AsOneTransaction(const std::string& path, const std::function<void()>& change) {
    if (g_active) {
        change();
        return;
    }
    FileJournal journal(path);
    change();
    journal.commit();
}

void JournalBeforeAppend(const std::string& path, long long length) {
    if (!g_active) return;
    g_active->beforeAppend(path, length);
    g_active->flush();
}

void JournalBeforeReplace(const std::string& path) {
    if (!g_active) return;
    g_active->beforeReplace(path);
    g_active->flush();
}

void JournalFlush() {
    if (g_active) g_active->flush();
}

FileJournal::FileJournal(std::string path) : m_path(std::move(path)), m_lock(std::make_unique<JournalLock>(m_path)) {
    if (g_active) throw std::logic_error("a file journal is open already");
    if (!m_lock->held())
        Fail(
            m_path,
            "別のQuillbayがこのフォルダーのファイルを書き換えているところです。終わってから、もう一度行ってください。");
    RecoverLocked(m_path);
    g_active = this;
    m_active = true;
}

FileJournal::~FileJournal() {
    if (!m_active) return;
    try {
        rollBack();
    } catch (const std::exception&) {
        // What is left is rolled back by the next run.
    }
    g_active = nullptr;
}

void FileJournal::commit() {
    if (!m_active) return;
    if (m_file.isOpen()) {
        // Rewritten files were synced as they replaced theirs; appended ones
        // are left to the system, which a kill does not stop.
        m_pending += "commit\n";
        flush();
        std::error_code ec;
        m_file.sync(ec);
        if (ec) FailWithSystemReason(m_path, "cannot sync the journal", ec);
        close();
        RemoveJournal(m_path, m_saved);  // complete: nothing in it to read back
    }
    m_noted.clear();
    m_active = false;
    g_active = nullptr;
    m_lock.reset();
}

void FileJournal::rollBack() {
    if (!m_active) return;
    m_active = false;
    g_active = nullptr;
    m_noted.clear();
    if (m_file.isOpen()) {
        close();
        RecoverLocked(m_path);
    }
    m_lock.reset();
}

void FileJournal::beforeAppend(const std::string& path, long long length) {
    if (m_noted.count(path) > 0 || inNewFolder(path)) return;
    if (length < 0) {
        noteNew(path);
        return;
    }
    note("append " + std::to_string(length) + " " + path);
    m_noted[path] = {Noted::Appended, length};
}

void FileJournal::beforeOwnAppend(const std::string& path, long long length) {
    if (m_noted.count(path) > 0 || inNewFolder(path)) return;
    note(length < 0 ? "new " + path : "append " + std::to_string(length) + " " + path);
}

void FileJournal::beforeReplace(const std::string& path) {
    auto found = m_noted.find(path);
    if (found != m_noted.end()) {
        // Appends kept the old bytes in front: those are what it was.
        if (found->second.first == Noted::Appended) save(path, found->second.second);
        return;
    }
    if (inNewFolder(path)) return;
    std::error_code ec;
    if (!fs::is_regular_file(FsPath(path), ec)) {
        noteNew(path);
        return;
    }
    save(path, -1);
}

// A file in a folder that this run created goes with the folder: it is
// neither noted nor remembered, however many there are.
bool FileJournal::inNewFolder(const std::string& path) const {
    auto folder = m_noted.find(PathText(FsPath(path).parent_path()));
    return folder != m_noted.end() && folder->second.first == Noted::Folder;
}

void FileJournal::noteNew(const std::string& path) {
    note("new " + path);
    m_noted[path] = {Noted::New, 0};
}

void FileJournal::beforeNewFolder(const std::string& path) {
    std::error_code ec;
    if (m_noted.count(path) > 0 || fs::exists(FsPath(path), ec)) return;
    note("folder " + path);
    flush();
    m_noted[path] = {Noted::Folder, 0};
}

void FileJournal::open() {
    if (m_file.isOpen()) return;
    std::error_code ec;
    m_file = os::File::Open(m_path, os::File::Mode::Write, ec);
    if (ec) FailWithSystemReason(m_path, "cannot create the journal", ec);
    m_pending.assign(kFirstLine).push_back('\n');
}

void FileJournal::note(const std::string& line) {
    if (line.find('\n') != std::string::npos) Fail(m_path, "cannot note a path holding a line feed");
    open();
    m_pending.append(line).push_back('\n');
}

void FileJournal::flush() {
    if (!m_file.isOpen() || m_pending.empty()) return;
    std::error_code ec;
    m_file.write(m_pending, ec);
    m_pending.clear();
    if (ec) FailWithSystemReason(m_path, "cannot write the journal", ec);
}

// Copies the file (its first `length` bytes, or all of it) beside the journal, then notes the copy.
void FileJournal::save(const std::string& path, long long length) {
    const int n = ++m_saved;
    const std::string copy = SavedPath(m_path, n);
    {
        // The journal exists before the copy: a copy without its entry is found and removed.
        open();
        std::ifstream in(FsPath(path), std::ios::binary);
        std::ofstream out(FsPath(copy), std::ios::binary | std::ios::trunc);
        if (!in || !out) FailWithSystemReason(copy, "cannot save " + path);
        std::vector<char> buffer(1 << 16);
        long long left = length;
        while (in && (length < 0 || left > 0)) {
            const auto want = static_cast<std::streamsize>(
                length < 0 ? buffer.size() : std::min<long long>(left, static_cast<long long>(buffer.size())));
            in.read(buffer.data(), want);
            out.write(buffer.data(), in.gcount());
            left -= in.gcount();
        }
        out.flush();
        if (in.bad() || !out) FailWithSystemReason(copy, "cannot save " + path);
    }
    note("saved " + std::to_string(n) + " " + path);
    flush();
    m_noted[path] = {Noted::Saved, 0};
}

void FileJournal::close() {
    // What is noted goes out first, as a stream's close writes it.
    std::error_code ignored;
    if (m_file.isOpen()) m_file.write(m_pending, ignored);
    m_pending.clear();
    m_file.close(ignored);
}

}  // namespace common
