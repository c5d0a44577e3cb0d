// Every window of the gallery drawn by the Win32 front end, each checked for
// controls that are cut off, stick out of their window or frame, or overlap.
//
// With QUILLBAY_CAPTURE naming a folder, each window stays on the screen until
// its picture is taken (scripts/gallery-windows.sh takes them): the test writes
// shown.txt there with the window's name and its place on the screen, and goes
// on once the taker has removed the file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "GalleryWindows.h"
#include "win32/Win32Check.h"
#include "win32/Win32Host.h"
#include "win32/Win32View.h"

namespace win32test {
namespace {

using gallery::WindowCase;

// Waits, running the window's events, until the picture of the shown window is taken.
bool WaitForPicture(win32front::Win32Host& host, const win32front::NativeWindow& view, const std::string& name) {
    const char* folder = std::getenv("QUILLBAY_CAPTURE");
    if (!folder || !*folder) return true;
    const std::filesystem::path shown = std::filesystem::path(folder) / "shown.txt";
    RECT r;
    GetWindowRect(view.hwnd(), &r);
    {
        std::ofstream out(shown.string() + ".new");
        out << name << ' ' << r.left << ' ' << r.top << ' ' << (r.right - r.left) << ' ' << (r.bottom - r.top) << '\n';
    }
    std::filesystem::rename(shown.string() + ".new", shown);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::filesystem::exists(shown)) {
        if (std::chrono::steady_clock::now() > until) return false;
        host.yield();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

class Win32Gallery : public testing::TestWithParam<WindowCase> {};

TEST_P(Win32Gallery, ShowsEveryControlWhole) {
    win32front::Win32Host host;
    std::unique_ptr<ui::Window> window = GetParam().make();
    window->load(host);
    ASSERT_TRUE(window->isOpen()) << "closed itself while loading";
    window->activate();
    win32front::NativeWindow& view = host.build(*window);
    view.show();
    host.yield();

    EXPECT_THAT(win32front::NativeLayoutProblems(view), testing::IsEmpty());
    EXPECT_TRUE(WaitForPicture(host, view, GetParam().name)) << "nobody took the picture";
    window->close();
}

INSTANTIATE_TEST_SUITE_P(Windows, Win32Gallery, testing::ValuesIn(gallery::GalleryWindows()),
                         [](const testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace win32test
