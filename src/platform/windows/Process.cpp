#include "platform/Process.h"

#include <windows.h>

#include <cwchar>
#include <filesystem>
#include <utility>

#include "common/Path.h"
#include "platform/os/windows/Wide.h"

namespace platform {
namespace {

constexpr const wchar_t* kStyleVariable = L"QUILLBAY_WINDOW_STYLE=";

const wchar_t* StyleName(WindowStyle style) {
    switch (style) {
        case WindowStyle::Minimized:
            return L"minimized";
        case WindowStyle::Hidden:
            return L"hidden";
        case WindowStyle::Normal:
            break;
    }
    return L"normal";
}

WORD ShowCommand(WindowStyle style) {
    switch (style) {
        case WindowStyle::Minimized:
            return SW_SHOWMINNOACTIVE;
        case WindowStyle::Hidden:
            return SW_HIDE;
        case WindowStyle::Normal:
            break;
    }
    return SW_SHOWNORMAL;
}

// One argument as the C runtime's command-line split reads it back: quoted
// when it is empty or holds a blank or a quote, a quote escaped with a
// backslash, and the backslashes before a quote doubled.
void AppendQuoted(std::wstring& line, const std::wstring& arg) {
    if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        line += arg;
        return;
    }
    line += L'"';
    std::size_t backslashes = 0;
    for (const wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        line.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        line += c;
    }
    line.append(2 * backslashes, L'\\');
    line += L'"';
}

// Our environment with the window style set, as a block of NUL-ended entries.
std::wstring ChildEnvironment(WindowStyle style) {
    std::wstring block;
    wchar_t* const strings = ::GetEnvironmentStringsW();
    for (const wchar_t* entry = strings; entry && *entry; entry += std::wcslen(entry) + 1) {
        if (std::wcsncmp(entry, kStyleVariable, std::wcslen(kStyleVariable)) != 0) block.append(entry).push_back(L'\0');
    }
    if (strings) ::FreeEnvironmentStringsW(strings);
    block.append(kStyleVariable).append(StyleName(style)).push_back(L'\0');
    block.push_back(L'\0');
    return block;
}

HANDLE AsHandle(std::intptr_t id) { return reinterpret_cast<HANDLE>(id); }

}  // namespace

Process Process::Start(const std::string& program, const std::vector<std::string>& args, const std::string& workingDir,
                       WindowStyle style) {
    Process process;
    if (program.empty()) return process;
    std::error_code ec;
    const std::filesystem::path path = std::filesystem::absolute(common::FsPath(program), ec);
    if (ec) return process;

    std::wstring line;
    AppendQuoted(line, os::Wide(program));
    for (const std::string& arg : args) {
        line += L' ';
        AppendQuoted(line, os::Wide(arg));
    }
    std::wstring environment = ChildEnvironment(style);
    const std::wstring folder = os::Wide(workingDir);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = ShowCommand(style);
    PROCESS_INFORMATION info{};
    if (!::CreateProcessW(path.wstring().c_str(), line.data(), nullptr, nullptr, FALSE, CREATE_UNICODE_ENVIRONMENT,
                          environment.data(), folder.empty() ? nullptr : folder.c_str(), &startup, &info))
        return process;
    ::CloseHandle(info.hThread);
    process.m_pid = reinterpret_cast<std::intptr_t>(info.hProcess);
    process.m_started = true;
    return process;
}

// A child that goes on leaves nothing behind on Windows once its handle is closed.
void Process::release() noexcept {
    if (m_pid == -1) return;
    ::CloseHandle(AsHandle(std::exchange(m_pid, -1)));
}

bool Process::hasEnded() {
    if (m_pid == -1) return true;
    if (::WaitForSingleObject(AsHandle(m_pid), 0) == WAIT_TIMEOUT) return false;
    wait();
    return true;
}

void Process::wait() {
    if (m_pid == -1) return;
    const HANDLE handle = AsHandle(std::exchange(m_pid, -1));
    DWORD code = 0;
    if (::WaitForSingleObject(handle, INFINITE) == WAIT_OBJECT_0 && ::GetExitCodeProcess(handle, &code))
        m_exitCode = static_cast<int>(code);
    ::CloseHandle(handle);
}

// The status a child ended at once has on POSIX (128 + SIGKILL), so callers read one value.
constexpr UINT kKilledExitCode = 137;

void Process::kill() {
    if (m_pid == -1) return;
    ::TerminateProcess(AsHandle(m_pid), kKilledExitCode);
    wait();
}

}  // namespace platform
