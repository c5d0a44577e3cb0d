#pragma once
// Text files: CP932 bytes with CR LF line ends on disk, UTF-8 lines in memory.
// A last line without a line end is still a line; a lone LF also ends a line
// (files edited elsewhere), a lone CR is part of the line. File errors throw
// FileError (NotFound when the file is missing), which the operation's own
// error handler catches. While a FileJournal is open, every change made here
// is noted in it first.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/Clock.h"
#include "platform/os/File.h"

namespace common {

using Lines = std::vector<std::string>;

class FileError : public std::runtime_error {
public:
    enum class Kind { NotFound, Other };
    FileError(Kind kind, const std::string& path, const std::string& what);
    Kind kind() const { return m_kind; }
    const std::string& path() const { return m_path; }

private:
    Kind m_kind;
    std::string m_path;
};

// For a stream or call that has just failed: throws FileError with the
// system's reason (left in errno), when there is one, after `what`.
[[noreturn]] void FailWithSystemReason(const std::string& path, const std::string& what);
// The same for a system call that reported `ec`.
[[noreturn]] void FailWithSystemReason(const std::string& path, const std::string& what, const std::error_code& ec);

bool FileExists(const std::string& path);  // a regular file
bool DirectoryExists(const std::string& path);
// The names of the folder's regular files that match the pattern (MatchesPattern), sorted;
// none when the folder is missing.
std::vector<std::string> FileNamesMatching(const std::string& folder, std::string_view pattern);
// Why a file cannot be read ("no such file", "not a file", "cannot read:
// permission denied"), or "" when it can.
std::string ReadProblem(const std::string& path);

Lines ReadLines(const std::string& path);
void WriteLines(const std::string& path, const Lines& lines);  // creates or truncates
// Creates the file when missing; appending after a last line without a line
// end starts a new line.
void AppendLines(const std::string& path, const Lines& lines);

// Nothing when the source is missing; a copy when the target is missing;
// otherwise the source's lines appended to the target.
void AppendFileLines(const std::string& source, const std::string& target);

// Where a line lies in its file: the offset of its first byte and its
// length, the line end not counted.
struct LineSpan {
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
};

// Streaming reader for files too large to hold (captures).
class LineReader {
public:
    explicit LineReader(const std::string& path);
    bool next(std::string& line);  // false at the end
    // The raw CP932 bytes of the next line, without its line end.
    bool nextBytes(std::string& bytes);
    // The next line's first `limit` bytes at most, and where the whole line
    // lies: a line of any length costs no more memory than `limit`.
    bool nextBounded(std::string& bytes, std::size_t limit, LineSpan& span);

private:
    bool fill();

    os::File m_file;
    std::string m_path;
    std::unique_ptr<char[]> m_buffer;
    std::size_t m_pos = 0, m_end = 0;
    std::uint64_t m_offset = 0;  // of m_buffer[m_pos] in the file
};

// The bytes of a span of a file, handed to `sink` in pieces of a bounded size.
void ReadSpan(const std::string& path, const LineSpan& span, const std::function<void(std::string_view)>& sink);

// Streaming writer; each line gets CR LF.
class LineWriter {
public:
    explicit LineWriter(const std::string& path, bool append = false);  // see AppendLines
    LineWriter(LineWriter&&) = default;
    ~LineWriter();  // writes out what is pending, without a word on errors
    void write(std::string_view line);
    void writeBytes(std::string_view bytes);
    void close();  // flushes; throws on failure

private:
    static constexpr std::size_t kPendingBytes = std::size_t{1} << 16;
    void writePending(const char* what);

    os::File m_file;
    std::string m_path;
    std::string m_pending;  // written out in blocks, as a stream does
};

// Rewrites `target` through its companion file (CompanionPath(target, ".new")):
// `write` fills the companion; after it has been flushed the companion replaces
// the target by an atomic rename. When keepOldSuffix is not empty, the previous
// target is first copied to CompanionPath(target, keepOldSuffix) (".old"). When
// `write` throws, the target stays as it was and the companion is removed.
void RewriteFile(const std::string& target, const std::function<void(LineWriter&)>& write,
                 const std::string& companionSuffix = ".new", const std::string& keepOldSuffix = "");

// RewriteFile with the given lines as the new content.
void RewriteLines(const std::string& target, const Lines& lines, const std::string& companionSuffix = ".new",
                  const std::string& keepOldSuffix = "");

// The companion of a file: its extension replaced ("forum.dat" -> "forum.new"),
// or the suffix appended when the name has no extension.
std::string CompanionPath(const std::string& target, const std::string& suffix);

// Makes a file's bytes (or a folder's entries) durable on disk.
void SyncFile(const std::string& path);
// Replace `target` by `source` atomically (rename over it).
void ReplaceFile(const std::string& source, const std::string& target);
// A byte copy that replaces the target at once (through target + ".tmp"), or not at all.
void CopyFile(const std::string& source, const std::string& target);
void RemoveFile(const std::string& path);    // nothing when missing
bool CreateFolder(const std::string& path);  // false when it existed
// When the file was last written, in local time; nothing when it cannot be told.
std::optional<DateTime> LastWriteTime(const std::string& path);
// The same as "yyyy/mm/dd hh:mm:ss"; "" when it cannot be told.
std::string FileTimeText(const std::string& path);

}  // namespace common
