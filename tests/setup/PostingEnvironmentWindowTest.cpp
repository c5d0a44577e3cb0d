/*
 * Checks the window for greetings, footers and line width used in posts and mails. It edits a copy
 * of the settings that swenvupd stores and swenvcan drops, so the tests compare app.settings
 * before and after the window closes. The greeting lists show each text with the addressee in
 * front, while the record holds it without, and a second opening proves that the way back works.
 * One text box serves three kinds of footer and changes its content with the option buttons.
 */
#include "setup/PostingEnvironmentWindow.h"

#include <gtest/gtest.h>

#include "context/SettingsWindowSandbox.h"

namespace setup {
namespace {

using Window = PostingEnvironmentWindow;

class PostingEnvironmentWindowTest : public settingstest::SettingsWindowSandbox {
protected:
    // Hides the base class's run and builds a new window for each call, so a second call shows
    // what the first one stored.
    void run(const std::function<void(Window&)>& script) {
        Window window(app);
        SettingsWindowSandbox::run<Window>(window, script);
    }
};

TEST_F(PostingEnvironmentWindowTest, OffersTheGreetingsOfEachKind) {
    run([](Window& w) {
        // The two lists differ in length and in wording from index 8 on, so an index taken from
        // one does not fit the other in general.
        ASSERT_EQ(w.cmbheadmail.count(), 24);
        ASSERT_EQ(w.cmbheadres.count(), 23);
        EXPECT_EQ(w.cmbheadres.items()[0], "(なし)");
        EXPECT_EQ(w.cmbheadres.items()[1], "##さん、");
        EXPECT_EQ(w.cmbheadres.items()[8], "##さん、レスポンスを付けさせて下さい。");
        EXPECT_EQ(w.cmbheadmail.items()[8], "##さん、メールで失礼します。");
        EXPECT_EQ(w.cmbheadmail.items()[22], "##さん、だんだんつかれてきた。");
        EXPECT_EQ(w.cmbheadres.items()[22], "##さん、他に何かないかな。");
        EXPECT_EQ(w.cmbheadres.text(), "##さん、") << "an empty greeting";
        EXPECT_FALSE(w.txtfootbase.enabled()) << "footer is off";
        EXPECT_TRUE(w.chktovb.enabled());
        w.swenvcan.click();
    });
}

TEST_F(PostingEnvironmentWindowTest, StoresTheGreetingWithoutTheAddressee) {
    struct Case {
        int index;
        const char* stored;
    };
    // Index 6 shows "##さん、こんにちは。" and is stored without "##さん、". Index 0 is stored as the text
    // (なし) and index 1 as an empty text, so no greeting and an empty greeting stay distinct when
    // the window is opened again.
    for (const Case& c : {Case{6, "こんにちは。"}, Case{0, "(なし)"}, Case{1, ""}}) {
        SCOPED_TRACE(c.stored);
        run([&](Window& w) {
            w.cmbheadres.setListIndex(c.index);
            w.cmbheadmail.setListIndex(c.index);
            w.swenvupd.click();
        });
        EXPECT_EQ(app.settings.headerres, c.stored);
        EXPECT_EQ(app.settings.headermail, c.stored);
        run([&](Window& w) {
            EXPECT_EQ(w.cmbheadres.listIndex(), c.index);
            w.swenvcan.click();
        });
    }
}

TEST_F(PostingEnvironmentWindowTest, TheGuardNeedsAGreeting) {
    run([](Window& w) {
        // One remaining greeting is enough to keep chktovk enabled; it is disabled when the second
        // list is set to (なし) as well.
        w.cmbheadres.setListIndex(0);
        EXPECT_TRUE(w.chktovk.enabled());
        w.cmbheadmail.setListIndex(0);
        EXPECT_FALSE(w.chktovk.enabled()) << "both greetings are (なし)";
        // A greeting is chosen again first, so its absence cannot be what disables chktovb after
        // chkhead is cleared.
        w.cmbheadmail.setListIndex(3);
        w.chkhead.setChecked(false);
        EXPECT_FALSE(w.chktovb.enabled());
        w.swenvcan.click();
    });
}

TEST_F(PostingEnvironmentWindowTest, KeepsTheFooterOfEachKind) {
    // With footer at 0 the text box would be disabled, as the first test shows.
    app.settings.footer = 1;
    app.settings.footerbase = "base\r\n";
    save();
    run([](Window& w) {
        EXPECT_TRUE(w.txtfootbase.enabled());
        EXPECT_EQ(w.txtfootbase.text(), "base\r\n");
        w.txtfootbase.setText("edited base\r\n");
        // Changing the kind puts the text shown aside for the kind being left and then loads that
        // of the new kind. The edited base text therefore comes back after the mail footer has
        // been typed.
        w.optmail.setValue(true);
        EXPECT_EQ(w.txtfootbase.text(), "");
        w.txtfootbase.setText("mail\r\n");
        w.optbase.setValue(true);
        EXPECT_EQ(w.txtfootbase.text(), "edited base\r\n");
        w.optres.setValue(true);
        w.txtfootbase.setText("res\r\n");
        w.swenvupd.click();  // the footer shown is kept too
    });
    EXPECT_EQ(app.settings.footerbase, "edited base\r\n");
    EXPECT_EQ(app.settings.footermail, "mail\r\n");
    EXPECT_EQ(app.settings.footerres, "res\r\n");
    EXPECT_NE(ini().find("footerres=res\r\n"), std::string::npos);
}

TEST_F(PostingEnvironmentWindowTest, TheLineWidthIsStoredOnConfirmOnlyAndCancelLeavesIt) {
    run([&](Window& w) {
        EXPECT_EQ(w.lblseikei.caption(), "60");
        w.hsseikei.setValue(72);
        EXPECT_EQ(app.settings.limitline, 60) << "the window edits a copy";
        EXPECT_EQ(w.lblseikei.caption(), "72");
        w.swenvcan.click();
    });
    EXPECT_EQ(app.settings.limitline, 60);
}

// 取消 leaves the record as it was, without reading quillbay.ini again: a
// value not saved yet (the main window's place) is kept.
TEST_F(PostingEnvironmentWindowTest, CancelNeitherChangesNorRereadsTheSettings) {
    // Left unsaved on purpose: a reread of the ini file on 取消 would replace the 300.
    app.settings.itop = 300;
    app.settings.footerbase = "base\r\n";
    run([&](Window& w) {
        w.hsseikei.setValue(72);
        w.txtfootbase.setText("edited\r\n");
        w.optres.setValue(true);  // keeps the edited base footer in the window
        w.swenvcan.click();
    });
    EXPECT_EQ(app.settings.itop, 300);
    EXPECT_EQ(app.settings.footerbase, "base\r\n");
    EXPECT_EQ(app.settings.limitline, 60);
}

TEST_F(PostingEnvironmentWindowTest, ThanksForDeclaringTheProgram) {
    // Starts from 0, so ticking the box is a change from undeclared to declared, which brings the
    // single message of thanks.
    app.settings.tovadvok = 0;
    save();
    run([](Window& w) {
        w.chktovadv.setChecked(true);
        w.swenvupd.click();
    });
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(host.messages()[0], (ui::Message{"ありがとうございます。", "TOVからの感謝", ui::Icon::Information}));
    EXPECT_EQ(app.settings.tovadvok, 1);
}

}  // namespace
}  // namespace setup
