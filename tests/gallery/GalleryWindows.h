#pragma once
// Every window of the program with sample data installed as on a member's
// machine, for the front ends' screenshot tests and galleries; the control
// sampler, the tests' own window, comes first.
//
// A window joins by one line in GalleryWindows.cpp: its name and a factory,
//   {"frmjunkai", [] { return std::make_unique<patrol::PatrolForumListWindow>(...); }},
#include <functional>
#include <memory>
#include <vector>

#include "ui/Window.h"

namespace gallery {

struct WindowCase {
    const char* name;
    std::function<std::unique_ptr<ui::Window>()> make;
};

const std::vector<WindowCase>& GalleryWindows();

}  // namespace gallery
