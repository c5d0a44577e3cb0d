#pragma once
// What the stand-in terminal writes while connected: the captures in the log
// folder, which grow like any terminal log (appended, never truncated), and
// its own transcript of the run.
#include <optional>
#include <string>

#include "common/TextFile.h"
#include "standin/Faults.h"

namespace standin {

// Thrown when the drop fault cuts the line (or the terminal crashes, hangs or
// finds the log folder full after as many lines: Faults::strike), with the
// lines of the write that came through whole.
struct LineDropped {
    std::size_t whole = 0;
};

class Captures {
public:
    // The instruction files' name for output that nobody reads.
    static constexpr const char* kDiscard = "dummy.txt";

    Captures(std::string logDir, const Faults& faults);
    // Appends to the capture `name` (a plain file name) in the log folder,
    // line by line as the lines arrive. Throws LineDropped after what came
    // through before the drop.
    void write(const std::string& name, const common::Lines& lines);

private:
    // The bytes of one line as the line noise leaves them, line end included.
    std::string noisy(const std::string& name, const std::string& line);
    // What of the line reaches the file before the drop; nullopt when the
    // drop waits for a later line.
    std::optional<std::string> cut(const std::string& line) const;

    std::string m_logDir;
    Faults m_faults;
    long long m_written = 0;
    long long m_noiseCount = 0;
};

class Transcript {
public:
    // Starts the file afresh.
    explicit Transcript(std::string path);
    void note(const std::string& line);
    // Why the run stops: noted, and said on standard error (UTF-8) too.
    void stop(const std::string& why);

private:
    std::string m_path;
};

}  // namespace standin
