/*
 * Drives the main window through a host that records messages, help calls and opened windows, so
 * that menus and tool buttons can be clicked without a screen. A click reaches other windows
 * through the app's openers, which the fixture connects before a window is created. Where a window
 * would wait for the member, a handler registered under its name answers it during the click.
 * Tests write the data files a menu needs before clicking, then check what the host recorded, the
 * window's own captions or the files left behind.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/AppSandbox.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "common/Path.h"
#include "common/TextFile.h"
#include "context/SettingsFile.h"
#include "platform/HelpFile.h"
#include "settings/Settings.h"
#include "ui/FileControls.h"
#include "ui/ListControls.h"

namespace app {
namespace {

class MainWindowTest : public testsupport::AppSandbox {
protected:
    // The openers are connected first for all tests here. A test that wants to observe one
    // replaces it afterwards, as the patrol test does with newArrivals.
    MainWindowTest() {
        ConnectOpeners(app);
        context::LoadSettings(app);
    }
    // Replaces both outbox files whole, so an empty list also clears what an earlier case left.
    void writeOutbox(const common::Lines& comments, const common::Lines& mails) {
        common::WriteLines(app.dataPath("comment.dat"), comments);
        common::WriteLines(app.dataPath("email.dat"), mails);
    }
};

// A menu item that can be chosen: enabled, and a sub-menu with such an item.
bool Usable(const ui::MenuItem& item) {
    // A disabled item rules out everything below it. An enabled one without children counts by
    // itself, while a sub-menu needs at least one usable item at some depth, so an enabled menu
    // full of disabled items is not usable.
    if (!item.enabled()) return false;
    if (item.items().empty()) return true;
    return std::any_of(item.items().begin(), item.items().end(), [](const ui::MenuItem* i) { return Usable(*i); });
}

// Adds the item before its children, down to the deepest level. The pointers refer to items of the
// window, so the window must outlive the collected list.
void CollectMenuItems(const ui::MenuItem& item, std::vector<const ui::MenuItem*>& all) {
    all.push_back(&item);
    for (const ui::MenuItem* child : item.items()) CollectMenuItems(*child, all);
}

// The main window's help topic names a menu item by its caption with the
// mnemonic, "ログ登録(&L)"; an item that cannot be chosen yet is not offered there.
TEST_F(MainWindowTest, TheHelpOffersOnlyMenuItemsThatCanBeChosen) {
    const auto help = platform::HelpFile::Load(std::string(QUILLBAY_RELEASE_DIR) + "/quillbay.hlp");
    ASSERT_TRUE(help);
    MainWindow w(app);
    ASSERT_NE(help->topic(w.helpTopic()), nullptr);
    std::string text;
    // The line break after each help line keeps a caption from matching across two lines.
    for (const std::string& line : help->topic(w.helpTopic())->lines) text += line + "\n";
    std::vector<const ui::MenuItem*> items;
    for (const ui::MenuItem* menu : w.menuBar()) CollectMenuItems(*menu, items);
    int offered = 0;
    for (const ui::MenuItem* item : items) {
        std::string caption = item->caption();
        // The help is searched for the caption without its trailing dots, while the mnemonic stays
        // in, so "ログ登録(&L)..." would be sought as "ログ登録(&L)".
        if (caption.ends_with("...")) caption.resize(caption.size() - 3);
        if (text.find(caption) == std::string::npos) continue;
        ++offered;
        EXPECT_TRUE(Usable(*item)) << item->name() << " " << caption;
    }
    // Items the help does not mention are skipped above, so without this floor the test would pass
    // even if no caption matched at all.
    EXPECT_GE(offered, 5);
}

TEST_F(MainWindowTest, CountsUnsentItemsOnEveryActivation) {
    // In the first case the three records marked noup or NOUP count, while updt, the damaged line
    // and the record with the open quote do not, which gives 3; its one mail is marked send and
    // gives 0. In the last case a mail to two IDs counts once.
    const struct {
        common::Lines comments, mails;
        const char* expected;
    } cases[] = {
        {{R"("SPC","BASE","題",0,"noup","1997-04-01","base1.txt","")",
          R"("SPC","RES","題",3,"NOUP"," ","res1.txt"," ")", R"("SPC","RES","題",4,"noup"," ","res2.txt"," ")",
          R"("SPC","RES","題",5,"updt"," ","res3.txt"," ")", "damaged,line",
          R"("SPC","RES","題",6,"noup"," ","res4.txt"," )"},  // eight fields, but a quote left open
         {R"("QLB00001","mail1.txt","件名","send","1997-04-02")"},
         "未送信数　3 発言 / 0 電子メール"},
        {{}, {}, "未送信数　なし"},
        {{}, {R"("QLB00001 QLB00002","mail2.txt","件名","NOSEND","1997-04-02")"}, "未送信数　0 発言 / 1 電子メール"},
    };
    // One window serves all cases, so each activation has to read the files again and replace the
    // caption of the case before, down to "なし" when both are empty.
    MainWindow w(app);
    host.open(w);
    for (const auto& c : cases) {
        writeOutbox(c.comments, c.mails);
        w.activate();
        EXPECT_EQ(w.lblcount.caption(), c.expected);
    }
}

TEST_F(MainWindowTest, QuittingSavesTheSettingsAndClosesHelp) {
    MainWindow w(app);
    host.open(w);
    w.setPosition(40, 20);
    app.settings.hndl = "はなこ";
    w.MENUQUIT.click();
    EXPECT_FALSE(w.isOpen());
    EXPECT_EQ(host.helpCalls(), std::vector<int>{0});
    // A second app on the same system directory sees just what was saved, whereas the first would
    // still hold the changed values in memory.
    context::App reread(host, systemDir());
    context::LoadSettings(reread);
    EXPECT_EQ(reread.settings.hndl, "はなこ");
    // The saved place is 15 times the window position: 40 gives 600 from the left and 20 gives 300
    // from the top.
    EXPECT_EQ(reread.settings.ileft, 600) << "the window place is remembered before saving";
    EXPECT_EQ(reread.settings.itop, 300);
}

TEST_F(MainWindowTest, AnUnreadableForumListGoesToTheFatalErrorReport) {
    const std::string list = app.dataPath("frmlist.txt");
    writeFile(list, "\"FSPC\",\"パソコン\"\r\n");
    // Taking away the read permission does not stop every user, so the test is skipped where the
    // file can still be read.
    if (!makeUnreadable(list)) GTEST_SKIP() << "this user reads files without permission";
    MainWindow w(app);
    host.open(w);
    // The answer is set before the click because the report asks its question while the click is
    // running.
    host.answer(ui::Answer::No);
    w.menuforuminit.click();
    ASSERT_EQ(host.messages().size(), 2u);
    EXPECT_EQ(host.messages()[0].title, "TOVからの緊急通告");
    EXPECT_NE(host.messages()[0].text.find(list), std::string::npos);
    EXPECT_TRUE(w.isOpen()) << "the program goes on";
}

TEST_F(MainWindowTest, ToolBarShowsStatusTextsAndThePressedLook) {
    MainWindow w(app);
    host.open(w);
    w.Image3.mouseEnter();
    EXPECT_EQ(w.lblstatus.caption(), "ASCII netの未読ﾛｸﾞを参照します");
    // The tool bar's background has no text of its own, so entering it clears the text of the
    // button left behind.
    w.toolpict.mouseEnter();
    EXPECT_EQ(w.lblstatus.caption(), "");
    w.Image1.onMouseDown();
    EXPECT_TRUE(w.Image1.pressed());
    w.Image1.onMouseUp();
    EXPECT_FALSE(w.Image1.pressed());
}

TEST_F(MainWindowTest, MenusCarryTheirShortcutsAndOnlyWorkingItemsAreEnabled) {
    MainWindow w(app);
    EXPECT_EQ(w.findMenu("MENUQUIT")->ctrlKey(), 'Q');
    EXPECT_EQ(w.findMenu("MENUACHIDEY")->ctrlKey(), 'T');
    EXPECT_EQ(w.findMenu("MENUACHIDEJ")->ctrlKey(), 'A');
    EXPECT_EQ(w.findMenu("menusearch")->ctrlKey(), 'K');
    EXPECT_EQ(w.findMenu("MENUFILELOG")->ctrlKey(), 'F');
    for (const char* on : {"MENUACHIDEJ",        "MENUACHIDEY",      "MENUDIR",         "MENUEDITENV",
                           "MENUFILELOG",        "MENUGROHELP",      "MENUHELPIDX",     "MENUINFBRO",
                           "MENUJUNKAIENV",      "MENULIBDOWN",      "MENULIBFNC",      "MENULIBHYO",
                           "MENULOGENV",         "MENULOGVIEW",      "MENUMAKEBASE",    "MENUMAKERES",
                           "MENUMBRO",           "MENUMEDIT",        "MENUPASTLOGVIEW", "MENUPROHELP",
                           "MENUQUIT",           "MENUSCEDULE",      "menueditcmnt",    "menuenvcommunication",
                           "menuforumset",       "menuforumsetting", "menuinstst",      "menumailedit",
                           "menunetwork",        "menunewlogshow",   "menunewlogview",  "menuoldverlog",
                           "menuowncommentview", "menusendmail",     "menuslimemail",   "menusystem",
                           "menuuserid",         "menusearch",       "menujunkaiset"}) {
        EXPECT_TRUE(w.findMenu(on)->enabled()) << on;
    }
    for (ui::PictureButton* on : {&w.Image1, &w.Image2, &w.Image3, &w.Image4, &w.Image5, &w.Image6, &w.Image7})
        EXPECT_TRUE(on->enabled()) << on->name();
    // Every item works now; none is left disabled.
    std::vector<const ui::MenuItem*> items;
    // This walk also covers items that the list of names above leaves out, so a new item that
    // starts disabled fails here.
    for (const ui::MenuItem* menu : w.menuBar()) CollectMenuItems(*menu, items);
    for (const ui::MenuItem* item : items) EXPECT_TRUE(item->enabled()) << item->name();
    for (const char* submenu :
         {"MENUCFG", "menuenv", "menutblsetting", "menuedit", "MENUBRO", "MUNEACESS", "MENUHELPT"}) {
        EXPECT_TRUE(w.findMenu(submenu)->enabled()) << submenu << " holds a working item";
    }
}

TEST_F(MainWindowTest, TheSettingsMenusOpenTheirWindows) {
    MainWindow w(app);
    host.open(w);
    const std::pair<const char*, const char*> kMenus[] = {
        {"menusystem", "systemenvironment"},  {"MENULOGENV", "envirnmentfrm"}, {"MENUEDITENV", "editenvironment"},
        {"menuinstst", "frmenvironmentinit"}, {"MENUDIR", "dirset"},           {"MENUFILELOG", "FILESELG"},
        {"menusearch", "searchfrm"}};
    for (const auto& [menu, window] : kMenus) {
        // The handler cancels the window as soon as it opens, so that the click can return and the
        // next menu can be tried.
        host.onWindow(window, [](ui::Window& opened) { opened.cancel(); });
        w.findMenu(menu)->click();
        // The next line reads the last element, which must not be done on an empty list, so this
        // check ends the test instead of going on.
        ASSERT_FALSE(host.opened().empty());
        EXPECT_EQ(host.opened().back(), window) << menu;
    }
    w.Image7.click();
    EXPECT_EQ(host.opened().back(), "FILESELG") << "the tool button does as MENUFILELOG";
}

// A member who cancelled the choice of a two-step patrol comes back to it from the menu.
TEST_F(MainWindowTest, TheBaseNoteMenuReopensTheChoiceOfATwoStepPatrol) {
    // The unfinished patrol consists of three files: forum.dat knows the forum, tovinit.txt pairs
    // its ID with a capture, and that capture in the log directory holds the base notes to choose
    // from.
    common::WriteLines(app.dataPath("forum.dat"), {R"("FPC","パソコン通信",-1,"none","1997-04-14")"});
    common::WriteLines(common::JoinPath(app.settings.uploaddir, "tovinit.txt"), {"FPC,FPC.ini"});
    common::WriteLines(common::JoinPath(app.settings.logdir, "FPC.ini"),
                       {"[ INDEX ] パソコン通信 (FPC)", "Date___No_Creator_Res_Title______________",
                        "970415  1 QLB12345  3 最初の話題", "** End **"});
    int arrivals = 0;
    // Replaces the opener the fixture connected, so that a patrol which went on despite the cancel
    // would show as a count above 0.
    app.open.newArrivals = [&arrivals](context::App&) { ++arrivals; };
    MainWindow w(app);
    host.open(w);
    std::vector<std::string> forums, notes;
    // The lists are copied inside the handler, while the choice window is open, and compared after
    // the click has returned.
    host.onWindow("junkaiset", [&](ui::Window& choice) {
        forums = static_cast<ui::ComboBox*>(choice.find("cmbforum"))->items();
        notes = static_cast<ui::ListBox*>(choice.find("lstbase"))->items();
        choice.find("swcan")->click();
    });
    w.menujunkaiset.click();
    EXPECT_EQ(host.opened().back(), "junkaiset");
    EXPECT_EQ(forums, std::vector<std::string>{"(FPC)パソコン通信"});
    // Of the four lines in the capture just the note itself is offered; the index heading, the
    // column titles and the end mark are left out.
    EXPECT_EQ(notes, std::vector<std::string>{"970415  1 QLB12345  3 最初の話題"});
    EXPECT_EQ(arrivals, 0) << "cancelled: no patrol, nothing new";
    // The file has to survive the cancel, as the choice is reopened from it the next time.
    EXPECT_TRUE(common::FileExists(common::JoinPath(app.settings.uploaddir, "tovinit.txt")));
}

TEST_F(MainWindowTest, LogRegistrationAddsFilesFromTheFilePicker) {
    common::WriteLines(common::JoinPath(app.settings.logdir, "0414.log"), {"log"});
    MainWindow w(app);
    host.open(w);
    std::vector<std::string> patterns, added;
    // Two windows are nested here: the menu opens the registration, whose file button opens this
    // picker. SWOK closes the picker with the first file selected, and the registration's handler
    // can then read its list.
    host.onWindow("filesellect", [&](ui::Window& picker) {
        patterns = static_cast<ui::ComboBox*>(picker.find("FILETYPECMB"))->items();
        static_cast<ui::FileList*>(picker.find("Filesel"))->setSelected(0, true);
        picker.find("SWOK")->click();
    });
    host.onWindow("forumsetting", [&](ui::Window& registration) {
        registration.find("swforumfilesel")->click();
        added = static_cast<ui::ListBox*>(registration.find("logfilelist"))->items();
        registration.close();
    });
    w.menuforumset.click();
    EXPECT_EQ(patterns, (std::vector<std::string>{"*.log;*.txt", "*.*"}));
    // The picker hands over the full path in the log directory and not the bare file name.
    EXPECT_EQ(added, std::vector<std::string>{common::JoinPath(app.settings.logdir, "0414.log")});
}

TEST_F(MainWindowTest, TheScheduleMenusOpenTheScheduleAndTheForumList) {
    common::WriteLines(common::JoinPath(app.settings.tovdir, "forum.dat"), {R"("FPC","会",1,"none","none")"});
    MainWindow w(app);
    host.open(w);
    for (const char* window : {"junkaisetting", "frmjunkai"})
        host.onWindow(window, [](ui::Window& opened) { opened.close(); });
    w.MENUSCEDULE.click();
    w.menuforumsetting.click();
    // The forum registration's next step is the schedule too.
    app.open.patrolSettings(app);
    // The host keeps the opened windows in order, so the third entry comes from the direct call of
    // patrolSettings.
    EXPECT_EQ(host.opened(), (std::vector<std::string>{"junkaisetting", "frmjunkai", "junkaisetting"}));
}

TEST_F(MainWindowTest, HelpAndProductInformation) {
    MainWindow w(app);
    host.open(w);
    w.MENUHELPIDX.click();
    w.MENUGROHELP.click();
    EXPECT_EQ(host.helpCalls(), (std::vector<int>{-1, 3000}));
    w.MENUPROHELP.click();
    ASSERT_EQ(host.messages().size(), 1u);
    // Searching backwards from position 0 finds the text only at the very start, so this checks a
    // prefix. The rest varies with the release, so the next line compares just its length with
    // that of a sample date and time.
    EXPECT_EQ(host.messages()[0].text.rfind("Quillbay ver1.00 release ", 0), 0u);
    EXPECT_EQ(host.messages()[0].text.size(), std::string("Quillbay ver1.00 release 1997/04/15 12:00:00").size());
}

TEST_F(MainWindowTest, StartingTheTerminalAloneChecksItsDirectory) {
    app.settings.hidetermdir = common::JoinPath(root(), "nowhere");
    MainWindow w(app);
    host.open(w);
    w.MENUACHIDEY.click();
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(host.messages()[0].title, "TOVからの問題提示");

    // This directory exists, so the first check passes and the start itself fails, which brings a
    // different message from that for a missing directory.
    app.settings.hidetermdir = terminalDir();  // holds a file that is not a program
    host.clearMessages();
    w.MENUACHIDEY.click();
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(host.messages()[0].text, "既に秀termが起動しているか、よくわからない理由で何かが起きたかもしれない。");
}

}  // namespace
}  // namespace app
