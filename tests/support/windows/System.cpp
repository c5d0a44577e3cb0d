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
    for (const wchar_t* entry = strings; entry && *entry; entry += std::wcslen(entry) + 1)
        count += ::_wcsnicmp(entry, prefix.c_str(), prefix.size()) == 0;
    if (strings) ::FreeEnvironmentStringsW(strings);
    return count;
}

bool HasSystemCp932() { return false; }

std::optional<std::string> SystemCp932Character(std::string_view) { return std::nullopt; }

bool CanRunShellScripts() { return false; }

int RunShell(const std::string&) { return -1; }

bool CanFork() { return false; }

long Fork() { return -1; }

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
