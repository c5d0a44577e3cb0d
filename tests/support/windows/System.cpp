/*
 * Gives the tests the same system facilities on Windows, through the Win32 API and the wide C
 * runtime. Names, values and paths are converted to wide characters at the boundary. Forking,
 * shell scripts, pipes and permission bits are reported as absent, and their functions return
 * fixed failure values; a file is held shut by an open handle instead of by its mode.
 */
#include "support/System.h"

#include <windows.h>

#include <cstdlib>
#include <cwchar>

#include "platform/os/windows/Wide.h"

namespace testsupport {

// As wide characters, so that a path in the value keeps every character.
void SetEnvironment(const char* name, const std::string& value) {
    ::_wputenv_s(os::Wide(name).c_str(), os::Wide(value).c_str());
}

void UnsetEnvironment(const char* name) { ::_wputenv_s(os::Wide(name).c_str(), L""); }

int EnvironmentEntries(const char* name) {
    const std::wstring prefix = os::Wide(std::string(name) + "=");
    int count = 0;
    wchar_t* const strings = ::GetEnvironmentStringsW();
    // The block is a run of zero-terminated strings closed by an empty one, so each step skips the
    // text and its terminator. Names are compared without regard to case, as Windows treats them.
    for (const wchar_t* entry = strings; entry && *entry; entry += std::wcslen(entry) + 1)
        count += ::_wcsnicmp(entry, prefix.c_str(), prefix.size()) == 0;
    if (strings) ::FreeEnvironmentStringsW(strings);
    return count;
}

bool HasSystemCp932() { return false; }

std::optional<std::string> SystemCp932Character(std::string_view) { return std::nullopt; }

bool HasPermissionBits() { return false; }

FileHeldShut::FileHeldShut(const std::string& path, bool readable) : m_path(path) {
    // The share mode does the blocking: with FILE_SHARE_READ others may still open the file to
    // read but not to write, and with 0 they cannot open it for either. This lasts as long as the
    // handle is open.
    m_handle = reinterpret_cast<std::intptr_t>(::CreateFileW(os::Wide(path).c_str(), GENERIC_READ,
                                                             readable ? FILE_SHARE_READ : 0, nullptr, OPEN_EXISTING,
                                                             FILE_ATTRIBUTE_NORMAL, nullptr));
}

FileHeldShut::~FileHeldShut() {
    // A failed open leaves INVALID_HANDLE_VALUE, which must not be closed.
    if (reinterpret_cast<HANDLE>(m_handle) != INVALID_HANDLE_VALUE) ::CloseHandle(reinterpret_cast<HANDLE>(m_handle));
}

// The system's own text, in its language.
std::string UnreadableReason() {
    wchar_t* text = nullptr;
    // The text is that of a sharing violation, the error that opening a file held by FileHeldShut
    // gives. The system allocates the buffer, so it is copied into `reason` before LocalFree. The
    // message ends in a line break, which is cut off below.
    const DWORD length =
        ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                         nullptr, ERROR_SHARING_VIOLATION, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string reason = os::Narrow(std::wstring_view(text, length));
    ::LocalFree(text);
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r')) reason.pop_back();
    return reason;
}

// The exit code with which the Microsoft C runtime's abort ends a process.
int AbortStatus() { return 3; }

bool RunsUnderWine() {
    const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    // Wine's own ntdll exports this function and the one in Windows does not, so its presence
    // tells them apart.
    return ntdll && ::GetProcAddress(ntdll, "wine_get_version");
}

bool CanRunShellScripts() { return false; }

int RunShell(const std::string&) { return -1; }

bool CanFork() { return false; }

long Fork() { return -1; }

// Ends at once, without atexit handlers or static destructors, like _exit in the POSIX build.
void EndChild(int status) { std::_Exit(status); }

void ParkChild() {
    for (;;) ::Sleep(INFINITE);
}

int WaitChild(long) { return -1; }

void KillChild(long) {}

// A program that ends leaves nothing to wait for on Windows.
bool NoChildLeftUnreaped() { return true; }

bool MakePipe(int[2]) { return false; }

bool WriteByte(int, char) { return false; }

bool ReadByte(int, char&) { return false; }

void CloseFd(int) {}

}  // namespace testsupport
