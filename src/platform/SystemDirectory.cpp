/*
 * Finds the folder for the settings by taking the first source that names one, and only then
 * checking that choice. The argument and the environment variable are tried before the system's
 * own folder, and whichever wins is made absolute and must exist as a folder. A folder that cannot
 * be found or made comes back as an empty string, so callers test for empty. The running program's
 * folder is worked out separately, from the path the system reports for its file.
 */
#include "platform/SystemDirectory.h"

#include "common/Path.h"
#include "common/TextFile.h"
#include "platform/os/System.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include "platform/os/windows/Wide.h"
#endif

namespace platform {
namespace {

std::string FromEnvironment(const char* name) { return os::EnvironmentValue(name); }

// Absolute, so that a later change of the current directory cannot move it.
std::string Normalised(const std::string& dir) {
    std::error_code ec;
    const auto absolute = std::filesystem::absolute(common::FsPath(dir), ec);
    if (ec) return {};
    // Dots are folded by text alone: "/a/b/../c/" becomes "/a/c/", then loses its last separator.
    return common::StripTrailingSeparator(common::PathText(absolute.lexically_normal()));
}

std::string Existing(const std::string& dir) {
    const std::string normalised = Normalised(dir);
    return !normalised.empty() && common::DirectoryExists(normalised) ? normalised : std::string();
}

#ifdef _WIN32
std::string SystemsOwn() {
    wchar_t buffer[MAX_PATH];
    const UINT length = ::GetWindowsDirectoryW(buffer, MAX_PATH);
    // When the buffer is too small the call returns the size it needs, so a length of MAX_PATH or
    // more means no usable path.
    if (length == 0 || length >= MAX_PATH) return {};
    return Existing(os::Narrow(std::wstring_view(buffer, length)));
}
#else
std::string SystemsOwn() {
    std::filesystem::path base;
    const std::string xdg = FromEnvironment("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is invalid and must be ignored.
    if (!xdg.empty() && common::FsPath(xdg).is_absolute()) {
        base = common::FsPath(xdg);
    } else {
        const std::string home = FromEnvironment("HOME");
        if (home.empty()) return {};
        base = common::FsPath(home) / ".config";
    }
    const std::filesystem::path dir = base / "quillbay";
    std::error_code ec;
    // Makes missing parents too, and reports no error when the folder is already there.
    std::filesystem::create_directories(dir, ec);
    return ec ? std::string() : Existing(common::PathText(dir));
}
#endif

}  // namespace

std::string SystemDirectory(const std::string& given) {
    const std::string named = NamedSystemDirectory(given);
    // A named folder that fails the check gives an empty result; SystemsOwn() is not tried in its
    // place.
    return named.empty() ? SystemsOwn() : Existing(named);
}

std::string NamedSystemDirectory(const std::string& given) {
    return given.empty() ? FromEnvironment("QUILLBAY_WINDIR") : given;
}

}  // namespace platform

namespace platform {

std::string RunningProgramDirectory() {
    std::error_code ec;
#ifdef _WIN32
    wchar_t buffer[1024];
    DWORD n = GetModuleFileNameW(nullptr, buffer, 1024);
    // A return equal to the buffer size means the path was cut short.
    if (n == 0 || n == 1024) return {};
    auto self = std::filesystem::path(std::wstring(buffer, n));
#else
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
#endif
    return common::PathText(self.parent_path());
}

}  // namespace platform
