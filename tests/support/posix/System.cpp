/*
 * Gives the tests the system facilities that differ by platform, here on POSIX calls: environment,
 * CP932 decoding, file permissions, shell commands, child processes and pipes. The Can and Has
 * functions answer for this platform, so that a test can ask before it uses a facility. A child
 * from Fork ends through EndChild or a signal, and WaitChild or KillChild must then collect it,
 * which NoChildLeftUnreaped can confirm.
 */
#include "support/System.h"

#include <iconv.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "common/Path.h"

namespace testsupport {

void SetEnvironment(const char* name, const std::string& value) { ::setenv(name, value.c_str(), 1); }

void UnsetEnvironment(const char* name) { ::unsetenv(name); }

int EnvironmentEntries(const char* name) {
    const std::string prefix = std::string(name) + "=";
    int count = 0;
    // The "=" in the prefix keeps a longer name out: for "AB", the entry "ABC=1" does not count. A
    // name present twice counts twice.
    for (char** entry = environ; entry && *entry; ++entry) count += std::string_view(*entry).starts_with(prefix);
    return count;
}

bool HasSystemCp932() { return true; }

std::optional<std::string> SystemCp932Character(std::string_view code) {
    static const iconv_t converter = iconv_open("UTF-8", "CP932");
    if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    char out[16];
    char* in = const_cast<char*>(code.data());
    std::size_t inLeft = code.size(), outLeft = sizeof out;
    char* to = out;
    // The converter is shared by all calls, so this returns it to its initial state; a failed call
    // before could have left it partway.
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    if (iconv(converter, &in, &inLeft, &to, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0)
        return std::nullopt;
    return std::string(out, to);
}

bool HasPermissionBits() { return true; }

FileHeldShut::FileHeldShut(const std::string& path, bool readable) : m_path(path) {
    std::filesystem::permissions(common::FsPath(path),
                                 readable ? std::filesystem::perms::owner_read : std::filesystem::perms::none);
}

FileHeldShut::~FileHeldShut() {
    std::error_code ec;
    // The error_code overload keeps a destructor from throwing, for instance when the test has
    // already removed the file.
    std::filesystem::permissions(common::FsPath(m_path), std::filesystem::perms::owner_read |
                                                              std::filesystem::perms::owner_write, ec);
}

std::string UnreadableReason() { return "permission denied"; }

// The same form WaitChild gives for a child ended by a signal: with SIGABRT as 6, 134.
int AbortStatus() { return 128 + SIGABRT; }

bool RunsUnderWine() { return false; }

bool CanRunShellScripts() { return true; }

int RunShell(const std::string& command) {
    const int status = std::system(command.c_str());
    // A shell that did not exit normally gives -1, which no exit status (0 to 255) can be mistaken
    // for.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool CanFork() { return true; }

long Fork() { return ::fork(); }

// _exit runs no atexit handlers and flushes no stdio buffers, so the child does not write out or
// clean up what it copied from the parent.
void EndChild(int status) { ::_exit(status); }

void ParkChild() {
    for (;;) ::pause();
}

int WaitChild(long child) {
    int status = 0;
    if (::waitpid(static_cast<pid_t>(child), &status, 0) != child) return -1;
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    // Signals are moved above 128, as shells do: a child ended by SIGKILL (9) gives 137.
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

void KillChild(long child) {
    ::kill(static_cast<pid_t>(child), SIGKILL);
    // Collects the killed child, which would otherwise stay behind as a zombie and show up in
    // NoChildLeftUnreaped.
    WaitChild(child);
}

bool NoChildLeftUnreaped() {
    siginfo_t info{};
    // WNOWAIT only looks and leaves an ended child to be collected, and WNOHANG does not block on
    // a running one. The call fails when there are no children; a zero si_pid means that none has
    // ended yet.
    return ::waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid == 0;
}

bool MakePipe(int ends[2]) { return ::pipe(ends) == 0; }

bool WriteByte(int fd, char byte) { return ::write(fd, &byte, 1) == 1; }

bool ReadByte(int fd, char& byte) { return ::read(fd, &byte, 1) == 1; }

void CloseFd(int fd) { ::close(fd); }

}  // namespace testsupport
