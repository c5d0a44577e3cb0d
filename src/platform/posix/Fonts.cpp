/*
 * Lists the font families known to fontconfig, sorted and without repeats; the list is empty when
 * fontconfig can't start.
 */
#include "platform/Fonts.h"

#include <algorithm>
#include <fontconfig/fontconfig.h>

namespace platform {

std::vector<std::string> ScreenFonts() {
    std::vector<std::string> families;
    if (!FcInit()) return families;
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    // A pattern with nothing set matches every font, and the null stands for the current
    // configuration.
    FcFontSet* fonts = (pattern && objects) ? FcFontList(nullptr, pattern, objects) : nullptr;
    if (fonts) {
        for (int i = 0; i < fonts->nfont; ++i) {
            FcChar8* family = nullptr;
            // One font may carry several family names, so n counts up until there is no match.
            for (int n = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, n, &family) == FcResultMatch; ++n)
                families.emplace_back(reinterpret_cast<const char*>(family));
        }
        FcFontSetDestroy(fonts);
    }
    if (objects) FcObjectSetDestroy(objects);
    if (pattern) FcPatternDestroy(pattern);
    std::sort(families.begin(), families.end());
    families.erase(std::unique(families.begin(), families.end()), families.end());
    return families;
}

}  // namespace platform
