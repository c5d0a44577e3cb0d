/*
 * Reads CP932 text into UTF-8 lines, writes it back with CR LF ends, and replaces, copies and
 * removes whole files. LineReader cuts raw lines out of a 64 KiB buffer and decodes them only in
 * next; LineWriter encodes lines, gathers them in m_pending and puts them out in blocks. Functions
 * that change the disk call the journal first, because it has to see the old state. RewriteFile
 * joins these parts in a fixed order: lock the companion, write it, close it, sync it, then rename
 * it over the target.
 */
#include "common/TextFile.h"

#include "common/Cp932.h"
#include "common/FileJournal.h"
#include "common/Path.h"
#include "platform/os/File.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>

namespace common {

namespace fs = std::filesystem;

namespace {

// Tells a missing file apart as NotFound, whereas both FailWithSystemReason forms report Other
// whatever the code.
[[noreturn]] void Fail(const std::string& path, const std::string& what, const std::error_code& ec) {
    auto kind = ec == std::errc::no_such_file_or_directory ? FileError::Kind::NotFound : FileError::Kind::Other;
    throw FileError(kind, path, what + ": " + ec.message());
}

// "Permission denied" reads "permission denied" after a colon.
std::string LowerFirst(std::string text) {
    // Only the letters A to Z are changed, so a message that starts with another byte stays as it
    // is.
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = static_cast<char>(text[0] - 'A' + 'a');
    return text;
}

// True when the file has bytes and the last one is not a line end, so that
// appended lines would run into its last line.
bool EndsInsideLine(const std::string& path) {
    // A file that cannot be opened counts as size 0 and gives false, so a missing file needs no
    // line end. For the four bytes "a", CR, LF, "b" the seek goes to offset 3, reads "b" and the
    // answer is true.
    std::error_code ec;
    os::File file = os::File::Open(path, os::File::Mode::Read, ec);
    const std::uint64_t size = ec ? 0 : file.size(ec);
    if (ec || size == 0) return false;
    // Preset to a line end, so that a read bringing no byte answers false.
    char last = '\n';
    file.seek(size - 1, ec);
    if (!ec) file.read(&last, 1, ec);
    return !ec && last != '\n';
}

std::string ReasonText(const std::error_code& ec) { return LowerFirst(ec.message()); }

}  // namespace

void FailWithSystemReason(const std::string& path, const std::string& what) {
    // Taken before any string is built, since later library calls may overwrite errno.
    const int code = errno;
    throw FileError(FileError::Kind::Other, path,
                    code == 0 ? what : what + ": " + LowerFirst(std::generic_category().message(code)));
}

void FailWithSystemReason(const std::string& path, const std::string& what, const std::error_code& ec) {
    throw FileError(FileError::Kind::Other, path, what + ": " + ReasonText(ec));
}

FileError::FileError(Kind kind, const std::string& path, const std::string& what)
    : std::runtime_error(path + ": " + what), m_kind(kind), m_path(path) {}

// The error_code form does not throw for a failed look-up: a path that cannot be examined counts
// as no file.
bool FileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(FsPath(path), ec);
}

bool DirectoryExists(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(FsPath(path), ec);
}

std::vector<std::string> FileNamesMatching(const std::string& folder, std::string_view pattern) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(FsPath(folder), ec), end; !ec && it != end; it.increment(ec)) {
        // Kept apart from ec, so that an entry whose type cannot be told is skipped without ending
        // the scan.
        std::error_code typeError;
        std::string name = PathText(it->path().filename());
        if (it->is_regular_file(typeError) && MatchesPattern(name, pattern)) names.push_back(std::move(name));
    }
    // Directory iteration has no defined order; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

Lines ReadLines(const std::string& path) {
    LineReader reader(path);
    Lines lines;
    // Its content is moved away on each turn; the reader clears it before filling it again.
    std::string line;
    while (reader.next(line)) lines.push_back(std::move(line));
    return lines;
}

void WriteLines(const std::string& path, const Lines& lines) {
    LineWriter writer(path);
    for (const auto& line : lines) writer.write(line);
    // Closed by hand because the destructor swallows errors; without this a full disk would go
    // unnoticed.
    writer.close();
}

void AppendLines(const std::string& path, const Lines& lines) {
    LineWriter writer(path, true);
    for (const auto& line : lines) writer.write(line);
    writer.close();
}

void AppendFileLines(const std::string& source, const std::string& target) {
    if (!FileExists(source)) return;
    if (!FileExists(target)) {
        CopyFile(source, target);
        return;
    }
    // Reading a file while appending to it would feed the reader its own output. When the
    // comparison itself fails, the result is false and the append goes on.
    std::error_code ec;
    if (fs::equivalent(FsPath(source), FsPath(target), ec))
        throw FileError(FileError::Kind::Other, target, "cannot append a file to itself");
    // Raw bytes: no need to decode what is copied as it is.
    LineReader reader(source);
    LineWriter writer(target, true);
    std::string bytes;
    while (reader.nextBytes(bytes)) writer.writeBytes(bytes);
    writer.close();
}

std::string ReadProblem(const std::string& path) {
    std::error_code ec;
    auto status = fs::status(FsPath(path), ec);
    // A missing file may be reported as an error here too; it is let through so that the next
    // check words it.
    if (ec && ec != std::errc::no_such_file_or_directory) return "cannot read: " + LowerFirst(ec.message());
    if (!fs::exists(status)) return "no such file";
    if (!fs::is_regular_file(status)) return "not a file";
    // Opened only to learn whether the system allows it; the handle is dropped at once.
    os::File::Open(path, os::File::Mode::Read, ec);
    return ec ? "cannot read: " + ReasonText(ec) : "";
}

LineReader::LineReader(const std::string& path) : m_path(path) {
    std::error_code ec;
    m_file = os::File::Open(path, os::File::Mode::Read, ec);
    // Asked of the open file: no second look-up of the path.
    if (!ec && m_file.isRegularFile(ec)) return;
    // Looks at the path again only after a failure, to word the reason. The file may have become
    // readable meanwhile, which gives an empty text and the plain "cannot read". The kind depends
    // on the exact words "no such file" from ReadProblem.
    const std::string problem = ReadProblem(path);
    const auto kind = problem == "no such file" ? FileError::Kind::NotFound : FileError::Kind::Other;
    throw FileError(kind, path, problem.empty() ? "cannot read" : problem);
}

bool LineReader::next(std::string& line) {
    if (!nextBytes(line)) return false;
    // Decoding comes after the cut: the second byte of a CP932 character is never CR or LF, so no
    // character is split.
    line = DecodeCp932(line);
    return true;
}

bool LineReader::nextBytes(std::string& bytes) {
    LineSpan span;
    return nextBounded(bytes, std::string::npos, span);
}

// Gathers a line over as many buffers as it spans, keeping up to limit bytes but counting them
// all. With limit 1 and "ab" CR LF at offset 10, bytes becomes "a", the span is offset 10 with
// length 2, and m_offset moves on to 14.
bool LineReader::nextBounded(std::string& bytes, std::size_t limit, LineSpan& span) {
    bytes.clear();
    span = {m_offset, 0};
    bool any = false, endedByLineFeed = false;
    char last = 0;
    while (m_pos < m_end || fill()) {
        // Tells an empty line, which has only its LF, from the end of the file.
        any = true;
        const char* start = m_buffer.get() + m_pos;
        const auto* lineFeed = static_cast<const char*>(std::memchr(start, '\n', m_end - m_pos));
        const std::size_t length = lineFeed ? static_cast<std::size_t>(lineFeed - start) : m_end - m_pos;
        if (bytes.size() < limit) bytes.append(start, std::min(length, limit - bytes.size()));
        // Survives a refill: when CR ends one buffer and LF starts the next, length is 0 there and
        // last still holds the CR.
        if (length > 0) last = start[length - 1];
        span.length += length;
        m_pos += length;
        m_offset += length;
        if (lineFeed) {
            ++m_pos;
            ++m_offset;
            endedByLineFeed = true;
            break;
        }
    }
    if (!any) return false;
    // A CR belongs to the line end only right before the LF; a lone CR stays.
    if (endedByLineFeed && last == '\r') {
        // The CR is in bytes only when the limit cut nothing off; otherwise just the length
        // shrinks.
        if (bytes.size() == span.length) bytes.pop_back();
        --span.length;
    }
    return true;
}

// Called only when m_pos has reached m_end, as it overwrites the buffer from the start.
bool LineReader::fill() {
    constexpr std::size_t kBufferSize = 1 << 16;
    // Not cleared: only the bytes read are used.
    if (!m_buffer) m_buffer = std::make_unique_for_overwrite<char[]>(kBufferSize);
    std::error_code ec;
    m_pos = 0;
    m_end = m_file.read(m_buffer.get(), kBufferSize, ec);
    if (ec) FailWithSystemReason(m_path, "read error", ec);
    return m_end > 0;
}

void ReadSpan(const std::string& path, const LineSpan& span, const std::function<void(std::string_view)>& sink) {
    std::error_code ec;
    os::File file = os::File::Open(path, os::File::Mode::Read, ec);
    if (ec) FailWithSystemReason(path, "cannot open for reading", ec);
    file.seek(span.offset, ec);
    if (ec) FailWithSystemReason(path, "read error", ec);
    std::vector<char> piece(1 << 16);
    // A span of 150000 bytes reaches the sink as 65536, 65536 and 18928 bytes; an empty span never
    // calls it. Each view is valid only during the call, since piece is used again.
    for (std::uint64_t left = span.length; left > 0;) {
        const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(left, piece.size()));
        // A read may bring fewer bytes than asked for, so it is repeated until the piece is full.
        // No bytes at all means the file ends before the span does.
        for (std::size_t got = 0; got < want;) {
            const std::size_t more = file.read(piece.data() + got, want - got, ec);
            if (ec) FailWithSystemReason(path, "read error", ec);
            if (more == 0) throw FileError(FileError::Kind::Other, path, "read error");
            got += more;
        }
        sink(std::string_view(piece.data(), want));
        left -= want;
    }
}

// The journal is told before the file is opened, because opening for a fresh write empties it. For
// an append the old length is enough, with -1 standing for a file that does not exist yet.
LineWriter::LineWriter(const std::string& path, bool append) : m_path(path) {
    if (!append) {
        JournalBeforeReplace(path);
    } else if (FileJournal::Active()) {
        std::error_code ec;
        const auto length = FileExists(path) ? static_cast<long long>(fs::file_size(FsPath(path), ec)) : -1;
        if (ec) Fail(path, "cannot read its length", ec);
        JournalBeforeAppend(path, length);
    }
    bool needsLineEnd = append && EndsInsideLine(path);
    std::error_code ec;
    m_file = os::File::Open(path, append ? os::File::Mode::Append : os::File::Mode::Write, ec);
    if (ec) FailWithSystemReason(path, "cannot open for writing", ec);
    // Sent with the first block, ahead of the first new line; it goes out even when no line
    // follows.
    if (needsLineEnd) m_pending = "\r\n";
}

LineWriter::~LineWriter() {
    // Written out as a stream would be; close() is where errors are told.
    std::error_code ignored;
    // After close the file is no longer open, so nothing is written here.
    if (m_file.isOpen()) m_file.write(m_pending, ignored);
}

void LineWriter::write(std::string_view line) { writeBytes(EncodeCp932(line)); }

void LineWriter::writeBytes(std::string_view bytes) {
    m_pending.append(bytes);
    m_pending.append("\r\n");
    // Checked after a whole line is added, so the pending text can exceed the block size by up to
    // one line.
    if (m_pending.size() >= kPendingBytes) writePending("write error");
}

void LineWriter::writePending(const char* what) {
    std::error_code ec;
    m_file.write(m_pending, ec);
    m_pending.clear();  // written or failed: never written twice
    if (ec) FailWithSystemReason(m_path, what, ec);
}

// A second call does nothing.
void LineWriter::close() {
    if (!m_file.isOpen()) return;
    writePending("write error on close");
    std::error_code ec;
    m_file.close(ec);
    if (ec) FailWithSystemReason(m_path, "write error on close", ec);
}

void SyncFile(const std::string& path) {
    std::error_code ec;
    os::Sync(path, ec);
    if (ec) FailWithSystemReason(path, "cannot sync", ec);
}

namespace {

// A lock on a companion, held from before it is written until it has replaced
// its target: programs that rewrite files sharing one companion ("forum.dat"
// and "forum.sch" both write "forum.new") take turns instead of writing into
// each other's. Where the folder takes no locks, the rewrite goes on without.
class CompanionLock {
public:
    explicit CompanionLock(const std::string& companion) {
        for (;;) {
            std::error_code ec;
            m_file = os::File::Open(companion, os::File::Mode::UpdateOrCreate, ec);
            if (ec || !m_file.lock()) return;  // the writer names the failure
            // The lock belongs to the opened file, not to its name. If the name now leads to
            // another file, this lock would keep nobody out, so the loop starts again.
            if (m_file.isNamedBy(companion)) return;
            // The holder has renamed it over its target meanwhile: lock the companion made now.
            m_file = os::File();
        }
    }

private:
    os::File m_file;
};

}  // namespace

void RewriteFile(const std::string& target, const std::function<void(LineWriter&)>& write,
                 const std::string& companionSuffix, const std::string& keepOldSuffix) {
    const std::string companion = CompanionPath(target, companionSuffix);
    JournalBeforeReplace(companion);  // noted as it is before the lock makes it
    // Declared outside the try block, so the lock is still held while the handler removes the
    // companion.
    const CompanionLock lock(companion);
    try {
        LineWriter writer(companion);
        write(writer);
        writer.close();
        // Synced before the rename; otherwise a power failure could leave the target's name on
        // content that never reached the disk.
        SyncFile(companion);
        // Copied rather than renamed, so the target's name always has a file behind it.
        if (!keepOldSuffix.empty() && FileExists(target)) CopyFile(target, CompanionPath(target, keepOldSuffix));
        ReplaceFile(companion, target);
    } catch (...) {
        std::error_code ec;
        // The writer is already destroyed here, so its last bytes cannot come after the removal.
        // The error is ignored to let the first exception through.
        fs::remove(FsPath(companion), ec);
        throw;
    }
}

void RewriteLines(const std::string& target, const Lines& lines, const std::string& companionSuffix,
                  const std::string& keepOldSuffix) {
    RewriteFile(
        target,
        [&lines](LineWriter& out) {
            for (const std::string& line : lines) out.write(line);
        },
        companionSuffix, keepOldSuffix);
}

std::string CompanionPath(const std::string& target, const std::string& suffix) {
    fs::path path = FsPath(target);
    // A name such as ".profile" counts as having no extension, so the suffix is appended.
    // Otherwise only the last extension is cut: "a.b.dat" with ".new" gives "a.b.new".
    if (!path.has_extension()) return target + suffix;
    return target.substr(0, target.size() - PathText(path.extension()).size()) + suffix;
}

void ReplaceFile(const std::string& source, const std::string& target) {
    if (!FileExists(source)) throw FileError(FileError::Kind::NotFound, source, "file not found");
    // Both are noted, since the rename changes the target and makes the source vanish.
    JournalBeforeReplace(target);
    JournalBeforeReplace(source);
    std::error_code ec;
    os::RenameOver(source, target, ec);
    if (ec) Fail(target, "cannot replace it by " + source, ec);
}

void CopyFile(const std::string& source, const std::string& target) {
    if (!FileExists(source)) throw FileError(FileError::Kind::NotFound, source, "file not found");
    // Copied beside the target, then renamed over it: a copy stopped half-way
    // (a full disk, a kill) leaves the target as it was.
    const std::string part = target + ".tmp";
    JournalBeforeReplace(target);
    JournalBeforeReplace(part);
    std::error_code ec;
    fs::copy_file(FsPath(source), FsPath(part), fs::copy_options::overwrite_existing, ec);
    if (!ec) os::RenameOver(part, target, ec);
    if (ec) {
        // A separate code keeps the copy's own error for the message.
        std::error_code ignored;
        fs::remove(FsPath(part), ignored);
        Fail(target, "cannot copy " + source + " to it", ec);
    }
}

void RemoveFile(const std::string& path) {
    if (FileExists(path)) JournalBeforeReplace(path);
    std::error_code ec;
    // Removing a missing file is no error for fs::remove, so that case passes silently.
    fs::remove(FsPath(path), ec);
    if (ec) Fail(path, "cannot remove", ec);
}

bool CreateFolder(const std::string& path) {
    if (DirectoryExists(path)) return false;
    if (FileJournal* journal = FileJournal::Active()) journal->beforeNewFolder(path);
    std::error_code ec;
    // Makes only the last level; the parent must exist.
    fs::create_directory(FsPath(path), ec);
    // An error is forgiven when the folder is there after all, and the result is then false.
    if (ec && !DirectoryExists(path)) Fail(path, "cannot create the folder", ec);
    return !ec;
}

std::optional<DateTime> LastWriteTime(const std::string& path) {
    std::error_code ec;
    const auto written = fs::last_write_time(FsPath(path), ec);
    if (ec) return std::nullopt;
    // The file clock may count from another epoch than the system clock, hence the conversion
    // first.
    return LocalDateTime(std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(written)));
}

std::string FileTimeText(const std::string& path) {
    const std::optional<DateTime> written = LastWriteTime(path);
    if (!written) return {};
    std::string date = DateText(written->date);
    std::replace(date.begin(), date.end(), '-', '/');
    return date + " " + TimeText(*written);
}

}  // namespace common
