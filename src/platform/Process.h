#pragma once
// Starting another program (the terminal, the external editor) with its
// arguments as a list, in its own working folder, without a shell.
//
// The window style reaches the child as QUILLBAY_WINDOW_STYLE
// (normal|minimized|hidden), which the stand-in terminal reads, and on Windows
// also as the style of its first window. Arguments reach it as they are: on
// Windows they are quoted so that the child's runtime splits them back.
//
// A Process object does not own the child's lifetime: a started terminal goes
// on after the object is gone. When the object is dropped while the child is
// still running, a detached thread waits for it, so it never stays a zombie.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

enum class WindowStyle { Normal, Minimized, Hidden };

class Process {
public:
    // `program` is a path (no search in PATH); a relative one is taken from the
    // current directory, not from workingDir. An empty workingDir keeps ours.
    // When the program cannot be run (missing, not executable, bad working
    // folder) the result is not started().
    static Process Start(const std::string& program, const std::vector<std::string>& args,
                         const std::string& workingDir, WindowStyle style);

    Process() = default;
    Process(Process&& other) noexcept;
    Process& operator=(Process&& other) noexcept;
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    bool started() const { return m_started; }
    // Does not block; true once the child has ended (and has been reaped), and
    // for a process that never started.
    bool hasEnded();
    // The child's exit status; 128 + the signal number when a signal ended it;
    // -1 before it has ended or when it never started.
    int exitCode() const { return m_exitCode; }
    void wait();
    // Ends the child at once and reaps it.
    void kill();

private:
    void release() noexcept;

    // The child's process id, or its process handle on Windows; -1 when there
    // is no child left to reap.
    std::intptr_t m_pid = -1;
    bool m_started = false;
    int m_exitCode = -1;
};

}  // namespace platform
