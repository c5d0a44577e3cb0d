#include "platform/Fonts.h"

#include <gtest/gtest.h>

#include "platform/os/System.h"

#include <algorithm>
#include <filesystem>

// fontconfig's own start-up keeps a few bytes it never frees; not ours to fix.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace platform {
namespace {

TEST(Fonts, SortedUniqueFamilies) {
    const auto fonts = ScreenFonts();
    ASSERT_FALSE(fonts.empty());
    EXPECT_TRUE(std::is_sorted(fonts.begin(), fonts.end()));
    // is_sorted accepts equal neighbours, so repeats need this check of their own. It finds them
    // all because the list is sorted.
    EXPECT_EQ(std::adjacent_find(fonts.begin(), fonts.end()), fonts.end());
    EXPECT_EQ(std::count(fonts.begin(), fonts.end(), ""), 0);
}

TEST(Fonts, OffersTheJapaneseGothicWhenInstalled) {
    if (!std::filesystem::exists("/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"))
        GTEST_SKIP() << "fonts-ipafont-gothic is not installed";
    const auto fonts = ScreenFonts();
    EXPECT_TRUE(std::binary_search(fonts.begin(), fonts.end(), std::string("IPAゴシック")));
    // Windows names a font in the system's language alone.
    if (os::kSeparator == '/') {
        EXPECT_TRUE(std::binary_search(fonts.begin(), fonts.end(), "IPAGothic"));
    }
}

}  // namespace
}  // namespace platform
