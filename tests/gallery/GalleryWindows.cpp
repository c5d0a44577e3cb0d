/*
 * Pairs window names with functions that each make one window, filled with sample data. Nothing is
 * written or opened until such a function is called; it then puts the files and settings its
 * window needs in place and constructs the window. The functions call SampleApp() afresh each time
 * and count on getting the same application, so what one entry writes or changes can still be
 * there for the next. An entry should therefore prepare everything it needs itself and not rely on
 * its place in the table.
 */
#include "GalleryWindows.h"

#include "ControlSampler.h"
#include "SampleApp.h"
#include "SampleOutbox.h"
#include "SampleHistories.h"
#include "SampleReader.h"
#include "app/DirectoryChooser.h"
#include "app/DirectoryPicker.h"
#include "app/DirectorySettingsWindow.h"
#include "app/FilePicker.h"
#include "app/LogFilePicker.h"
#include "app/MainWindow.h"
#include "common/Path.h"
#include "common/TextFile.h"
#include "library/ConditionsWindow.h"
#include "library/DownloadWindow.h"
#include "library/LibraryChoiceWindow.h"
#include "library/LibraryEnvironmentWindow.h"
#include "library/LibraryStore.h"
#include "outbox/BaseNoteComposeWindow.h"
#include "outbox/MailViewer.h"
#include "outbox/MailWindow.h"
#include "outbox/ResponseWindow.h"
#include "outbox/SentMailWindow.h"
#include "outbox/UnsentWindows.h"
#include "outbox/UserIdWindows.h"
#include "patrol/BaseNoteSelectionWindow.h"
#include "patrol/CalendarWindow.h"
#include "patrol/PatrolDialog.h"
#include "patrol/PatrolEnvironmentWindow.h"
#include "patrol/PatrolForumListWindow.h"
#include "patrol/ProgressWindow.h"
#include "patrol/ScheduleWindow.h"
#include "patrol/TimedStart.h"
#include "platform/HelpFile.h"
#include "profile/PasswordWindow.h"
#include "profile/ProfileEditor.h"
#include "profile/ProfileViewer.h"
#include "profile/TransferWindow.h"
#include "reader/ContinuousLogWindow.h"
#include "reader/HistoryBaseNoteWindow.h"
#include "reader/HistoryWindows.h"
#include "reader/InformationWindows.h"
#include "reader/LogShowWindow.h"
#include "reader/LogViewBaseNoteWindow.h"
#include "reader/MailLogWindows.h"
#include "reader/MessageWindow.h"
#include "reader/NewArrivalsWindow.h"
#include "reader/ResponseHistoryWindow.h"
#include "reader/ResponseListWindow.h"
#include "search/SearchWindow.h"
#include "setup/InstallationStatusWindow.h"
#include "setup/LogEnvironmentWindow.h"
#include "setup/PostingEnvironmentWindow.h"
#include "setup/SystemEnvironmentWindow.h"
#include "standin/DemoState.h"
#include "standin/window/SessionWindow.h"
#include "store/BaseNoteChooser.h"
#include "store/BaseNoteList.h"
#include "store/BaseNoteNumberWindow.h"
#include "store/ForumChooser.h"
#include "store/ForumRegistry.h"
#include "store/ForumSettingWindow.h"
#include "store/ForumTorokuWindow.h"
#include "store/ForumUpdateWindow.h"
#include "store/OldVersionWindow.h"
#include "terminal/CommunicationSettings.h"

namespace gallery {

namespace {

// Forums with a weekly and a monthly schedule, as the patrol windows show them.
std::vector<store::ForumRecord> SampleSchedules() {
    // The last two fields are dates or "none". Those of FPC lie seven days apart, while FTOKYO has
    // neither.
    return {{"FPC", "パソコン通信フォーラム", "-36", "1997-04-10", "1997-04-17"},
            {"FMAC", "マッキントッシュフォーラム", "1", "none", "1997-04-15"},
            {"FTOKYO", "東京フォーラム", "0", "none", "none"}};
}

// The simulated service's demo state, for the stand-in terminal's window.
const standin::ServiceState& SampleService() {
    // Seeded once, on the first call. Being static, the state outlives the windows that are given
    // a reference to it.
    static const standin::ServiceState state = [] {
        standin::ServiceState seeded(ProcessFolder("sample-service"));
        standin::SeedDemoState(seeded);
        return seeded;
    }();
    return state;
}

std::unique_ptr<ui::Window> SampleSession() {
    auto window = std::make_unique<standin::SessionWindow>(SampleService(), common::Clock::FromEnvironment());
    // Sent one at a time, as a user would type them: the ID, then the password, then a command.
    // The order matters, since the command is meant for a member who has logged on, and the window
    // then shows the whole exchange.
    for (const char* line : {standin::kDemoMemberId, standin::kDemoPassword, "forums"}) {
        window->txtinput.setText(line);
        window->swsend.click();
    }
    return window;
}

// The sample bulletins, logs and arrivals written, then the window made.
template <class W, class... Args>
std::function<std::unique_ptr<ui::Window>()> Reader(Args... args) {
    // Captures by value, because args are gone once Reader returns. The files are written when the
    // function is called, not when the table is built, and before the window is made, so that the
    // window finds them. The captured arguments are not used up, so each call makes a window with
    // the same ones.
    return [=] {
        WriteSampleReader(SampleApp());
        return std::make_unique<W>(SampleApp(), args...);
    };
}

// The sample outbox written, then the window made.
template <class W, class... Args>
std::function<std::unique_ptr<ui::Window>()> Outbox(Args... args) {
    // Works as in Reader, with the outbox files in place of the reader's. Records such as
    // kSampleBase are copied into the function here.
    return [=] {
        WriteSampleOutbox(SampleApp());
        return std::make_unique<W>(SampleApp(), args...);
    };
}

// A base note and two responses about access points beside the sample
// bulletins, and the search window with the hits of all of them.
std::unique_ptr<ui::Window> SampleSearch() {
    context::App& app = SampleApp();
    WriteSampleReader(app);
    // Each entry repeats the Note line, then has its kind in brackets, title, a line with size,
    // date and author, a blank line and the text. The last response has アクセスポイント only in its
    // title, while the other two have it in the text as well.
    const common::Lines log = {
        "",
        " Note 2 パソコン通信フォーラム (FPC)",
        "[ BASENOTE ]",
        "Title:アクセスポイントの混雑",
        "Bytes:    74  Date : Sun Apr 04/13/97 23:10  Author:QLB00004 (けんじ)",
        "",
        "夜11時を過ぎるとアクセスポイントが話し中のことが多いですね。",
        "",
        " Note 2 パソコン通信フォーラム (FPC)",
        "[ RESPONSE: 1 of 2 ]",
        "Title:Re:アクセスポイントの混雑",
        "Bytes:    58  Date : Mon Apr 04/14/97 21:05  Author:QLB00003 (みどり)",
        "",
        "札幌のアクセスポイントは28.8Kでもつながりやすいです。",
        "",
        " Note 2 パソコン通信フォーラム (FPC)",
        "[ RESPONSE: 2 of 2 ]",
        "Title:Re:アクセスポイントの混雑",
        "Bytes:    40  Date : Tue Apr 04/15/97 07:30  Author:QLB00002 (たろう)",
        "",
        "朝はすいています。",
    };
    // The name is made of the note number and the month: 002 and 9704 for note 2 in April 1997,
    // which must agree with the entries above. The file has to be there before the search is
    // started below.
    common::WriteLines(app.dataPath("FPC/%0029704.log"), log);
    auto window = std::make_unique<search::SearchWindow>(app);
    window->txttext.setText("アクセスポイント");
    // Runs the search as a click by the user would, so the window is returned with its results.
    window->swsearch.click();
    return window;
}

// Typed into the finished window rather than read from an outbox, so no files are written first.
// Lines in the text box are parted by CR LF.
std::unique_ptr<ui::Window> SampleBaseNote() {
    auto window = std::make_unique<outbox::BaseNoteComposeWindow>(SampleApp(), "FPC", "パソコン通信フォーラム");
    window->ttltxt.setText("モデムの初期化について");
    window->basetxt.setText("初期化の文字列はどう書けばよいでしょうか。\r\nATZ のあとに何を続けるのか教えてください。");
    return window;
}

// The sample records stand above kWindows because building that table copies them. Objects in one
// source file are initialised from top to bottom, so a record moved below the table would be
// copied before it had its contents.
const outbox::OutgoingNoteRecord kSampleBase{"FPC",       "BASE",    "モデムの初期化について", 0, "noup", "1997-04-14",
                                             "base1.txt", "res1.txt"};
const outbox::MailRecord kSampleMail{"QLB00001 QLB00002", "mail1.txt", "オフ会のお知らせ", "nosend", "1997-04-14"};
const outbox::ResponseInputs kSampleResponse{
    "パソコン通信フォーラム(FPC)", "Note12 通信速度の話", "QLB12345(ひろし) 1997-04-15", "山田", std::nullopt, ""};

// A library with its information, kinds and a listing, as the runs leave them.
context::App& SampleLibrary() {
    // Every call rewrites the files, so each library entry starts from the same state whichever
    // was shown before. GAMES is in the list of libraries but gets no files of its own here; the
    // information, kinds and listing are all for PCSOFT.
    context::App& app = SampleApp();
    common::WriteLines(library::PoolPath(app), {"PCSOFT", "GAMES"});
    common::CreateFolder(common::JoinPath(app.settings.tovdir, "tovlib"));
    common::WriteLines(
        library::LibraryFilePath(app, "PCSOFT", ".inf"),
        {"POOL(PCSOFT)>> info", "パソコンソフトライブラリ", "", "このライブラリには、通信ソフト、ユーティリティ、",
         "文書、プログラムのソースなどを登録しています。", "<リターンキーを押してください>"});
    // Two kinds to a line, each with number, name and code. The codes are what the Kind column of
    // the listing below refers to, so DOC and COMT must stay in both.
    common::WriteLines(library::LibraryFilePath(app, "PCSOFT", ".knd"),
                       {" 1  Communication        COMT          2  Utilities            UTL",
                        " 3  Documents            DOC           4  Source code          SRC"});
    // The entries line up with the groups of dashes: the number takes 5 columns, the file name 24,
    // the type 1, the author 8. Each entry is followed by a Desc line of its own, so keep the
    // padding and the pairs when changing a name.
    common::WriteLines(
        library::LibraryFilePath(app, "PCSOFT", ".lib"),
        {"No. File Name             Type Author   YY/MM/DD Bytes  Access Kind",
         "----- ------------------------ - -------- -------- ------- ----- --------",
         "00001 README.TXT               T QLB00002 97/02/01      89   231 DOC", "      Desc: PCSOFTライブラリの使い方",
         "00002 MODEMINI.TXT             T QLB00004 97/03/22      94    88 COMT",
         "      Desc: モデム初期化コマンド集"});
    return app;
}

// The progress window as it shows a step of a patrol, without running one.
class PatrolInProgress : public patrol::ProgressWindow {
public:
    PatrolInProgress() : ProgressWindow(SampleApp()) { lblforum.setCaption("取得したﾛｸﾞを整理しています(FPC)"); }

protected:
    // Left empty so that ProgressWindow's own activation does not run when the window is shown;
    // the caption set in the constructor then stays as it is.
    void onActivate() override {}
};

// The footers on, with a footer of two lines.
std::unique_ptr<ui::Window> SamplePostingEnvironment() {
    // A reference to the application's own settings, so the changes remain for entries made later.
    // They are made before the window, which is given the application and not these values.
    settings::Settings& s = SampleApp().settings;
    s.footer = 1;
    s.footerbase = "------------------------------\r\nQLB12345 ひろし\r\n";
    s.headerres = "よろしく。";
    return std::make_unique<setup::PostingEnvironmentWindow>(SampleApp());
}

// Only the kind is captured; SamplerFolder() runs when the window is made, so its files are not
// created just by building the table. The class needs its app:: prefix here, as this function has
// the same name.
std::function<std::unique_ptr<ui::Window>()> DirectoryPicker(app::DirectoryPickerKind kind) {
    return [kind] { return std::make_unique<app::DirectoryPicker>(SampleApp(), kind, SamplerFolder()); };
}

// Filled during start-up, before main runs, so an entry may do no more at that point than copy its
// arguments. Calls to SampleApp() or to helpers that write files belong inside a lambda, or in
// Reader and Outbox, which put them off until the window is wanted.
const std::vector<WindowCase> kWindows = {
    {"ControlSampler", [] { return std::make_unique<ControlSampler>(true, SamplerFolder()); }},
    {"QUILL_BAY", [] { return std::make_unique<app::MainWindow>(SampleApp()); }},
    {"hidecntrolsetting", [] { return std::make_unique<terminal::CommunicationSettingsWindow>(SampleApp(), true); }},
    {"envjunkaisetting", [] { return std::make_unique<patrol::PatrolEnvironmentWindow>(SampleApp()); }},
    {"forumsetting", [] { return std::make_unique<store::ForumSettingWindow>(SampleApp()); }},
    {"frmupdate",
     [] {
         auto window = std::make_unique<store::ForumUpdateWindow>(SampleApp(), common::JoinPath(SampleApp().settings.logdir, "FPC.log"));
         window->tmrstart.setEnabled(false);  // shown as it starts, whatever the time the rendering takes
         return window;
     }},
    {"forumtoroku", [] { return std::make_unique<store::ForumTorokuWindow>(SampleApp()); }},
    {"oldversion",
     [] {
         // The forum is registered first, then an old log is put in its FPC folder for the window
         // to find.
         store::RegisterForumFromIndex(SampleApp(), "FPC", "パソコン通信フォーラム");
         common::WriteLines(SampleApp().dataPath("FPC/#97-03.log"), {"ver0.8xのログ"});
         return std::make_unique<store::OldVersionWindow>(SampleApp());
     }},
    {"FRMSET",
     [] {
         // Repeated in each entry that needs the forum, so that the entry also works when it is
         // the only one made.
         store::RegisterForumFromIndex(SampleApp(), "FPC", "パソコン通信フォーラム");
         return std::make_unique<store::ForumChooser>(SampleApp());
     }},
    {"FRMSET2",
     [] { return std::make_unique<store::LogForumChooser>(SampleApp(), common::JoinPath(SampleApp().settings.logdir, "FPC.log")); }},
    {"baseselmk",
     [] {
         store::RegisterForumFromIndex(SampleApp(), "FPC", "パソコン通信フォーラム");
         // Adds note 1 to the forum registered just above; the chooser is then opened for that
         // same forum ID.
         store::AddBaseNoteEntry(SampleApp(), "FPC", 1, "モデムの初期化について", "none", "QLB00001");
         return std::make_unique<store::BaseNoteChooser>(SampleApp(), "FPC", "パソコン通信フォーラム");
     }},
    {"hideterm", SampleSession},
    {"basemake", SampleBaseNote},
    {"baserepl", Outbox<outbox::BaseNoteComposeWindow>(kSampleBase)},
    {"resmake", Outbox<outbox::ResponseWindow>(kSampleResponse)},
    {"resrepl",
     Outbox<outbox::ResponseWindow>(outbox::ResponseInputs{"FPC", "通信速度の話", "", "", std::nullopt, "res2.txt"})},
    {"mailmake", Outbox<outbox::MailWindow>(
                     outbox::MailInputs{"QLB00001 QLB00002 ", "ひろし", "Re:オフ会のお知らせ", std::nullopt})},
    {"mailrepl", Outbox<outbox::MailWindow>(kSampleMail)},
    {"editfilesellect", Outbox<outbox::UnsentNotesWindow>()},
    {"maileditfrm", Outbox<outbox::UnsentMailsWindow>()},
    {"mailhistory", Outbox<reader::MailLogChooser>()},
    {"mailsel",
     [] {
         // Spelled out instead of using Outbox because the path comes from SampleApp(). As an
         // argument of Outbox it would be worked out while the table is being built.
         WriteSampleOutbox(SampleApp());
         return std::make_unique<reader::MailListWindow>(SampleApp(), SampleApp().dataPath("mail/%97-04.log"));
     }},
    {"mailshow", [] { return std::make_unique<outbox::MailViewer>(SampleApp(), SampleMails(), 0); }},
    {"sendmailsel", Outbox<outbox::SentMailWindow>(std::string("sendmailsel"))},
    {"sendcmntsel", Outbox<outbox::SentMailWindow>(std::string("sendcmntsel"))},
    {"useridsel", Outbox<outbox::UserIdChooser>()},
    {"useridupdt", Outbox<outbox::UserIdTableWindow>()},
    {"useridinsertfrm", Outbox<outbox::UserIdEntryWindow>()},
    {"syshistory", Reader<reader::InformationHistoryWindow>()},
    {"frmhistory", Reader<reader::ForumHistoryWindow>(std::string("FPC"))},
    {"loghistory", Reader<reader::BaseNoteHistoryWindow>(std::string("FPC"), 1LL)},
    {"syssel",
     [] {
         // Written out for the same reason as mailsel: the path argument needs SampleApp() at the
         // time of the call.
         WriteSampleReader(SampleApp());
         return std::make_unique<reader::InformationListWindow>(SampleApp(),
                                                                SampleApp().dataPath("sysinfo/%97-04.log"));
     }},
    {"sysshow", [] { return std::make_unique<reader::InformationViewer>(SampleApp(), SampleBulletins(), 0); }},
    {"basesel", Reader<reader::HistoryBaseNoteWindow>(std::string("FPC"), std::string("パソコン通信フォーラム"))},
    {"frmnewrept", Reader<reader::NewArrivalsWindow>()},
    {"cmntnt2",
     [] {
         // The log opened below is that of note 1 for January 1997, 001 and 9701 in its name, so
         // the sample files are written first.
         WriteSampleReader(SampleApp());
         return std::make_unique<reader::ContinuousLogWindow>(SampleApp(), SampleApp().dataPath(common::JoinPath("FPC", "%0019701.log")));
     }},
    {"junkaisetting", [] { return std::make_unique<patrol::ScheduleWindow>(SampleApp(), SampleSchedules()); }},
    {"junkaiset",
     [] {
         context::App& app = SampleApp();
         // Ties the forum ID to the name of its index file, which is written next and must keep
         // the same name.
         common::WriteLines(common::JoinPath(app.settings.uploaddir, "tovinit.txt"), {"FPC,FPC.ini"});
         // The rows keep to the columns of the heading: the note number ends in column 9, the
         // author starts in 11, the number of responses ends in 21 and the title starts in 23. The
         // last line marks the end of the index.
         common::WriteLines(common::JoinPath(app.settings.logdir, "FPC.ini"),
                            {"[ INDEX ] パソコン通信 (FPC)", "Date___No_Creator_Res_Title______________",
                             "970415  1 QLB12345  3 モデムの初期化", "970416  2 QLB12346  0 巡回の設定", "** End **"});
         return std::make_unique<patrol::BaseNoteSelectionWindow>(app);
     }},
    {"junkaicont", [] { return std::make_unique<PatrolInProgress>(); }},
    {"junkaicmnt",
     [] {
         context::App& app = SampleApp();
         // All three end in 1997-04-15, unlike SampleSchedules(), where only FMAC does.
         const store::ForumRecord due[] = {{"FMAC", "マッキントッシュフォーラム", "1", "1997-04-14", "1997-04-15"},
                                           {"FTOKYO", "東京フォーラム", "1", "1997-04-14", "1997-04-15"},
                                           {"FPC", "パソコン通信フォーラム", "-36", "1997-04-10", "1997-04-15"}};
         for (const store::ForumRecord& forum : due) {
             // Registering comes first, so that UpdateForum has an entry of that ID to give the
             // schedule and dates to.
             store::RegisterForumFromIndex(app, forum.id, forum.title);
             store::UpdateForum(app, forum);
         }
         common::WriteLines(common::JoinPath(app.settings.hidetermdir, "phone.txt"),
                            {"TOVASCII                      1997/04/14 21:30:05"});
         return std::make_unique<patrol::PatrolDialog>(app);
     }},
    {"frmjunkai", [] { return std::make_unique<patrol::PatrolForumListWindow>(SampleApp(), SampleSchedules()); }},
    {"scheduleshow",
     [] {
         return std::make_unique<patrol::CalendarWindow>(SampleApp(), common::Date{1997, 4, 15});
     }},
    {"starttime", [] { return std::make_unique<patrol::StartTimeWindow>(SampleApp()); }},
    {"junkaisleep",
     [] {
         return std::make_unique<patrol::SleepWindow>(SampleApp(), common::DateTime{{1997, 4, 16}, 6, 30, 0});
     }},
    {"basenoset", [] { return std::make_unique<store::BaseNoteNumberWindow>(SampleApp(), "FPC"); }},
    {"frmlibenv", [] { return std::make_unique<library::LibraryEnvironmentWindow>(SampleLibrary()); }},
    {"frmlibsel", [] { return std::make_unique<library::LibraryChoiceWindow>(SampleLibrary()); }},
    {"frmlibtypesel", [] { return std::make_unique<library::ConditionsWindow>(SampleLibrary(), "PCSOFT"); }},
    {"libdownlist", [] { return std::make_unique<library::DownloadWindow>(SampleLibrary()); }},
    {"filesellect",
     [] {
         // Each string is one choice of file type, and a semicolon joins several patterns. The
         // first choice covers all four files that SamplerFolder() writes.
         return std::make_unique<app::FilePicker>(SampleApp(), SamplerFolder(),
                                                       std::vector<std::string>{"*.log;*.txt", "*.*"});
     }},
    {"envirnmentfrm", [] { return std::make_unique<setup::LogEnvironmentWindow>(SampleApp()); }},
    {"editenvironment", SamplePostingEnvironment},
    {"systemenvironment", [] { return std::make_unique<setup::SystemEnvironmentWindow>(SampleApp()); }},
    {"passwordchg", [] { return std::make_unique<profile::PasswordWindow>(SampleApp()); }},
    {"envcomprof", [] { return std::make_unique<profile::TransferWindow>(SampleApp()); }},
    {"envprof", [] { return std::make_unique<profile::ProfileEditor>(SampleApp()); }},
    {"selfprofedit", [] { return std::make_unique<profile::SelfIntroEditor>(SampleApp()); }},
    {"profileshow", [] { return std::make_unique<profile::ProfileViewer>(SampleApp(), "QLB00002", "たろう"); }},
    {"frmenvironmentinit", [] { return std::make_unique<setup::InstallationStatusWindow>(SampleApp()); }},
    {"dirset", [] { return std::make_unique<app::DirectorySettingsWindow>(SampleApp()); }},
    {"tovdirsel", DirectoryPicker(app::DirectoryPickerKind::Program)},
    {"logdirsel", DirectoryPicker(app::DirectoryPickerKind::Log)},
    {"maildirsel", DirectoryPicker(app::DirectoryPickerKind::Upload)},
    {"hidedirsel", DirectoryPicker(app::DirectoryPickerKind::Terminal)},
    {"hidedirsel2", DirectoryPicker(app::DirectoryPickerKind::TerminalAtInstallation)},
    {"downloaddirsel", DirectoryPicker(app::DirectoryPickerKind::Download)},
    {"FILESELG", [] { return std::make_unique<app::LogFilePicker>(SampleApp()); }},
    {"dirsellect", [] { return std::make_unique<app::DirectoryChooser>(SampleApp(), SamplerFolder()); }},
    {"frmlogshow",
     [] {
         // Static because the window is given this view and is returned from here; a local one
         // would be gone while the window was still open. It is made once, on the first call, and
         // shared by later ones.
         static reader::LogView unbuilt(SampleApp(), "FCOMM", "通信ソフトとモデムのフォーラム", "");
         auto window = std::make_unique<reader::LogShowWindow>(SampleApp(), unbuilt);
         window->tmrstart.setEnabled(false);  // shown as it counts, not built
         // Set by hand, as the timer that would start the work is off. Both numbers are padded to
         // three places, here 12 of 14.
         window->lblfrmcnt.setCaption(" 12/ 14");
         return window;
     }},
    {"hypernotes", [] { return std::make_unique<reader::LogViewBaseNoteWindow>(SampleApp(), SampleReading()); }},
    {"titlesel", [] { return std::make_unique<reader::ResponseListWindow>(SampleApp(), SampleReading()); }},
    {"responsesel",
     [] {
         // In January with a December before it: 前月 on, 翌月 off.
         reader::Reading& reading = SampleReading();
         // The number is taken from the same reading that the window gets, so the two cannot
         // disagree. The navigation is given one month, December 1996, and the current file of
         // January 1997, which leaves an earlier month to go to but no later one.
         return std::make_unique<reader::ResponseHistoryWindow>(
             SampleApp(), reading, SampleView(), reading.base().number,
             reader::MonthNavigation({{96, 12, "%0019612.log"}}, "%0019701.log"));
     }},
    {"searchfrm", SampleSearch},
    {"cmntshow",
     [] {
         return std::make_unique<reader::MessageWindow>(SampleApp(), SampleReading(),
                                                        reader::MessageWindow::Kind::Show);
     }},
};

}  // namespace

// The reference stays valid until the program ends. Call this only once main has started:
// initialisers in other source files may run before the table is filled.
const std::vector<WindowCase>& GalleryWindows() { return kWindows; }

}  // namespace gallery
