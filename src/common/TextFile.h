#pragma once
// Text files: CP932 bytes with CR LF line ends on disk, UTF-8 lines in memory.
// A last line without a line end is still a line; a lone LF also ends a line
// (files edited elsewhere), a lone CR is part of the line. File errors throw
// FileError (NotFound when the file is missing), which the operation's own
// error handler catches.
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/Clock.h"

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

bool FileExists(const std::string& path);  // a regular file
bool DirectoryExists(const std::string& path);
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

// Streaming reader for files too large to hold (captures).
class LineReader {
public:
    explicit LineReader(const std::string& path);
    bool next(std::string& line);  // false at the end
    // The raw CP932 bytes of the next line, without its line end.
    bool nextBytes(std::string& bytes);

private:
    std::ifstream m_in;
    std::string m_path;
};

// Streaming writer; each line gets CR LF.
class LineWriter {
public:
    explicit LineWriter(const std::string& path, bool append = false);  // see AppendLines
    void write(std::string_view line);
    void writeBytes(std::string_view bytes);
    void close();  // flushes; throws on failure

private:
    std::ofstream m_out;
    std::string m_path;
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

// Replace `target` by `source` atomically (rename over it).
void ReplaceFile(const std::string& source, const std::string& target);
void CopyFile(const std::string& source, const std::string& target);  // byte copy, overwrites
void RemoveFile(const std::string& path);                             // nothing when missing
// When the file was last written, in local time; nothing when it cannot be told.
std::optional<DateTime> LastWriteTime(const std::string& path);

}  // namespace common
