#pragma once
// Drive, directory and file lists for the pickers. They read the file system
// themselves, so a picker works the same in every front end and in tests.
#include <string>
#include <vector>

#include "ui/Control.h"
#include "ui/ItemSelection.h"

namespace ui {

// The roots to choose from (platform::FileSystemRoots).
class DriveList : public Control {
public:
    DriveList(Window& owner, std::string name);
    const std::vector<std::string>& drives() const { return m_drives; }
    const std::string& drive() const { return m_drive; }
    // Raises onChange when it differs.
    void setDrive(std::string drive);

private:
    std::vector<std::string> m_drives;
    std::string m_drive;
};

// The folders below a path.
class DirList : public Control {
public:
    DirList(Window& owner, std::string name);
    const std::string& path() const { return m_path; }
    // Lists the sub-folders of path; raises onChange when the path differs.
    void setPath(std::string path);
    const std::vector<std::string>& folders() const { return m_folders; }
    // Goes into a listed folder, or up with "..".
    void open(const std::string& folder);
    void refresh();

private:
    std::string m_path;
    std::vector<std::string> m_folders;
};

// The files of a folder that match a pattern ("*.log", or several as
// "*.log;*.txt"), without regard to case. With multiple selection each file is
// selected on its own; listIndex is then the file the user last touched.
class FileList : public Control {
public:
    FileList(Window& owner, std::string name, bool multiSelect = false);
    const std::string& path() const { return m_path; }
    void setPath(std::string path);
    const std::string& pattern() const { return m_pattern; }
    void setPattern(std::string pattern);
    const std::vector<std::string>& files() const { return m_list.items(); }
    // Raises onClick when it changes.
    int listIndex() const { return m_list.index(); }
    void setListIndex(int index);
    std::string fileName() const;  // the one at listIndex, or ""
    void refresh();

    bool multiSelect() const { return m_list.multi(); }
    bool selected(int index) const { return m_list.selected(index); }
    // Raises onClick; without multiple selection it moves listIndex.
    void setSelected(int index, bool on);
    // The names of the selected files, in list order.
    std::vector<std::string> selectedFiles() const { return m_list.selectedItems(); }

private:
    std::string m_path;
    std::string m_pattern = "*.*";
    ItemSelection m_list;
};

}  // namespace ui
