#pragma once
// What tests need of the system beyond the program's own platform layer: one
// file of it for each system (posix/System.cpp, windows/System.cpp). What a
// system lacks, a test that needs it skips, with the reason given here.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace testsupport {

void SetEnvironment(const char* name, const std::string& value);
void UnsetEnvironment(const char* name);
// How many entries of this process's environment set `name`.
int EnvironmentEntries(const char* name);

// The C library's own CP932 decoder, to check the program's table against.
// The Windows build has none (its table is the same, checked in the Linux build).
inline constexpr const char* kNoSystemCp932 = "no CP932 decoder of the C library to compare with";
bool HasSystemCp932();
// The UTF-8 of one CP932 code (one or two bytes, all of them used); nothing
// when the bytes are no character.
std::optional<std::string> SystemCp932Character(std::string_view code);

// Files with permission bits for their owner, group and others.
inline constexpr const char* kNoPermissionBits =
    "Windows has no permission bits: a new file takes the rights of its folder";
bool HasPermissionBits();
// Wine keeps a removed file's name until its last handle closes, and does not
// report it as removed.
inline constexpr const char* kWineKeepsRemovedNames =
    "under Wine a removed file that is still open keeps its name until its last handle closes";
bool RunsUnderWine();

// A file others cannot change while the object lives (`readable`), or can
// neither read nor change: on POSIX by its permission bits (which bind root
// only under PermissionsEnforced), on Windows as a file another program holds
// open without sharing it.
class FileHeldShut {
public:
    FileHeldShut(const std::string& path, bool readable);
    ~FileHeldShut();
    FileHeldShut(const FileHeldShut&) = delete;
    FileHeldShut& operator=(const FileHeldShut&) = delete;

private:
    std::string m_path;
    std::intptr_t m_handle = -1;
};

// What a read of a file held shut (makeUnreadable) fails with, as the error says it.
std::string UnreadableReason();

// The exit status of a program that aborted (std::abort).
int AbortStatus();

// Programs written as shell scripts (a stand-in for the terminal or the editor).
inline constexpr const char* kNoShell = "its stand-in program is a shell script, which Windows cannot run";
bool CanRunShellScripts();
// A command line run by the Unix shell: its exit status, -1 when it did not end by itself.
int RunShell(const std::string& command);

// A second copy of the test process (fork), for what a killed program leaves
// behind and for two programs at once.
inline constexpr const char* kNoFork = "needs a copy of the running test process (fork), which Windows has not";
bool CanFork();
// 0 in the child, the child's id in the parent, -1 when it fails.
long Fork();
// Ends the child at once, as a kill would: nothing else of it runs.
[[noreturn]] void EndChild(int status);
// Waits in the child until it is killed.
[[noreturn]] void ParkChild();
// The child's exit status (128 + the signal that ended it); -1 when it cannot be waited for.
int WaitChild(long child);
// Ends the child at once and waits for it.
void KillChild(long child);
// Whether no child of this process has ended without being waited for (a zombie).
bool NoChildLeftUnreaped();
// A pipe for the two to take turns on: ends[0] reads, ends[1] writes.
bool MakePipe(int ends[2]);
bool WriteByte(int fd, char byte);
bool ReadByte(int fd, char& byte);
void CloseFd(int fd);

}  // namespace testsupport
