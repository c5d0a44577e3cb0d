// Every window is rendered offscreen, checked for controls that are cut off,
// stick out of their window or frame, or overlap, and saved as
// <build>/screenshots/<name>.png for a look by eye.
//
// The windows are the gallery's (GalleryWindows.cpp). The window is loaded and activated, as when it opens, before it is rendered.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

#include "Gallery.h"
#include "GalleryWindows.h"
#include "ControlSampler.h"
#include "SampleApp.h"
#include "platform/HelpFile.h"
#include "qt/QtHost.h"
#include "qt/WindowCheck.h"

namespace qttest {
namespace {

using namespace gallery;

// The window loaded and activated, as when it opens, and shown; nullptr when it
// closed itself while loading. `prepare` changes the widget before it is first laid out.
QWidget* Render(qtfront::QtHost& host, ui::Window& window, const std::function<void(QWidget*)>& prepare = {}) {
    window.load(host);
    if (!window.isOpen()) return nullptr;
    window.activate();
    QWidget* widget = host.build(window);
    if (prepare) prepare(widget);
    widget->show();
    QCoreApplication::processEvents();
    return widget;
}

std::string ReadText(const std::string& path) {
    // Binary mode keeps the bytes as they are, to match the page, which is written in binary mode
    // too. A file that cannot be opened yields an empty string and no error.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Needs no members: GetParam() gives each test its row of kWindows.
class Screenshot : public testing::TestWithParam<WindowCase> {};

TEST_P(Screenshot, RendersWithoutLayoutProblems) {
    // Declared before the window so that it is destroyed after it, also when an assertion leaves
    // the test early.
    qtfront::QtHost host;
    std::unique_ptr<ui::Window> window = GetParam().make();
    QWidget* widget = Render(host, *window);
    // An assertion and not an expectation, since the lines below use the widget.
    ASSERT_NE(widget, nullptr) << "closed itself while loading";

    // Only an expectation, so that a window with layout problems still gets its picture, where the
    // problem can be looked at.
    EXPECT_THAT(qtfront::LayoutProblems(widget), testing::IsEmpty());
    const std::string path = std::string(QUILLBAY_BUILD_DIR) + "/screenshots/" + GetParam().name + ".png";
    EXPECT_TRUE(qtfront::SaveScreenshot(widget, path)) << path;
    window->close();
}

// The help button of every window opens a topic the shipped help file has.
TEST_P(Screenshot, HasItsHelpTopic) {
    // Static, so the help file is loaded once per process and shared by all windows' tests.
    static const auto help = platform::HelpFile::Load(std::string(QUILLBAY_RELEASE_DIR) + "/quillbay.hlp");
    ASSERT_TRUE(help.has_value());
    std::unique_ptr<ui::Window> window = GetParam().make();
    // Topic 0 stands for a window without help and passes. The window is not loaded here, so its
    // topic has to be known once it is constructed.
    if (window->helpTopic() == 0) return;
    EXPECT_NE(help->topic(window->helpTopic()), nullptr) << "topic " << window->helpTopic();
}

INSTANTIATE_TEST_SUITE_P(Windows, Screenshot, testing::ValuesIn(GalleryWindows()),
                         [](const testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

// The gallery is written into <build>/gallery; scripts/gallery.sh copies it into docs.
// Its sample installation shows as C:\TOV and C:\HIDETERM, so the pictures are the
// same on every machine and carry none of the folders of the build.
TEST(Gallery, ShowsEveryWindowAsRendered) {
    const std::string built = std::string(QUILLBAY_BUILD_DIR) + "/gallery";
    const std::string docs = QUILLBAY_DOCS_DIR;
    const std::string source = std::filesystem::path(docs).parent_path().string();
    std::filesystem::remove_all(built);
    qtfront::QtHost host;
    std::vector<GalleryEntry> entries;
    for (const WindowCase& c : GalleryWindows()) {
        if (std::string(c.name) == "ControlSampler") continue;  // the test's own window
        std::unique_ptr<ui::Window> window = c.make();
        QWidget* widget = Render(host, *window, [&](QWidget* built) {
            ShowWindowsPaths(built, *window, {{SampleRoot(), "C:"}, {SamplerFolder(), "C:\\DATA"}});
        });
        ASSERT_NE(widget, nullptr) << c.name;
        for (const std::string& text : ShownTexts(widget)) {
            for (const std::string& folder : {std::string(QUILLBAY_BUILD_DIR), source}) {
                EXPECT_EQ(text.find(folder), std::string::npos) << c.name << " shows a folder of the build: " << text;
            }
        }
        ASSERT_TRUE(SaveGalleryPicture(widget, built + "/gallery/" + c.name + ".png")) << c.name;
        entries.push_back({c.name, window->caption()});
        window->close();
    }
    const std::string page = GalleryMarkdown(entries);
    std::ofstream(built + "/gallery.md", std::ios::binary) << page;

    const char* regenerate = "docs/gallery.md is not what the screenshot test renders: run scripts/gallery.sh";
    EXPECT_EQ(ReadText(docs + "/gallery.md"), page) << regenerate;
    std::vector<std::string> shown;
    for (const GalleryEntry& entry : entries) shown.push_back(entry.name + ".png");
    std::sort(shown.begin(), shown.end());
    // Both folders hold a picture of every window the page shows, and no other.
    for (const char* folder : {"/gallery", "/gallery-windows"}) {
        std::vector<std::string> pictures;
        for (const auto& entry : std::filesystem::directory_iterator(docs + folder))
            pictures.push_back(entry.path().filename().string());
        std::sort(pictures.begin(), pictures.end());
        EXPECT_EQ(pictures, shown) << folder << ": " << regenerate << " and scripts/gallery-windows.sh";
    }
}

}  // namespace
}  // namespace qttest
