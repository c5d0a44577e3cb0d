/*
 * Runs a child program with fork and exec and follows it until it is reaped. Start prepares the
 * path, arguments and environment, forks, then blocks on a pipe that tells whether exec worked.
 * From then on the methods share m_pid: a negative value means there is nothing left to wait for,
 * and they do nothing. Reaping the child through hasEnded, wait or kill sets the exit code, while
 * a child still running at release is left to a detached thread that drops its status.
 */
#include "platform/Process.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

#include "common/Path.h"

extern char** environ;

namespace platform {
namespace {

constexpr const char* kStyleVariable = "QUILLBAY_WINDOW_STYLE";

const char* StyleName(WindowStyle style) {
    switch (style) {
        case WindowStyle::Minimized:
            return "minimized";
        case WindowStyle::Hidden:
            return "hidden";
        case WindowStyle::Normal:
            break;
    }
    return "normal";
}

// Our environment with the window style set; built before fork because the
// child may only make async-signal-safe calls.
std::vector<std::string> ChildEnvironment(WindowStyle style) {
    // With the "=" in the prefix, a variable whose longer name merely starts the same way is kept.
    const std::string prefix = std::string(kStyleVariable) + "=";
    std::vector<std::string> env;
    for (char** entry = environ; entry && *entry; ++entry) {
        if (std::strncmp(*entry, prefix.c_str(), prefix.size()) != 0) env.emplace_back(*entry);
    }
    env.push_back(prefix + StyleName(style));
    return env;
}

// The pointers lead into the strings of texts, which must stay alive and unchanged until execve;
// the null ends the list.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (auto& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// With WNOHANG the result is 0 while the child still runs. A wait interrupted by a signal is
// simply repeated.
pid_t WaitFor(pid_t pid, int& status, int options) {
    pid_t result;
    do {
        result = ::waitpid(pid, &status, options);
    } while (result < 0 && errno == EINTR);
    return result;
}

// The exit status, or 128 + the signal that ended the child.
int ExitCodeOf(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    // A child ended by SIGKILL, signal 9, gives 137.
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

pid_t Pid(std::intptr_t id) { return static_cast<pid_t>(id); }

}  // namespace

Process Process::Start(const std::string& program, const std::vector<std::string>& args, const std::string& workingDir,
                       WindowStyle style) {
    Process process;
    if (program.empty()) return process;
    // Resolved here: the child changes its folder before exec.
    std::error_code ec;
    const std::string path = common::PathText(std::filesystem::absolute(common::FsPath(program), ec));
    if (ec) return process;

    std::vector<std::string> argv{program};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> env = ChildEnvironment(style);
    std::vector<char*> argvPointers = Pointers(argv);
    std::vector<char*> envPointers = Pointers(env);

    // The child writes its errno here when chdir or exec fails; a successful
    // exec closes it unwritten.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return process;

    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return process;
    }
    if (pid == 0) {
        ::close(report[0]);
        if (workingDir.empty() || ::chdir(workingDir.c_str()) == 0)
            ::execve(path.c_str(), argvPointers.data(), envPointers.data());
        // Reached only when chdir or execve failed; errno is copied before another call can change
        // it.
        const int error = errno;
        [[maybe_unused]] const ssize_t written = ::write(report[1], &error, sizeof error);
        ::_exit(127);
    }

    ::close(report[1]);
    int error = 0;
    ssize_t got;
    do {
        got = ::read(report[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    ::close(report[0]);

    process.m_pid = pid;
    // Reading zero bytes means that exec closed the pipe. Anything else is a failed start: the
    // child is reaped, and -1 replaces the 127 it exited with.
    if (got != 0) {
        process.wait();
        process.m_exitCode = -1;
        return process;
    }
    process.m_started = true;
    return process;
}

void Process::release() noexcept {
    if (m_pid < 0 || hasEnded()) return;
    // Cleared before the thread starts, so that no later call on this object waits for the same
    // pid.
    const pid_t pid = Pid(std::exchange(m_pid, -1));
    try {
        std::thread([pid] {
            int status;
            WaitFor(pid, status, 0);
        }).detach();
    } catch (...) {
        // No thread to be had: the child stays a zombie until we end.
    }
}

bool Process::hasEnded() {
    if (m_pid < 0) return true;
    int status;
    const pid_t result = WaitFor(Pid(m_pid), status, WNOHANG);
    if (result == 0) return false;
    if (result == Pid(m_pid)) m_exitCode = ExitCodeOf(status);
    m_pid = -1;  // reaped, or no longer our child to wait for
    return true;
}

void Process::wait() {
    if (m_pid < 0) return;
    int status;
    if (WaitFor(Pid(m_pid), status, 0) == Pid(m_pid)) m_exitCode = ExitCodeOf(status);
    m_pid = -1;
}

void Process::kill() {
    // An unreaped child keeps its pid, so the signal can't reach a newer process with the same
    // number.
    if (m_pid < 0) return;
    ::kill(Pid(m_pid), SIGKILL);
    wait();
}


}  // namespace platform
