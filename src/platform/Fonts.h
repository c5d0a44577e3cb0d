#pragma once
// The fonts the display font settings offer.
#include <string>
#include <vector>

namespace platform {

// Family names of the fonts available on screen, sorted and unique. A font
// known by several names (a Japanese and a Latin one) gives each of them; on
// Windows a font has the name of the system's language only.
// Empty when the font system cannot be asked.
std::vector<std::string> ScreenFonts();

}  // namespace platform
