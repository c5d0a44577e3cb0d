#include "ui/FileControls.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "common/Path.h"

namespace fs = std::filesystem;

namespace ui {

namespace {

bool InRange(int index, std::size_t size) { return index >= 0 && static_cast<std::size_t>(index) < size; }

// A pattern may hold several, separated by ";".
bool MatchesAny(const std::string& name, const std::string& patterns) {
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
    for (fs::directory_iterator it(fs::path(path), ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        bool isFolder = it->is_directory(typeError);
        if (typeError || isFolder != folders) continue;
        std::string name = it->path().filename().string();
        if (!folders && !MatchesAny(name, pattern)) continue;
        names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

DriveList::DriveList(Window& owner, std::string name) : Control(owner, ControlKind::DriveList, std::move(name)) {
    m_drives.push_back("/");
    if (const char* home = std::getenv("HOME"); home && *home) m_drives.push_back(home);
    m_drive = m_drives.front();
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
    bool differs = stripped != m_path;
    m_path = std::move(stripped);
    refresh();
    if (differs && onChange) onChange();
}

void DirList::open(const std::string& folder) {
    if (folder == "..") {
        fs::path parent = fs::path(m_path).parent_path();
        setPath(parent.empty() ? m_path : parent.string());
    } else if (std::find(m_folders.begin(), m_folders.end(), folder) != m_folders.end()) {
        setPath(common::JoinPath(m_path, folder));
    }
}

void DirList::refresh() {
    m_folders = ListEntries(m_path, true, {});
    changed();
}

FileList::FileList(Window& owner, std::string name, bool multiSelect)
    : Control(owner, ControlKind::FileList, std::move(name)), m_multi(multiSelect) {}

void FileList::setPath(std::string path) {
    m_path = std::move(path);
    refresh();
}

void FileList::setPattern(std::string pattern) {
    m_pattern = std::move(pattern);
    refresh();
}

void FileList::setListIndex(int index) {
    if (!InRange(index, m_files.size())) index = -1;
    if (index == m_index) return;
    m_index = index;
    changed();
    if (onClick) onClick();
}

std::string FileList::fileName() const { return m_index < 0 ? std::string() : m_files[m_index]; }

void FileList::refresh() {
    m_files = ListEntries(m_path, false, m_pattern);
    m_selected.assign(m_files.size(), false);
    m_index = -1;
    changed();
}

bool FileList::selected(int index) const {
    if (!m_multi) return index >= 0 && index == m_index;
    return InRange(index, m_selected.size()) && m_selected[index];
}

void FileList::setSelected(int index, bool on) {
    if (!InRange(index, m_files.size())) return;
    if (!m_multi) {
        setListIndex(on ? index : -1);
        return;
    }
    m_selected[index] = on;
    m_index = index;
    changed();
    if (onClick) onClick();
}

std::vector<std::string> FileList::selectedFiles() const {
    std::vector<std::string> names;
    for (int i = 0; i < static_cast<int>(m_files.size()); ++i) {
        if (selected(i)) names.push_back(m_files[i]);
    }
    return names;
}

}  // namespace ui
