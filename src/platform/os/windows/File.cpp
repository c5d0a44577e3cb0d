// The system calls on Windows: the wide-character API, UTF-8 paths turned
// into UTF-16 at the call.
#include <windows.h>

#include <cstdlib>
#include <thread>
#include <utility>

#include "platform/os/File.h"
#include "platform/os/System.h"
#include "platform/os/windows/Wide.h"

namespace os {

namespace {

// The system's own text of an error, in UTF-8 (in the system's language).
class WindowsCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "windows"; }
    std::string message(int code) const override {
        wchar_t* text = nullptr;
        const DWORD length = ::FormatMessageW(
            FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
            static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
        std::string message = length ? Narrow(std::wstring_view(text, length)) : "error " + std::to_string(code);
        if (text) ::LocalFree(text);
        while (!message.empty() && (message.back() == '\n' || message.back() == '\r')) message.pop_back();
        return message;
    }
    // A file another program holds open without sharing it is busy, as a lock is.
    std::error_condition default_error_condition(int code) const noexcept override {
        if (code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION) return std::errc::device_or_resource_busy;
        return {code, *this};
    }
};

// The errors that callers tell apart are the portable ones, so that they compare
// and read as on every system; any other keeps the system's own text.
std::error_code Reason(DWORD error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_DRIVE:
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_NET_NAME:
            return std::make_error_code(std::errc::no_such_file_or_directory);
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            return std::make_error_code(std::errc::file_exists);
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return std::make_error_code(std::errc::no_space_on_device);
        case ERROR_DIRECTORY:
            return std::make_error_code(std::errc::not_a_directory);
        case ERROR_DIR_NOT_EMPTY:
            return std::make_error_code(std::errc::directory_not_empty);
        case ERROR_WRITE_PROTECT:
            return std::make_error_code(std::errc::read_only_file_system);
        case ERROR_NOT_SAME_DEVICE:  // a rename onto another drive
            return std::make_error_code(std::errc::cross_device_link);
        default:
            static const WindowsCategory category;
            return {static_cast<int>(error), category};
    }
}

std::error_code LastError() { return Reason(::GetLastError()); }

bool IsFolder(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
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
    const std::wstring wide = Wide(path);
    const HANDLE handle = ::CreateFileW(wide.c_str(), access, kShareAll, nullptr, disposition, flags, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        ec = error == ERROR_ACCESS_DENIED && mode != Mode::Folder && IsFolder(wide)
                 ? std::make_error_code(std::errc::is_a_directory)
                 : Reason(error);
        return File();
    }
    File file(reinterpret_cast<std::intptr_t>(handle));
    ec.clear();
    if (mode == Mode::Folder && !IsFolder(wide)) {
        file = File();
        ec = std::make_error_code(std::errc::not_a_directory);
    }
    return file;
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
    // A file removed while it is open goes when its last handle closes; its name no longer counts.
    FILE_STANDARD_INFO standard{};
    if (::GetFileInformationByHandleEx(AsHandle(m_handle), FileStandardInfo, &standard, sizeof standard) &&
        standard.DeletePending)
        return false;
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

bool IsFolderHandle(HANDLE handle) {
    BY_HANDLE_FILE_INFORMATION info{};
    return ::GetFileInformationByHandle(handle, &info) && (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

// A byte far past any end the file reaches: the lock stops no read or write.
bool LockFarByte(HANDLE handle, DWORD flags) {
    OVERLAPPED at{};
    at.OffsetHigh = 0x7fffffff;
    return ::LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | flags, 0, 1, 0, &at) != 0;
}

// A folder takes no byte lock: its lock is a handle of its own that asks for the
// right to add files to the folder and lets no other handle have it, so a second
// lock fails while every other use of the folder and of its files goes on
// (listing it, opening it, renaming it; adding a file does not open the folder).
HANDLE FolderLock(HANDLE folder) {
    return ::ReOpenFile(folder, FILE_ADD_FILE, FILE_SHARE_READ | FILE_SHARE_DELETE, FILE_FLAG_BACKUP_SEMANTICS);
}

}  // namespace

bool File::tryLock() {
    const HANDLE handle = AsHandle(m_handle);
    if (!IsFolderHandle(handle)) return LockFarByte(handle, LOCKFILE_FAIL_IMMEDIATELY);
    const HANDLE locked = FolderLock(handle);
    if (locked == INVALID_HANDLE_VALUE) return false;
    ::CloseHandle(handle);
    m_handle = reinterpret_cast<std::intptr_t>(locked);
    return true;
}

bool File::lock() {
    const HANDLE handle = AsHandle(m_handle);
    if (!IsFolderHandle(handle)) return LockFarByte(handle, 0);
    while (!tryLock()) {
        if (::GetLastError() != ERROR_SHARING_VIOLATION) return false;
        ::Sleep(50);
    }
    return true;
}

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

std::string EnvironmentValue(const char* name) {
    const wchar_t* value = ::_wgetenv(Wide(name).c_str());
    return value ? Narrow(value) : std::string();
}

std::size_t FindBytes(std::string_view bytes, std::string_view needle) { return bytes.find(needle); }

std::size_t FindLastByte(std::string_view bytes, char byte) { return bytes.rfind(byte); }

}  // namespace os
