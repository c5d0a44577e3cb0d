/*
 * Checks the log settings window: what it shows, what it refuses and what reaches the settings
 * record and the ini file. The window works on its own copy of the record, so the tests look at
 * app.settings both while it is open and after it has closed. 決定 checks the copy and stores it,
 * and 取消 drops it. The message host and the file picker are replaced by scripted answers, which
 * lets each refusal and each picker result be played through without a user.
 */
#include "setup/LogEnvironmentWindow.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "common/Path.h"
#include "context/SettingsWindowSandbox.h"

namespace setup {
namespace {

using Window = LogEnvironmentWindow;
using Names = std::vector<std::string>;

class LogEnvironmentWindowTest : public settingstest::SettingsWindowSandbox {
protected:
    // Hides the base class's run, which is why the call below is qualified. The window is built
    // here from the current app, so a test must change settings and flags before calling run. Each
    // script ends by closing the window with 決定 or 取消.
    void run(const std::function<void(Window&)>& script) {
        Window window(app);
        SettingsWindowSandbox::run<Window>(window, script);
    }
};

TEST_F(LogEnvironmentWindowTest, ShowsTheSettingsWithEmptyKeywordsAsNone) {
    run([](Window& w) {
        EXPECT_EQ(w.line1left.text(), " Note");
        // (なし) stands for an empty keyword and is offered in each of these lists. A list with no
        // other keyword holds it just once, as line3str1 shows.
        EXPECT_EQ(w.line1left.items(), (Names{" Note", "(なし)"}));
        EXPECT_EQ(w.line2str2.text(), "(なし)");
        EXPECT_EQ(w.line2str2.items(), (Names{"(なし)", "RESPONSE:"}));
        EXPECT_EQ(w.line3str1.items(), Names{"(なし)"});
        EXPECT_EQ(w.line4str2.text(), "Date :");
        EXPECT_TRUE(w.line4check.checked());
        EXPECT_EQ(w.logline.text(), "20000");
        // With the memory option off, the window shows lowspeedrescount, 512 here, and the scroll
        // bar ends at 2048.
        EXPECT_EQ(w.lblrescount.caption(), "512");
        EXPECT_EQ(w.scrrescnt.maximum(), 2048);
        EXPECT_EQ(w.winprtycnt.caption(), "0 / 100");
        EXPECT_FALSE(w.sweditor.enabled());
        w.swenvcan.click();
    });
}

TEST_F(LogEnvironmentWindowTest, RefusesALogSizeOutsideItsRange) {
    struct Case {
        const char* text;
        bool platform32;
        bool accepted;
    };
    const char* kRange = "最大ログ表示文字数は、100-30000の範囲の数字で設定して下さい。";
    const char* kRange32 = "最大ログ表示文字数は、100-300000の範囲の数字で設定して下さい。";
    // The cases sit on both sides of each limit: 99 and 100, 30000 and 30001, and 300000 and
    // 300001 when is32BitPlatform is set. An empty text and one with a letter in it are refused
    // with the same message as a number out of range.
    for (const Case& c :
         {Case{"99", false, false}, Case{"30001", false, false}, Case{"100", false, true}, Case{"30000", false, true},
          Case{"", false, false}, Case{"12a", false, false}, Case{"300000", true, true}, Case{"300001", true, false}}) {
        SCOPED_TRACE(c.text);
        app.is32BitPlatform = c.platform32;
        host.clearMessages();
        // Noted inside the script, because the window no longer exists once run returns. A refused
        // value leaves the window open, so the script has to cancel it.
        bool stayed = false;
        run([&](Window& w) {
            w.logline.setText(c.text);
            w.swenvok.click();
            stayed = w.isOpen();
            if (stayed) w.swenvcan.click();
        });
        EXPECT_EQ(stayed, !c.accepted);
        if (c.accepted) {
            EXPECT_TRUE(host.messages().empty());
            // std::stoll is reached for accepted texts only; for the empty text it would throw.
            EXPECT_EQ(app.settings.logmaxline, std::stoll(c.text));
        } else {
            ASSERT_EQ(host.messages().size(), 1u);
            EXPECT_EQ(host.messages()[0],
                      (ui::Message{c.platform32 ? kRange32 : kRange, "TOVからの文句", ui::Icon::Exclamation}));
        }
    }
}

TEST_F(LogEnvironmentWindowTest, WithoutAnyHeaderLineStoresNothingWhateverTheAnswer) {
    const std::string before = ini();
    // Both answers end in a refusal and differ only in the second message. The ini text is
    // compared after both rounds, so neither of them may have written anything.
    for (ui::Answer answer : {ui::Answer::Yes, ui::Answer::No}) {
        host.clearMessages();
        host.answer(answer);
        run([](Window& w) {
            for (ui::CheckBox* check : {&w.line1check, &w.line2check, &w.line3check, &w.line4check})
                check->setChecked(false);
            w.swenvok.click();
            EXPECT_TRUE(w.isOpen());
            w.swenvcan.click();
        });
        // Must be an ASSERT, because the next checks index both messages.
        ASSERT_EQ(host.messages().size(), 2u);
        EXPECT_EQ(host.messages()[0], (ui::Message{"それは、ログの分割をしなくてもいいということですか?",
                                                   "TOVの怪訝な疑問", ui::Icon::Question, ui::Buttons::YesNo}));
        EXPECT_EQ(host.messages()[1], answer == ui::Answer::Yes
                                          ? (ui::Message{"そんなのいやです。", "TOVの意志表示", ui::Icon::Exclamation})
                                          : (ui::Message{"だったら、やり直して下さい。", "TOVから怒りのメッセージ",
                                                         ui::Icon::Exclamation}));
        EXPECT_EQ(app.settings.linecheckon[0], 1);
    }
    EXPECT_EQ(ini(), before);
}

TEST_F(LogEnvironmentWindowTest, StoresTheKeywordsAndTheOptions) {
    run([](Window& w) {
        w.line1left.setListIndex(1);  // (なし)
        w.line2str2.setListIndex(1);  // RESPONSE:
        w.line3check.setChecked(false);
        // The option has to be set before the value: 9000 lies above the 2048 allowed without it.
        // It also decides the target, so 9000 goes to highspeedrescount and lowspeedrescount keeps
        // 512.
        w.chkmemory.setChecked(true);
        w.scrrescnt.setValue(9000);
        w.logline.setText("5000");
        w.swenvok.click();
        EXPECT_FALSE(w.isOpen());
    });
    const settings::Settings& s = app.settings;
    // The choice (なし) is stored as an empty text, and its ini line has nothing after the equals
    // sign.
    EXPECT_EQ(s.lineleftcheck[0], "");
    EXPECT_EQ(s.linecheck[1][1], "RESPONSE:");
    EXPECT_EQ(s.linecheckon[2], 0);
    EXPECT_EQ(s.logmemorycheck, 1);
    EXPECT_EQ(s.highspeedrescount, 9000);
    EXPECT_EQ(s.lowspeedrescount, 512);
    EXPECT_EQ(s.logmaxline, 5000);
    EXPECT_NE(ini().find("line1leftcheck=\r\n"), std::string::npos);
    EXPECT_NE(ini().find("highspeedrescount=9000\r\n"), std::string::npos);
}

TEST_F(LogEnvironmentWindowTest, SwitchingTheMemoryModeKeepsBothLimits) {
    run([](Window& w) {
        // Each mode has its own limit and the scroll bar shows that of the current one. 700 is set
        // for the low mode, the switch shows the high mode's 4096, 5000 replaces that, and
        // switching back and forth brings up 700 and then 5000.
        w.scrrescnt.setValue(700);
        w.chkmemory.setChecked(true);
        EXPECT_EQ(w.scrrescnt.maximum(), 32767);
        EXPECT_EQ(w.lblrescount.caption(), "4096");
        w.scrrescnt.setValue(5000);
        w.chkmemory.setChecked(false);
        EXPECT_EQ(w.lblrescount.caption(), "700");
        w.chkmemory.setChecked(true);
        EXPECT_EQ(w.lblrescount.caption(), "5000");
        w.swenvcan.click();
    });
    EXPECT_EQ(app.settings.lowspeedrescount, 512) << "取消 stores nothing";
    EXPECT_EQ(app.settings.highspeedrescount, 4096);
}

TEST_F(LogEnvironmentWindowTest, ThePriorityIsStoredOnConfirmOnlyAndCancelLeavesIt) {
    run([&](Window& w) {
        w.winprtyScroll.setValue(40);
        EXPECT_EQ(app.settings.windowsbackcount, 0) << "the window edits a copy";
        EXPECT_EQ(w.winprtycnt.caption(), "40 / 100");
        // The reset button works on the window's copy: the priority goes from 40 back to 0, and
        // the keyword set to (なし) becomes " Note" again.
        w.swfirstsetting.click();
        EXPECT_EQ(w.winprtycnt.caption(), "0 / 100");
        w.line1left.setListIndex(1);
        w.swfirstsetting.click();
        EXPECT_EQ(w.line1left.text(), " Note");
        w.winprtyScroll.setValue(60);
        w.swenvcan.click();
    });
    EXPECT_EQ(app.settings.windowsbackcount, 0);
}

// 取消 leaves the record as it was, without reading quillbay.ini again: a
// value not saved yet (the main window's place) is kept.
TEST_F(LogEnvironmentWindowTest, CancelNeitherChangesNorRereadsTheSettings) {
    // This value is not saved, so reading the ini file again on 取消 would lose it.
    app.settings.ileft = 600;
    run([&](Window& w) {
        w.winprtyScroll.setValue(40);
        w.line1check.setChecked(false);
        w.swenvcan.click();
    });
    EXPECT_EQ(app.settings.ileft, 600);
    EXPECT_EQ(app.settings.windowsbackcount, 0);
    EXPECT_TRUE(app.settings.linecheckon[0]);
}

// 決定 stores the edited copy, but not over the place that a picker opened
// from the window remembered when it closed.
TEST_F(LogEnvironmentWindowTest, ConfirmKeepsThePlaceAPickerRemembered) {
    // Plays a picker that changes the shared record while the window holds an older copy, and then
    // returns no choice. If 決定 wrote the whole copy back, the 900 would be lost.
    app.open.chooseFiles = [](context::App& a, const std::string&, const std::vector<std::string>&) {
        a.settings.ileft = 900;  // as every window does when it closes
        return std::optional<Names>();
    };
    run([&](Window& w) {
        w.winprtyScroll.setValue(40);
        w.loghardcheck.setChecked(true);  // no program yet: the picker opens
        w.swenvok.click();
    });
    // The blank after the equals sign belongs to the written form of ileft; windowsbackcount is
    // written without one.
    EXPECT_NE(ini().find("ileft= 900\r\n"), std::string::npos);
    EXPECT_NE(ini().find("windowsbackcount=40\r\n"), std::string::npos);
}

TEST_F(LogEnvironmentWindowTest, ResetThenCancelLeavesTheFileSettings) {
    // These values are saved first, so the record and the file agree and both differ from the
    // defaults that the reset shows, 20000 and "(".
    app.settings.logmaxline = 800;
    app.settings.linecheck[0][0] = "";
    save();
    run([&](Window& w) {
        w.swfirstsetting.click();
        EXPECT_EQ(w.logline.text(), "20000");
        EXPECT_EQ(w.line1str1.text(), "(");
        w.swenvcan.click();
    });
    EXPECT_EQ(app.settings.logmaxline, 800);
    EXPECT_EQ(app.settings.linecheck[0][0], "");
}

TEST_F(LogEnvironmentWindowTest, TheEditorOptionAsksForAProgramAndClearsIt) {
    // The file is really created, because the window asks for a program again when the path it
    // holds names no file.
    const std::string editor = common::JoinPath(programDir(), "viewer");
    writeFile(editor, "x");
    int asked = 0;
    app.open.chooseFiles = [&](context::App&, const std::string&, const std::vector<std::string>&) {
        ++asked;
        return std::optional<Names>(Names{editor});
    };
    run([&](Window& w) {
        w.loghardcheck.setChecked(true);
        EXPECT_TRUE(w.sweditor.enabled());
        EXPECT_EQ(w.lbleditor.caption(), editor);
        w.loghardcheck.setChecked(false);
        EXPECT_FALSE(w.sweditor.enabled());
        EXPECT_EQ(w.lbleditor.caption(), common::JoinPath(programDir(), "none"));
        // Second request: the first tick asked once, clearing the box set the path to "none", and
        // this tick finds no such file. That makes the two calls counted below.
        w.loghardcheck.setChecked(true);  // "none" names no file: asked again
        w.swenvok.click();
    });
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(app.settings.editor, editor);
    EXPECT_EQ(app.settings.logcommentonly, 1);
}

}  // namespace
}  // namespace setup
