// The system calls on Windows: the wide-character API, UTF-8 paths turned
// into UTF-16 at the call.
#include <windows.h>

#include <thread>
#include <utility>

#include "platform/os/File.h"
#include "platform/os/System.h"

namespace os {

namespace {

std::error_code LastError() { return {static_cast<int>(::GetLastError()), std::system_category()}; }

std::wstring Wide(const std::string& text) {
    if (text.empty()) return {};
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

HANDLE AsHandle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

// Others may read, write, rename and remove a file that is open here, as on POSIX.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

}  // namespace

File File::Open(const std::string& path, Mode mode, std::error_code& ec) {
    DWORD access = GENERIC_READ, disposition = OPEN_EXISTING, flags = FILE_ATTRIBUTE_NORMAL;
    switch (mode) {
        case Mode::Read: break;
        case Mode::Write: access = GENERIC_WRITE, disposition = CREATE_ALWAYS; break;
        case Mode::Append: access = FILE_APPEND_DATA | SYNCHRONIZE, disposition = OPEN_ALWAYS; break;
        case Mode::Update: access = GENERIC_READ | FILE_APPEND_DATA | SYNCHRONIZE; break;
        case Mode::UpdateOrCreate:
            access = GENERIC_READ | FILE_APPEND_DATA | SYNCHRONIZE, disposition = OPEN_ALWAYS;
            break;
        // A new file takes the rights of its folder here.
        case Mode::Private: access = GENERIC_READ | GENERIC_WRITE, disposition = OPEN_ALWAYS; break;
        case Mode::PrivateNew: access = GENERIC_READ | GENERIC_WRITE, disposition = CREATE_NEW; break;
        case Mode::Folder: flags = FILE_FLAG_BACKUP_SEMANTICS; break;
    }
    const HANDLE handle = ::CreateFileW(Wide(path).c_str(), access, kShareAll, nullptr, disposition, flags, nullptr);
    ec = handle == INVALID_HANDLE_VALUE ? LastError() : std::error_code();
    return File(reinterpret_cast<std::intptr_t>(handle));
}

std::size_t File::read(char* into, std::size_t size, std::error_code& ec) {
    DWORD got = 0;
    const DWORD want = size > MAXDWORD ? MAXDWORD : static_cast<DWORD>(size);
    ec = ::ReadFile(AsHandle(m_handle), into, want, &got, nullptr) ? std::error_code() : LastError();
    return got;
}

void File::seek(std::uint64_t offset, std::error_code& ec) {
    LARGE_INTEGER at{};
    at.QuadPart = static_cast<LONGLONG>(offset);
    ec = ::SetFilePointerEx(AsHandle(m_handle), at, nullptr, FILE_BEGIN) ? std::error_code() : LastError();
}

std::uint64_t File::size(std::error_code& ec) const {
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(AsHandle(m_handle), &size)) {
        ec = LastError();
        return 0;
    }
    ec.clear();
    return static_cast<std::uint64_t>(size.QuadPart);
}

bool File::isRegularFile(std::error_code& ec) const {
    ec.clear();
    if (::GetFileType(AsHandle(m_handle)) != FILE_TYPE_DISK) return false;
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(AsHandle(m_handle), &info)) {
        ec = LastError();
        return false;
    }
    return (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool File::isNamedBy(const std::string& path) const {
    const HANDLE named = ::CreateFileW(Wide(path).c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                                       FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (named == INVALID_HANDLE_VALUE) return false;
    BY_HANDLE_FILE_INFORMATION a{}, b{};
    const bool same = ::GetFileInformationByHandle(AsHandle(m_handle), &a) &&
                      ::GetFileInformationByHandle(named, &b) && a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
                      a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow;
    ::CloseHandle(named);
    return same;
}

void File::write(std::string_view bytes, std::error_code& ec) {
    ec.clear();
    while (!bytes.empty()) {
        const DWORD want = bytes.size() > MAXDWORD ? MAXDWORD : static_cast<DWORD>(bytes.size());
        DWORD written = 0;
        if (!::WriteFile(AsHandle(m_handle), bytes.data(), want, &written, nullptr)) {
            ec = LastError();
            return;
        }
        if (written == 0) {
            ec = std::make_error_code(std::errc::no_space_on_device);
            return;
        }
        bytes.remove_prefix(written);
    }
}

void File::sync(std::error_code& ec) {
    ec = ::FlushFileBuffers(AsHandle(m_handle)) ? std::error_code() : LastError();
}

namespace {

// A byte far past any end the file reaches: the lock stops no read or write.
bool LockFarByte(HANDLE handle, DWORD flags) {
    BY_HANDLE_FILE_INFORMATION info{};
    // No lock is taken on a folder yet: it counts as held, as it always has.
    if (::GetFileInformationByHandle(handle, &info) && (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) return true;
    OVERLAPPED at{};
    at.OffsetHigh = 0x7fffffff;
    return ::LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | flags, 0, 1, 0, &at) != 0;
}

}  // namespace

bool File::tryLock() { return LockFarByte(AsHandle(m_handle), LOCKFILE_FAIL_IMMEDIATELY); }

bool File::lock() { return LockFarByte(AsHandle(m_handle), 0); }

void File::close(std::error_code& ec) {
    ec.clear();
    if (m_handle == kNone) return;
    if (!::CloseHandle(AsHandle(std::exchange(m_handle, kNone)))) ec = LastError();
}

void Sync(const std::string& path, std::error_code& ec) {
    ec.clear();
    // A folder's entries are the file system's own journal's business here.
    const DWORD attributes = ::GetFileAttributesW(Wide(path).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return;
    const HANDLE handle = ::CreateFileW(Wide(path).c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        ec = LastError();
        return;
    }
    ec = ::FlushFileBuffers(handle) ? std::error_code() : LastError();
    ::CloseHandle(handle);
}

void RenameOver(const std::string& source, const std::string& target, std::error_code& ec) {
    const bool ok = ::MoveFileExW(Wide(source).c_str(), Wide(target).c_str(),
                                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    ec = ok ? std::error_code() : LastError();
}

unsigned UsableProcessors() {
    const unsigned processors = std::thread::hardware_concurrency();
    return processors > 0 ? processors : 1;
}

// Each handle is the process's own and costs no shared lock worth avoiding.
void UseOwnFileTable() {}

std::tm LocalTime(std::time_t moment) {
    std::tm local{};
    localtime_s(&local, &moment);
    return local;
}

}  // namespace os
