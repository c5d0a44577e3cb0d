/*
 * Fills drive, folder and file lists and tells the view and the window's handlers when they
 * change. DirList and FileList read the disk through ListEntries whenever their path is set, and
 * keep the result until the next refresh. Nothing here links the controls to each other; that is
 * left to their onChange and onClick handlers. A setter stores its state and calls changed before
 * it raises an event, so a handler already sees the new list.
 */
#include "ui/FileControls.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "common/Path.h"
#include "platform/Drives.h"

namespace fs = std::filesystem;

namespace ui {

namespace {

// A pattern may hold several, separated by ";".
bool MatchesAny(const std::string& name, const std::string& patterns) {
    // Empty pieces are skipped, so an empty pattern matches no file. For "*.log;*.txt" the pieces
    // are 0 to 5 and 6 to 11; from then becomes 12, past the size of 11, and the loop ends.
    for (std::size_t from = 0; from <= patterns.size();) {
        std::size_t end = std::min(patterns.find(';', from), patterns.size());
        if (end > from && common::MatchesPattern(name, std::string_view(patterns).substr(from, end - from)))
            return true;
        from = end + 1;
    }
    return false;
}

std::vector<std::string> ListEntries(const std::string& path, bool folders, const std::string& pattern) {
    std::vector<std::string> names;
    std::error_code ec;
    // With an error code in place of an exception, a folder that cannot be read gives an empty
    // list.
    for (fs::directory_iterator it(common::FsPath(path), ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        bool isFolder = it->is_directory(typeError);
        if (typeError || isFolder != folders) continue;
        std::string name = common::PathText(it->path().filename());
        if (!folders && !MatchesAny(name, pattern)) continue;
        names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

DriveList::DriveList(Window& owner, std::string name) : Control(owner, ControlKind::DriveList, std::move(name)) {
    m_drives = platform::Drives();
    if (!m_drives.empty()) m_drive = m_drives.front();
}

void DriveList::setDrive(std::string drive) {
    if (drive == m_drive) return;
    m_drive = std::move(drive);
    changed();
    if (onChange) onChange();
}

DirList::DirList(Window& owner, std::string name) : Control(owner, ControlKind::DirList, std::move(name)) {}

void DirList::setPath(std::string path) {
    std::string stripped = common::StripTrailingSeparator(path);
    if (stripped.empty()) stripped = path;  // the root keeps its separator
    // Must be taken before m_path is overwritten; the folders are read again even for the same
    // path.
    bool differs = stripped != m_path;
    m_path = std::move(stripped);
    refresh();
    if (differs && onChange) onChange();
}

void DirList::open(const std::string& folder) {
    if (folder == "..") {
        fs::path parent = common::FsPath(m_path).parent_path();
        // A relative path of one part, such as "logs", has an empty parent and stays as it is.
        setPath(parent.empty() ? m_path : common::PathText(parent));
    } else if (std::find(m_folders.begin(), m_folders.end(), folder) != m_folders.end()) {
        setPath(common::JoinPath(m_path, folder));
    }
}

void DirList::refresh() {
    m_folders = ListEntries(m_path, true, {});
    changed();
}

FileList::FileList(Window& owner, std::string name, bool multiSelect)
    : Control(owner, ControlKind::FileList, std::move(name)), m_list(multiSelect) {}

void FileList::setPath(std::string path) {
    m_path = std::move(path);
    refresh();
}

void FileList::setPattern(std::string pattern) {
    m_pattern = std::move(pattern);
    refresh();
}

void FileList::setListIndex(int index) {
    if (!m_list.setIndex(index)) return;
    changed();
    if (onClick) onClick();
}

std::string FileList::fileName() const { return listIndex() < 0 ? std::string() : files()[listIndex()]; }

void FileList::refresh() {
    // New items drop the selection, without raising onClick.
    m_list.setItems(ListEntries(m_path, false, m_pattern));
    changed();
}

void FileList::setSelected(int index, bool on) {
    if (!m_list.setSelected(index, on)) return;
    changed();
    if (onClick) onClick();
}

}  // namespace ui
