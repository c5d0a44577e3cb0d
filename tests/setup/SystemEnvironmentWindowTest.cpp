/*
 * Checks the window that sets the font, its size and where windows appear. A sample text follows
 * the two lists while the window is open, and the record changes only on swok. The tests pay most
 * attention to stored values that the lists do not offer: a size is replaced by the first entry,
 * whereas a font name is added to the list and kept.
 */
#include "setup/SystemEnvironmentWindow.h"

#include <gtest/gtest.h>

#include "context/SettingsWindowSandbox.h"
#include "settings/Settings.h"

namespace setup {
namespace {

using Window = SystemEnvironmentWindow;

class SystemEnvironmentWindowTest : public settingstest::SettingsWindowSandbox {
protected:
    // Hides the base class's run and passes on how the window was closed, which the cancel test
    // checks.
    ui::Closed run(const std::function<void(Window&)>& script) {
        Window window(app);
        return SettingsWindowSandbox::run<Window>(window, script);
    }
};

TEST_F(SystemEnvironmentWindowTest, AnUnlistedSizeShowsAsTheFirstAndIsStoredSo) {
    // 13.8 is not among the 29 sizes, so the list falls back to its first entry, 8. The sample
    // still uses 13.8, since no choice has been made yet, but swok stores the 8 shown in the list.
    app.settings.fontsize = 13.8;
    app.settings.fonttype = "IPAGothic";
    app.settings.centerscreen = true;
    run([](Window& w) {
        EXPECT_EQ(w.cmbfonttype.items(), (std::vector<std::string>{"IPAGothic", "system"}));
        EXPECT_EQ(w.cmbfonttype.text(), "IPAGothic");
        EXPECT_EQ(w.cmbfontsize.count(), 29);
        EXPECT_EQ(w.cmbfontsize.items().back(), "64");
        EXPECT_EQ(w.cmbfontsize.text(), "8");
        EXPECT_EQ(w.txtsample.text(), "123456abcdefABCDEFあいうえおアイウエオ甲乙丙");
        EXPECT_EQ(w.txtsample.fontFamily(), "IPAGothic");
        EXPECT_DOUBLE_EQ(w.txtsample.fontSize(), 13.8);
        EXPECT_TRUE(w.optmiddlewindows.value());
        w.swok.click();
    });
    EXPECT_EQ(app.settings.fontsize, 8);
    EXPECT_TRUE(app.settings.centerscreen);
    EXPECT_NE(ini().find("fontsize=8\r\n"), std::string::npos);
}

TEST_F(SystemEnvironmentWindowTest, TheSampleFollowsTheChoice) {
    app.settings.fontsize = 14;
    run([](Window& w) {
        EXPECT_EQ(w.cmbfontsize.text(), "14");
        w.cmbfonttype.setListIndex(0);
        // Choosing a font puts a longer sample with full-width letters in the box, and choosing a
        // size brings back the short one.
        EXPECT_EQ(w.txtsample.text(), "123456abcdefABCDEFａｂｃｄｅｆＡＢＣＤＥＦあいうえおアイウエオ甲乙丙");
        EXPECT_EQ(w.txtsample.fontFamily(), "IPAGothic");
        w.cmbfontsize.setListIndex(2);
        EXPECT_EQ(w.txtsample.text(), "123456abcdefABCDEFあいうえおアイウエオ甲乙丙");
        EXPECT_DOUBLE_EQ(w.txtsample.fontSize(), 12);
        w.optpastwindows.setValue(true);
        w.swok.click();
    });
    EXPECT_EQ(app.settings.fonttype, "IPAGothic");
    EXPECT_EQ(app.settings.fontsize, 12);
    EXPECT_FALSE(app.settings.centerscreen);
}

TEST_F(SystemEnvironmentWindowTest, AFontTheScreenDoesNotOfferIsKept) {
    // The unknown name is placed first and selected, so confirming without a choice stores the
    // same name again.
    app.settings.fonttype = "MS 明朝";
    run([](Window& w) {
        EXPECT_EQ(w.cmbfonttype.items(), (std::vector<std::string>{"MS 明朝", "IPAGothic", "system"}));
        EXPECT_EQ(w.cmbfonttype.listIndex(), 0);
        w.swok.click();
    });
    EXPECT_EQ(app.settings.fonttype, "MS 明朝");
}

TEST_F(SystemEnvironmentWindowTest, CancelStoresNothing) {
    const std::string before = ini();
    EXPECT_EQ(run([](Window& w) {
                  w.cmbfontsize.setListIndex(5);
                  w.swcan.click();
              }),
              ui::Closed::Cancelled);
    // Confirming would have replaced even an untouched 13.8 with a listed size, so this value
    // shows that 取消 skips storing altogether.
    EXPECT_EQ(app.settings.fontsize, 13.8);
    EXPECT_EQ(ini(), before);
}

}  // namespace
}  // namespace setup
