#pragma once
// The gallery of every window: a markdown page with each window's name,
// caption and picture, and small copies of the pictures it shows.
#include <string>
#include <vector>

class QWidget;

namespace qttest {

struct GalleryEntry {
    std::string name;     // the window's name, also its picture's
    std::string caption;  // as the window shows it
};

// The page, its pictures in gallery/NAME.png beside it.
std::string GalleryMarkdown(const std::vector<GalleryEntry>& entries);

// The widget's picture in 256 colours, for a page kept in the repository.
bool SaveGalleryPicture(QWidget* widget, const std::string& path);

}  // namespace qttest
