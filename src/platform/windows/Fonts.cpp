/*
 * Collects the screen's font families through a callback that GDI calls for each font it finds,
 * then sorts them and drops repeats.
 */
#include "platform/Fonts.h"

#include <windows.h>

#include <algorithm>

#include "platform/os/windows/Wide.h"

namespace platform {
namespace {

int CALLBACK AddFamily(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM families) {
    // "@" names the same family turned for vertical writing.
    if (font->lfFaceName[0] != L'@')
        reinterpret_cast<std::vector<std::string>*>(families)->push_back(os::Narrow(font->lfFaceName));
    // Any value but zero keeps the enumeration going.
    return 1;
}

}  // namespace

std::vector<std::string> ScreenFonts() {
    std::vector<std::string> families;
    const HDC screen = ::GetDC(nullptr);
    if (!screen) return families;
    LOGFONTW all{};
    // With this character set and an empty face name, a family is reported once for each character
    // set it supports, hence the repeats removed below.
    all.lfCharSet = DEFAULT_CHARSET;
    ::EnumFontFamiliesExW(screen, &all, AddFamily, reinterpret_cast<LPARAM>(&families), 0);
    ::ReleaseDC(nullptr, screen);
    std::sort(families.begin(), families.end());
    families.erase(std::unique(families.begin(), families.end()), families.end());
    return families;
}

}  // namespace platform
