/*
 * Builds the program's main window and ties its menu items and picture buttons to the commands of
 * the other modules. The constructor assembles the menu tree, assigns the actions, disables items
 * left without one, and then sets up the tool bar and the layout. Most actions open a modal window
 * or call one function with the shared application context. Activation refreshes the unsent count,
 * and unloading saves the settings.
 */
#include "app/MainWindow.h"

#include <algorithm>
#include <optional>

#include "common/TextFile.h"

#include "app/LogFilePicker.h"
#include "app/MessageCommands.h"
#include "context/SettingsFile.h"
#include "library/LibraryCommands.h"
#include "outbox/SentMailWindow.h"
#include "outbox/UnsentCount.h"
#include "outbox/UnsentWindows.h"
#include "outbox/UserIdWindows.h"
#include "patrol/BaseNoteSelectionWindow.h"
#include "patrol/PatrolDialog.h"
#include "patrol/PatrolEnvironmentWindow.h"
#include "patrol/PatrolForumListWindow.h"
#include "patrol/ProgressWindow.h"
#include "patrol/ScheduleWindow.h"
#include "platform/ProgramFiles.h"
#include "profile/TransferWindow.h"
#include "reader/InformationWindows.h"
#include "reader/MailLogWindows.h"
#include "reader/NewArrivalsWindow.h"
#include "reader/ReadingSequences.h"
#include "search/SearchWindow.h"
#include "setup/InstallationStatusWindow.h"
#include "setup/LogEnvironmentWindow.h"
#include "setup/PostingEnvironmentWindow.h"
#include "setup/SystemEnvironmentWindow.h"
#include "store/ForumSettingWindow.h"
#include "store/ForumTorokuWindow.h"
#include "store/OldVersionWindow.h"
#include "terminal/CommunicationSettings.h"
#include "terminal/Terminal.h"

namespace app {

namespace {

// Pairs a button with its text. The pointer to member lets the table exist before any window does;
// setUpToolBar applies it to its own window.
struct ToolButton {
    ui::PictureButton MainWindow::*button;
    const char* status;
};

// The text serves twice, as the tool tip and as the caption of the status line while the mouse is
// over the button.
const ToolButton kToolButtons[] = {
    {&MainWindow::Image1, "通常巡回ｽｹｼﾞｭｰﾙに沿ってASCII netに接続します"},
    {&MainWindow::Image2, "ﾗｲﾌﾞﾗﾘｰからのﾀﾞｳﾝﾛｰﾄﾞのためにASCII netに接続します"},
    {&MainWindow::Image3, "ASCII netの未読ﾛｸﾞを参照します"},
    {&MainWindow::Image4, "ASCII netの最新のﾛｸﾞを参照します"},
    {&MainWindow::Image5, "ASCII netの過去のﾛｸﾞを参照します"},
    {&MainWindow::Image6, "ASCII netの受信ﾒｰﾙを参照します"},
    {&MainWindow::Image7, "ﾌｧｲﾙを指定してASCII netのﾛｸﾞを参照します"},
};

// Opens a window of the type modally.
template <class W, class... Args>
void ShowModal(context::App& app, Args&&... args) {
    // The window lives only for this call, so each opening starts from a newly constructed one and
    // nothing typed into an earlier one stays in the object.
    W window(app, std::forward<Args>(args)...);
    app.host.showModal(window);
}

// Disables every item below `menu` that has no action yet.
void DisableItemsWithoutAction(ui::MenuItem& menu) {
    // Goes down into submenus and tests only the items at their ends. An item that has a submenu
    // stays enabled even when everything below it is disabled.
    for (ui::MenuItem* item : menu.items()) {
        if (!item->items().empty()) {
            DisableItemsWithoutAction(*item);
        } else if (!item->onClick) {
            item->setEnabled(false);
        }
    }
}

}  // namespace

// The menus keep to the members of this object and the actions capture this, so the window must
// stay at its address as long as an item can be clicked.
MainWindow::MainWindow(context::App& app) : AppWindow(app, "QUILL_BAY", "Quillbay for ASCII net") {
    setMainWindow(true);
    setHelpTopic(3000);

    // The two submenus are filled first and then placed in the settings menu like ordinary items.
    // The order in each list is the order given to the menu, and an item left out of these lists
    // is not reached by the disabling pass below.
    menuenv.setItems({&menusystem, &MENULOGENV, &MENUEDITENV, &MENUJUNKAIENV, &MENULIBFNC, &MENUDIR});
    menutblsetting.setItems({&menuuserid, &menuforumsetting});
    MENUCFG.setItems({&menuenv, &menuforumset, &menuforuminit, &menutblsetting, &MENUSCEDULE, &menunetwork,
                      &menuenvcommunication, &menuoldverlog, &MENUQUIT});
    menuedit.setItems({&MENUMAKEBASE, &MENUMAKERES, &menueditcmnt, &MENUMEDIT, &menumailedit});
    MENUBRO.setItems({&menunewlogview, &menunewlogshow, &MENUPASTLOGVIEW, &MENUMBRO, &menusendmail, &menuowncommentview,
                      &MENUINFBRO, &MENUFILELOG, &MENULOGVIEW, &menusearch});
    MUNEACESS.setItems({&MENUACHIDEJ, &menujunkaiset, &MENUACHIDEY, &MENULIBHYO, &MENULIBDOWN});
    MENUHELPT.setItems({&MENUHELPIDX, &MENUGROHELP, &menuinstst, &MENUPROHELP, &menuslimemail});
    // Separators belong to the item that follows them, so moving an item in the lists above takes
    // its separator along.
    menuforumset.setSeparatorBefore(true);
    MENUSCEDULE.setSeparatorBefore(true);
    MENUQUIT.setSeparatorBefore(true);
    menueditcmnt.setSeparatorBefore(true);
    MENUMEDIT.setSeparatorBefore(true);
    menusendmail.setSeparatorBefore(true);
    MENUFILELOG.setSeparatorBefore(true);
    menusearch.setSeparatorBefore(true);
    MENULIBHYO.setSeparatorBefore(true);
    MENUPROHELP.setSeparatorBefore(true);
    setMenuBar({&MENUCFG, &menuedit, &MENUBRO, &MUNEACESS, &MENUHELPT});

    // Asks for the close instead of forcing it.
    MENUQUIT.onClick = [this] { requestClose(); };
    menuforumset.onClick = [this] { ShowModal<store::ForumSettingWindow>(m_app); };
    menuforuminit.onClick = [this] { ShowModal<store::ForumTorokuWindow>(m_app); };
    menusystem.onClick = [this] { ShowModal<setup::SystemEnvironmentWindow>(m_app); };
    MENULOGENV.onClick = [this] { ShowModal<setup::LogEnvironmentWindow>(m_app); };
    MENUEDITENV.onClick = [this] { ShowModal<setup::PostingEnvironmentWindow>(m_app); };
    MENUDIR.onClick = [this] { m_app.open.directorySettings(m_app); };
    menuinstst.onClick = [this] { ShowModal<setup::InstallationStatusWindow>(m_app); };
    MENUFILELOG.onClick = [this] { ReadLogFile(m_app); };
    menuuserid.onClick = [this] { ShowModal<outbox::UserIdTableWindow>(m_app); };
    MENUMAKEBASE.onClick = [this] { MakeBaseNotes(m_app); };
    MENUMAKERES.onClick = [this] { MakeResponses(m_app); };
    menueditcmnt.onClick = [this] { ShowModal<outbox::UnsentNotesWindow>(m_app); };
    MENUMEDIT.onClick = [this] { outbox::WriteMail(m_app); };
    menumailedit.onClick = [this] { ShowModal<outbox::UnsentMailsWindow>(m_app); };
    MENUMBRO.onClick = [this] { reader::ReadReceivedMail(m_app); };
    menunewlogshow.onClick = [this] { reader::ReadLatestLogs(m_app); };
    MENUPASTLOGVIEW.onClick = [this] { reader::ReadPastLogs(m_app); };
    MENULOGVIEW.onClick = [this] { reader::ReadForumHistory(m_app); };
    MENUINFBRO.onClick = [this] { reader::ReadInformation(m_app); };
    menusearch.onClick = [this] { ShowModal<search::SearchWindow>(m_app); };
    menunewlogview.onClick = [this] { reader::ReadNewArrivals(m_app); };
    // Sent mail and the user's own comments share one window class; the string selects which of
    // the two it shows.
    menusendmail.onClick = [this] { ShowModal<outbox::SentMailWindow>(m_app, "sendmailsel"); };
    menuowncommentview.onClick = [this] { ShowModal<outbox::SentMailWindow>(m_app, "sendcmntsel"); };
    menuslimemail.onClick = [this] { MailToSupport(m_app); };
    menuforumsetting.onClick = [this] { patrol::OpenForumList(m_app); };
    // The schedule settings themselves; the calendar alone would choose a date for nothing.
    MENUSCEDULE.onClick = [this] { patrol::OpenScheduleSettings(m_app); };
    menunetwork.onClick = [this] { ShowModal<profile::TransferWindow>(m_app); };
    menuenvcommunication.onClick = [this] { m_app.open.communicationSettings(m_app, true); };
    MENUJUNKAIENV.onClick = [this] { patrol::OpenPatrolEnvironment(m_app); };
    menuoldverlog.onClick = [this] {
        store::OldVersionWindow window(m_app);
        m_app.host.showModal(window);
    };
    MENUACHIDEJ.onClick = [this] { patrol::RunPatrolDialog(m_app); };
    menujunkaiset.onClick = [this] {
        // The new arrivals open only if the choice of base notes reports true; otherwise the
        // command ends here.
        if (patrol::ChooseBaseNotes(m_app)) m_app.open.newArrivals(m_app);
    };
    MENUACHIDEY.onClick = [this] { terminal::StartTerminalAlone(m_app); };
    MENULIBFNC.onClick = [this] { library::LibrarySettings(m_app); };
    MENULIBHYO.onClick = [this] { library::ChooseLibrary(m_app); };
    MENULIBDOWN.onClick = [this] { library::DownloadLibrary(m_app); };
    MENUHELPIDX.onClick = [this] { m_app.host.showHelpIndex(); };
    // The same topic number that the constructor sets as the help topic of this window.
    MENUGROHELP.onClick = [this] { m_app.host.showHelp(3000); };
    MENUPROHELP.onClick = [this] { showProductInformation(); };
    // Has to come after the last onClick assignment above: an item whose action were assigned
    // later would already be disabled and stay so.
    for (ui::MenuItem* menu : menuBar()) DisableItemsWithoutAction(*menu);

    setUpToolBar();
    lblstatus.setSizeHint(48);
    lblcount.setSizeHint(30);
    // The stretch after Image7 keeps the buttons together at the left, and the one between the
    // labels pushes the unsent count to the right edge.
    setLayout(ui::Column(
        {ui::Framed(toolpict, ui::Row({Image1, Image2, Image3, Image4, Image5, Image6, Image7, ui::Stretch()})),
         ui::Row({lblstatus, ui::Stretch(), lblcount})}));
}

// Works in two passes: the loop gives the buttons their common behaviour from the table, then each
// gets its own action. Five of the actions equal those of menu items; Image1 and Image3 call
// functions of their own, RunPatrolButton and ShowNewArrivals, where the menu uses RunPatrolDialog
// and ReadNewArrivals.
void MainWindow::setUpToolBar() {
    // Entering the frame around the buttons clears the text that the last button left in the
    // status line.
    toolpict.onMouseEnter = [this] { lblstatus.setCaption(""); };
    for (const ToolButton& tool : kToolButtons) {
        ui::PictureButton& button = this->*tool.button;
        button.setToolTip(tool.status);
        // Copies the pointer, not the table row; the text is a string literal and outlives the
        // window.
        button.onMouseEnter = [this, status = tool.status] { lblstatus.setCaption(status); };
        // The captured reference is bound to the member button, not to something local to the
        // loop, so it is still valid when the mouse event arrives.
        button.onMouseDown = [&button] { button.setPressed(true); };
        button.onMouseUp = [&button] { button.setPressed(false); };
        // Enabled below, each with the work it starts.
        button.setEnabled(false);
    }
    Image1.onClick = [this] { patrol::RunPatrolButton(m_app); };
    Image4.onClick = [this] { reader::ReadLatestLogs(m_app); };
    Image5.onClick = [this] { reader::ReadPastLogs(m_app); };
    Image3.onClick = [this] { reader::ShowNewArrivals(m_app); };
    Image6.onClick = [this] { reader::ReadReceivedMail(m_app); };
    Image2.onClick = [this] { library::ChooseLibrary(m_app); };
    Image7.onClick = [this] { ReadLogFile(m_app); };
    // A button added to the table must also be added here, or it stays disabled from the loop
    // above.
    for (ui::PictureButton* button : {&Image1, &Image2, &Image3, &Image4, &Image5, &Image6, &Image7})
        button->setEnabled(true);
}

// Counts afresh at each activation, so the commands that queue or delete items need not tell this
// window about it.
void MainWindow::onActivate() { lblcount.setCaption(outbox::UnsentCountText(outbox::CountUnsent(m_app))); }

void MainWindow::onUnload() {
    // Settings changed in memory during the session are written here, before the help is closed.
    context::SaveSettings(m_app);
    m_app.host.closeHelp();
}

void MainWindow::showProductInformation() {
    // The release shown is the time of the program file in the data directory, so it follows the
    // file there and not a constant in the code.
    std::string program = m_app.dataPath(std::string(platform::kProgramFileName));
    m_app.host.message(m_app.programVersion + " release " + common::FileTimeText(program), "TOVからの報告",
                       ui::Icon::Information);
}

}  // namespace app
