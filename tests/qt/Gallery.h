#pragma once
// The gallery of every window: a markdown page with each window's name,
// caption and picture, and small copies of the pictures it shows.
#include <string>
#include <utility>
#include <vector>

class QWidget;

namespace ui {
class Window;
}

namespace qttest {

struct GalleryEntry {
    std::string name;     // the window's name, also its picture's
    std::string caption;  // as the window shows it
};

// The page, its pictures in gallery/NAME.png beside it and the Windows ones in gallery-windows/NAME.png.
std::string GalleryMarkdown(const std::vector<GalleryEntry>& entries);

// The widget's picture in 256 colours, for a page kept in the repository.
bool SaveGalleryPicture(QWidget* widget, const std::string& path);

// A folder of this machine and the Windows-style name it has in the gallery ("C:\\TOV").
using GalleryPlace = std::pair<std::string, std::string>;
// The rendered window as on a member's machine, the same wherever it is
// rendered: every path under a place shows under the place's name, with "\\"
// between the folders below it, and each drive list of the window holds the
// one drive "C:".
void ShowWindowsPaths(QWidget* widget, const ui::Window& window, const std::vector<GalleryPlace>& places);
// Every text the widget and its children show: captions, texts, items, titles.
std::vector<std::string> ShownTexts(QWidget* widget);

}  // namespace qttest
