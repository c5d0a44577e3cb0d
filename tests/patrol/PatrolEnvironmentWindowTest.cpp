/*
 * Exercises the patrol settings window: how stored settings appear in its controls, which frames
 * are enabled, what registering writes back, and which combinations it refuses. Each test sets
 * app.settings, opens the window through the scripted host and works the controls in a script that
 * also closes it. The window edits its controls alone until swjunkaiupdate is clicked; a valid set
 * then goes to app.settings and the ini file, while an invalid one brings a message and leaves the
 * window open.
 */
#include "patrol/PatrolEnvironmentWindow.h"

#include "common/Path.h"
#include "context/SettingsFile.h"
#include "settings/Settings.h"
#include "support/Sandbox.h"
#include "ui/ScriptedHost.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace patrol {
namespace {

using Window = PatrolEnvironmentWindow;

class PatrolEnvironmentWindowTest : public testsupport::Sandbox {
protected:
    PatrolEnvironmentWindowTest() : app(host, systemDir()), target(common::JoinPath(root(), "old logs")) {
        useSandboxFolders(app.settings);
        // With no archiver the packing controls are disabled, so the tests that use them rely on
        // this.
        app.archiverAvailable = true;
        std::filesystem::create_directories(target);
        context::SaveSettings(app);
        // Drops whatever saving may have reported, so that a test counts its own messages.
        host.clearMessages();
    }

    // Opens the window and runs `script` in it while it is open; how it closed.
    ui::Closed open(const std::function<void(Window&)>& script) {
        host.onWindow("envjunkaisetting", [script](ui::Window& w) { script(static_cast<Window&>(w)); });
        Window window(app);
        return host.showModal(window);
    }

    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& m : host.messages()) out.push_back(m.text);
        return out;
    }

    // Declared before app, which takes it in its constructor; members are initialised in the order
    // of declaration.
    ui::ScriptedHost host;
    context::App app;
    std::string target;
};

TEST_F(PatrolEnvironmentWindowTest, OpensWithTheSettings) {
    // A reference, so the check after closing looks at the live settings and not at a copy.
    settings::Settings& s = app.settings;
    s.junkaionce = 1;
    s.logmoveflg = settings::PastLogHandling::Delete;
    s.logmoveyear = 1;
    s.logmovemonth = 10;
    s.logmovedir = target;
    s.logmovecmp = settings::PastLogPacking::CommentDate;
    const ui::Closed closed = open([&](Window& w) {
        EXPECT_EQ(w.caption(), "巡回設定");
        EXPECT_TRUE(w.chkfrmonce.checked());
        EXPECT_FALSE(w.chkfrmcmntjunkai.checked());
        EXPECT_TRUE(w.chklogmove.checked());
        EXPECT_TRUE(w.frmdate.enabled());
        EXPECT_FALSE(w.chknow.checked());
        EXPECT_EQ(w.cmbyear.text(), " 1年");
        EXPECT_EQ(w.cmbmonth.text(), "10ヶ月");
        // The index is the number of months: entry 0 means none, which leaves 1 to 11.
        EXPECT_EQ(w.cmbmonth.count(), 12);
        EXPECT_TRUE(w.optdelete.value());
        // Deleting needs no target folder, so its frame stays off until copy is chosen below.
        EXPECT_FALSE(w.frmmvcp.enabled());
        EXPECT_EQ(w.txtview.text(), target);
        EXPECT_TRUE(w.chkcmpress.checked());
        EXPECT_TRUE(w.optcmnt.value());
        EXPECT_TRUE(w.frmcmp.enabled());
        w.optcopy.setValue(true);
        EXPECT_TRUE(w.frmmvcp.enabled());
        w.chkcmpress.setChecked(!w.chkcmpress.checked());
        // Each frame follows its own check box at once, without waiting for the settings to be
        // registered.
        EXPECT_FALSE(w.frmcmp.enabled());
        w.chklogmove.setChecked(!w.chklogmove.checked());
        EXPECT_FALSE(w.frmdate.enabled());
        w.swjunkaican.click();
    });
    EXPECT_EQ(closed, ui::Closed::Cancelled);
    EXPECT_EQ(s.logmoveflg, settings::PastLogHandling::Delete) << "取消 stores nothing";
}

TEST_F(PatrolEnvironmentWindowTest, OffAndWithoutAnArchiver) {
    app.archiverAvailable = false;
    // A packing choice is stored, yet the box must show unchecked because nothing could do the
    // packing.
    app.settings.logmovecmp = settings::PastLogPacking::CreationDate;
    open([&](Window& w) {
        EXPECT_FALSE(w.chklogmove.checked());
        EXPECT_FALSE(w.frmdate.enabled());
        EXPECT_FALSE(w.frmmvcp.enabled());
        EXPECT_FALSE(w.chkcmpress.checked());
        for (const ui::Control* c :
             std::initializer_list<const ui::Control*>{&w.chkcmpress, &w.frmcmp, &w.optdate, &w.optcmnt})
            EXPECT_FALSE(c->enabled()) << c->name();
        // Clearing 即時 with no age chosen offers a month.
        w.chknow.setChecked(!w.chknow.checked());
        w.chknow.setChecked(!w.chknow.checked());
        EXPECT_EQ(w.cmbmonth.text(), " 1ヶ月");
        w.swjunkaican.click();
    });
}

TEST_F(PatrolEnvironmentWindowTest, RegisterStoresAndSaves) {
    const ui::Closed closed = open([&](Window& w) {
        w.chkfrmcmntjunkai.setChecked(!w.chkfrmcmntjunkai.checked());
        w.chklogmove.setChecked(!w.chklogmove.checked());
        w.optmove.setValue(true);
        // The list index is the number stored: 2 here becomes logmoveyear 2, and 3 below becomes
        // logmovemonth 3.
        w.cmbyear.setListIndex(2);
        w.cmbmonth.setListIndex(3);
        // The folder has to exist, as the constructor arranges; a move to a missing one is
        // refused.
        w.txtview.setText(target);
        w.chkcmpress.setChecked(!w.chkcmpress.checked());
        w.optdate.setValue(true);
        w.swjunkaiupdate.click();
        EXPECT_FALSE(w.isOpen());
    });
    const settings::Settings& s = app.settings;
    EXPECT_EQ(closed, ui::Closed::Confirmed);
    // This box was not touched, so registering stores it as it was shown.
    EXPECT_EQ(s.junkaionce, 0);
    EXPECT_EQ(s.junkaiedit, 1);
    EXPECT_EQ(s.logmoveflg, settings::PastLogHandling::Move);
    EXPECT_EQ(s.logmoveyear, 2);
    EXPECT_EQ(s.logmovemonth, 3);
    EXPECT_EQ(s.logmovedir, target);
    EXPECT_EQ(s.logmovecmp, settings::PastLogPacking::CreationDate);
    // Read back from disk, to show that registering saves the file as well as changing
    // app.settings. With the line end in the search text, logmoveyear=2 cannot match a longer
    // number such as 20.
    std::string ini = readFile(app.iniPath());
    for (const char* line : {"logmoveflg=1\r\n", "logmoveyear=2\r\n", "logmovemonth=3\r\n", "logmovecmp=1\r\n"})
        EXPECT_NE(ini.find(line), std::string::npos) << line;
}

TEST_F(PatrolEnvironmentWindowTest, TheDirectoryChooserFillsTheTarget) {
    std::vector<std::string> asked;
    app.open.chooseDirectory = [&](context::App&, const std::string& folder) -> std::optional<std::string> {
        asked.push_back(folder);
        // The trailing slash must be gone from the text field afterwards.
        if (asked.size() == 1) return target + "/";
        return std::nullopt;
    };
    app.settings.logmovedir = "/start";
    open([&](Window& w) {
        w.swview.click();
        EXPECT_EQ(w.txtview.text(), target);
        w.swview.click();  // cancelled: the text stays
        EXPECT_EQ(w.txtview.text(), target);
        w.swjunkaican.click();
    });
    // The first request starts from the stored folder, the second from the one now in the text
    // field.
    EXPECT_EQ(asked, (std::vector<std::string>{"/start", target}));
}

TEST_F(PatrolEnvironmentWindowTest, RegisterRefusesIncompleteChoices) {
    struct Case {
        const char* what;
        std::function<void(Window&)> set;
        const char* message;
        const char* title;
    };
    const std::string missing = common::JoinPath(root(), "nowhere");
    const std::string notAFolder = common::JoinPath(programDir(), "quillbay.ini.txt");
    writeFile(notAFolder, "x");
    // Move or copy at once to the folder.
    auto toTarget = [](ui::OptionButton Window::*mode, std::string folder) {
        return [mode, folder](Window& w) {
            (w.*mode).setValue(true);
            // At once needs no age, so the folder is the one thing left to refuse.
            w.chknow.setChecked(true);
            w.txtview.setText(folder);
        };
    };
    const char* kBadTarget = "移動・複写先のﾃﾞｨﾚｸﾄﾘ名が不適切です。";
    const Case cases[] = {
        {"no mode", [](Window&) {}, "ログの扱いを移動・削除・複写の中から選んでください。", "TOVからの説明"},
        {"packing without a name",
         [](Window& w) {
             // Delete serves the cases that are not about the folder, since it needs no target.
             w.optdelete.setValue(true);
             w.chkcmpress.setChecked(!w.chkcmpress.checked());
         },
         "圧縮時のファイル名を指定してください。", "TOVからのお願い"},
        {"at once with an age",
         [](Window& w) {
             w.optdelete.setValue(true);
             w.chknow.setChecked(!w.chknow.checked());
             // At once excludes an age, so one year together with the ticked box is the conflict.
             w.cmbyear.setListIndex(1);
         },
         "過去ログの指定を即時にしてあるときは、時期を入力できません。", "TOVからのチェック"},
        {"no age",
         [](Window& w) {
             w.optdelete.setValue(true);
             w.cmbmonth.setListIndex(0);
         },
         "指定時期が未入力です。ログ取得時に移動・削除・複写するときは、即時を指定してください。", "TOVからのチェック"},
        {"missing target", toTarget(&Window::optmove, missing), kBadTarget, "TOVからの文句"},
        {"target is a file", toTarget(&Window::optcopy, notAFolder), kBadTarget, "TOVからの文句"},
        {"a target below a file", toTarget(&Window::optcopy, notAFolder + "/below"), kBadTarget, "TOVからの文句"},
    };
    for (const Case& c : cases) {
        host.clearMessages();
        open([&](Window& w) {
            // The box starts cleared in each round, because a refused registration leaves
            // logmoveflg at None; the toggle therefore switches the handling on.
            w.chklogmove.setChecked(!w.chklogmove.checked());
            c.set(w);
            w.swjunkaiupdate.click();
            EXPECT_TRUE(w.isOpen()) << c.what;
            w.swjunkaican.click();
        });
        // Exactly one message: the first rule broken ends the registration.
        ASSERT_EQ(host.messages().size(), 1u) << c.what;
        EXPECT_EQ(host.messages()[0].text, c.message) << c.what;
        EXPECT_EQ(host.messages()[0].title, c.title) << c.what;
        EXPECT_EQ(host.messages()[0].icon, ui::Icon::Exclamation) << c.what;
        EXPECT_EQ(app.settings.logmoveflg, settings::PastLogHandling::None) << c.what;
    }
}

}  // namespace
}  // namespace patrol
