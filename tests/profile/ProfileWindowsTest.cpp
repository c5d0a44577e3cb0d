/*
 * Exercises the profile viewer, the profile editor and the self-introduction editor on a sandboxed
 * application. A window is either loaded directly, to look at what it shows, or run modally with a
 * script that fills the fields and clicks a button. The checks then compare the controls, the
 * messages the host recorded and the files behind them. Where something is stored, a second window
 * is loaded afterwards to show that the data comes back from those files and not from the first
 * window.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ProfileSandbox.h"
#include "common/Path.h"
#include "profile/ProfileEditor.h"
#include "profile/ProfileFiles.h"
#include "profile/ProfileViewer.h"
#include "settings/Settings.h"

namespace profile {
namespace {

using ui::Icon;
using ui::Message;
using Messages = std::vector<Message>;

class ProfileViewerTest : public profiletest::ProfileSandbox {};

TEST_F(ProfileViewerTest, AProfileNotYetFetched) {
    ProfileViewer w(app, "QLB00002", "花子");
    // load() fills the controls without a modal run, which is enough for looking at them.
    w.load(host);
    EXPECT_EQ(w.lblnetid.caption(), "QLB00002");
    EXPECT_EQ(w.lblhndl.caption(), "花子");
    EXPECT_EQ(w.txtprofile.text(), "このﾕｰｻﾞｰIDのプロフィールは、まだ取得されていません。");
    EXPECT_EQ(w.lblpastprof.caption(), "");
    EXPECT_TRUE(w.swget.enabled());
    EXPECT_TRUE(w.txtprofile.readOnly());
}

TEST_F(ProfileViewerTest, AFetchedProfileWithoutItsHeadAndPrompts) {
    common::CreateFolder(FetchedFolder(app));
    // Of these five lines two are shown: the PROF line and the blank after it are the head, and
    // the line in angle brackets is a prompt.
    common::WriteLines(common::JoinPath(FetchedFolder(app), "QLB00002.prf"),
                       {"PROF QLB00002", "", "ハンドル: 花子", "<リターンキーを押してください>", "趣味: 囲碁"});
    ProfileViewer w(app, "QLB00002", "花子");
    w.load(host);
    EXPECT_EQ(w.txtprofile.text(), "ハンドル: 花子\r\n趣味: 囲碁\r\n");
    const std::string& fetched = w.lblpastprof.caption();
    // The caption opens with 19 bytes of date and time that differ from run to run, so only the
    // text after them and the slash after the year are checked. The assertion keeps both reads
    // within the string.
    ASSERT_GT(fetched.size(), 19u);
    EXPECT_EQ(fetched.substr(19), "に取得");
    EXPECT_EQ(fetched[4], '/');
}

TEST_F(ProfileViewerTest, TheSecondRequestIsDisabled) {
    {
        ProfileViewer w(app, "QLB00002", "花子");
        w.load(host);
        w.swget.click();
        // The button goes off at once, before any reload.
        EXPECT_FALSE(w.swget.enabled());
    }
    EXPECT_EQ(host.messages(), (Messages{{"QLB00002(花子)のプロフィールを次回ASCII netに接続した時に取得します。",
                                          "TOVからの報告", Icon::Exclamation}}));
    EXPECT_EQ(common::ReadLines(RequestsPath(app)), (common::Lines{"QLB00002,QLB00002.prf"}));
    // A new window knows of the request only through what was stored, so this shows that the block
    // outlasts the first window.
    ProfileViewer again(app, "QLB00002", "花子");
    again.load(host);
    EXPECT_FALSE(again.swget.enabled());
    // The block belongs to one user ID, not to the viewer as a whole.
    ProfileViewer other(app, "QLB00003", "次郎");
    other.load(host);
    EXPECT_TRUE(other.swget.enabled());
}

TEST_F(ProfileViewerTest, NoRequestForWhatIsNoUserId) {
    // "../../ab" and "qlb00002" have the right length of eight, so a length check alone would let
    // them through.
    for (const char* id : {"../../ab", "QLB0001", "qlb00002"}) {
        ProfileViewer w(app, id, "誰か");
        w.load(host);
        EXPECT_FALSE(w.swget.enabled()) << id;
        // Clicking the disabled button must do nothing: no message and no request file.
        w.swget.click();
    }
    EXPECT_TRUE(host.messages().empty());
    EXPECT_FALSE(common::FileExists(RequestsPath(app)));
}

class ProfileEditorTest : public profiletest::ProfileSandbox {
protected:
    // Fills every item, the date of birth given, and confirms; true when the window closed.
    bool confirm(const std::string& birthDate, ui::OptionButton ProfileEditor::*sex) {
        bool closed = false;
        ProfileEditor w(app);
        run<ProfileEditor>(w, [&](ProfileEditor& e) {
            e.txtkname.setText("山田太郎");
            e.txtname.setText("やまだたろう");
            e.txthndl.setText("太郎");
            (e.*sex).setValue(true);
            e.txtbirthday.setText(birthDate);
            e.txttelno.setText("03-1234-5678");
            // The one box ticked, which the stored list of shown items must reflect.
            e.chkhndl.setChecked(true);
            e.swok.click();
            // Read before the cancel below, which closes the window too.
            closed = !e.isOpen();
            if (!closed) e.swcan.click();
        });
        return closed;
    }
};

TEST_F(ProfileEditorTest, RefusesEachFaultWithItsMessage) {
    struct Case {
        const char* what;
        bool selfIntro;
        const char* birthDate;
        // A pointer to member lets the table choose an option button before any window exists.
        ui::OptionButton ProfileEditor::*sex;
        Message message;
    };
    // Each case has one fault in otherwise good input. 1964 was a leap year, so 19640229 is valid
    // and the first two cases fail for another reason, while 19650229 does not exist. 20010101 is
    // a real date and is refused all the same.
    const Case cases[] = {
        {"no self-introduction",
         false,
         "19640229",
         &ProfileEditor::swmale,
         {"自己紹介の編集をしてください。", "TOVからのお願い", Icon::Exclamation}},
        {"another sex",
         true,
         "19640229",
         &ProfileEditor::optother,
         {"まだ、男女以外の性別はアスキーネットでサポートされていません。", "TOVからの説明", Icon::Exclamation}},
        {"29 February 1965",
         true,
         "19650229",
         &ProfileEditor::swfemale,
         {"生年月日が正しくありません。", "TOVからの文句", Icon::Exclamation}},
        {"30 February",
         true,
         "19640230",
         &ProfileEditor::swfemale,
         {"生年月日が正しくありません。", "TOVからの文句", Icon::Exclamation}},
        {"2001",
         true,
         "20010101",
         &ProfileEditor::swmale,
         {"生年月日が正しくありません。", "TOVからの文句", Icon::Exclamation}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Makes a case independent of the one before it, whose self-introduction would otherwise
        // still be there.
        common::RemoveFile(SelfIntroPath(app));
        if (c.selfIntro) common::WriteLines(SelfIntroPath(app), {"よろしく"});
        host.clearMessages();
        EXPECT_FALSE(confirm(c.birthDate, c.sex));
        ASSERT_EQ(host.messages().size(), 2u);  // the missing profile on opening, then the refusal
        EXPECT_EQ(host.messages()[1], c.message);
        // Neither file may appear, so the input has to be checked before the first write.
        EXPECT_FALSE(common::FileExists(ProfilePath(app)));
        EXPECT_FALSE(common::FileExists(ShownItemsPath(app)));
    }
}

TEST_F(ProfileEditorTest, StoresTheProfileAndTheHandleAndShowsThemAgain) {
    ProfileEditor empty(app);
    empty.load(host);
    EXPECT_EQ(host.messages(), (Messages{{"プロフィールが登録されていません。", "TOVからの混乱", Icon::Exclamation}}));
    EXPECT_EQ(empty.txtkname.text(), "");
    // Without a self-introduction the confirmation would be refused, as in the first case of the
    // test above.
    common::WriteLines(SelfIntroPath(app), {"よろしく"});
    host.clearMessages();
    EXPECT_TRUE(confirm("19640229", &ProfileEditor::swfemale));
    EXPECT_EQ(host.messages().size(), 1u);  // the missing profile on opening
    const common::Lines lines = common::ReadLines(ProfilePath(app));
    // A line's position tells which item it is, so the seven items left blank keep their empty
    // lines and the telephone number stays the thirteenth.
    EXPECT_EQ(lines, (common::Lines{"山田太郎", "やまだたろう", "太郎", "f", "19640229", "", "", "", "", "", "", "",
                                    "03-1234-5678"}));
    // The items are numbered from 1: index 2 holds item 3, the ticked handle, and index 3 holds
    // item 4, left unticked.
    EXPECT_EQ(common::ReadLines(ShownItemsPath(app))[2], "3,y");
    EXPECT_EQ(common::ReadLines(ShownItemsPath(app))[3], "4,n");
    EXPECT_EQ(app.settings.hndl, "太郎");
    // The test itself does not save here, so the handle can be in the file only if confirming
    // saved the settings.
    const common::Lines ini = common::ReadLines(app.iniPath());
    EXPECT_NE(std::find(ini.begin(), ini.end(), "hndl=太郎"), ini.end()) << "saved";

    host.clearMessages();
    // A fresh window, so what it shows must come from the files.
    ProfileEditor again(app);
    again.load(host);
    EXPECT_TRUE(host.messages().empty());
    EXPECT_EQ(again.txthndl.text(), "太郎");
    EXPECT_EQ(again.txttelno.text(), "03-1234-5678");
    EXPECT_TRUE(again.swfemale.value());
    EXPECT_FALSE(again.swmale.value());
    EXPECT_TRUE(again.chkhndl.checked());
    EXPECT_FALSE(again.chkkname.checked());
}

TEST_F(ProfileEditorTest, SelfIntroductionIsCreatedThenShown) {
    SelfIntroEditor w(app);
    run<SelfIntroEditor>(w, [](SelfIntroEditor& e) {
        EXPECT_EQ(e.txtedit.text(), "");
        e.txtedit.setText("はじめまして。\r\n囲碁が好きです。");
        e.swok.click();
        EXPECT_FALSE(e.isOpen());
    });
    EXPECT_EQ(host.messages(),
              (Messages{{"プロフィール情報がありませんでした。新規に作成します。", "", Icon::Exclamation}}));
    // The control separates lines with \r\n; the file gets them as two separate lines.
    EXPECT_EQ(common::ReadLines(SelfIntroPath(app)), (common::Lines{"はじめまして。", "囲碁が好きです。"}));
    host.clearMessages();
    SelfIntroEditor again(app);
    again.load(host);
    EXPECT_TRUE(host.messages().empty());
    // No line break is added after the last line on the way back, unlike in the viewer, whose text
    // ends with one.
    EXPECT_EQ(again.txtedit.text(), "はじめまして。\r\n囲碁が好きです。");
}

TEST_F(ProfileEditorTest, SelfIntroductionCancelledWritesNothing) {
    SelfIntroEditor w(app);
    run<SelfIntroEditor>(w, [](SelfIntroEditor& e) {
        // Gives the cancel something to discard.
        e.txtedit.setText("下書き");
        e.swcan.click();
    });
    EXPECT_FALSE(common::FileExists(SelfIntroPath(app)));
    EXPECT_EQ(w.closedAs(), ui::Closed::Cancelled);
}

}  // namespace
}  // namespace profile
