// A member's day with the desktop program's windows, the stand-in terminal and
// the simulated service: the first start, the forums registered online and
// scheduled, a patrol, the new arrivals read and answered, the next patrol
// sending the answers, the open check, a library download, a search, an export and the monthly
// archive. Every file the day leaves behind is checked.
#include "app/MemberDay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "app/Commands.h"
#include "common/Text.h"
#include "library/ConditionsWindow.h"
#include "library/DownloadWindow.h"
#include "library/LibraryChoiceWindow.h"
#include "library/LibraryEnvironmentWindow.h"
#include "library/LibraryFiles.h"
#include "patrol/PatrolEnvironmentWindow.h"
#include "platform/LhaArchive.h"
#include "reader/MessageWindow.h"
#include "search/SearchWindow.h"
#include "platform/ProgramFiles.h"

namespace app {

using common::FileExists;
using common::JoinPath;

// Plays the rest of the day, from the library download through search, export and monthly archive
// to closing the program, and holds the one test that runs all the steps in order. The steps work
// on the store built up so far: the search and the export look for the response posted earlier,
// and the archive packs the April logs the patrols filled. Most install window handlers, click one
// menu entry and compare the messages and files, while the export goes through the command line
// interface. At the end the test compares the complete list of files left outside the service's
// folder.
void MemberDayTest::libraryDownload() {
    host.clearMessages();
    // Makes two fetches in one visit. The list of libraries has to arrive with the first click
    // before PCSOFT can be selected for the second.
    host.onWindow("frmlibenv", [](ui::Window& w) {
        auto& env = static_cast<library::LibraryEnvironmentWindow&>(w);
        env.optliball.setValue(true);
        env.swlinlistasc.click();  // the list of libraries
        env.optlibsel.setValue(true);
        // Sets every entry explicitly, to selected or not, so that PCSOFT is the only one chosen
        // whatever was selected before.
        for (int i = 0; i < env.lstlib.count(); ++i) env.lstlib.setSelected(i, env.lstlib.item(i) == "PCSOFT");
        env.swlinlistasc.click();  // the information and kinds of PCSOFT
    });
    host.onWindow("frmlibsel", [](ui::Window& w) {
        auto& choice = static_cast<library::LibraryChoiceWindow&>(w);
        EXPECT_EQ(choice.cmblib.text(), "PCSOFT");
        choice.swok.click();
    });
    host.onWindow("frmlibtypesel", [](ui::Window& w) {
        auto& conditions = static_cast<library::ConditionsWindow&>(w);
        conditions.opttypenone.setValue(true);
        conditions.swok.click();  // the listing
    });
    host.onWindow("libdownlist", [](ui::Window& w) {
        auto& download = static_cast<library::DownloadWindow&>(w);
        for (int i = 0; i < download.lstfile.count(); ++i) {
            // List entries hold more than the name, so EntryFileName extracts it for the
            // comparison. As above, all other entries are deselected.
            download.lstfile.setSelected(i, library::EntryFileName(download.lstfile.item(i)) == "MODEMINI.TXT");
        }
        download.swok.click();
    });
    // This single click leads through all four windows. The messages below follow the same order:
    // the list, the library's information, the listing and the finished download.
    main->MENULIBFNC.click();
    EXPECT_EQ(
        messageTexts(),
        (Lines{
            "TOVからのお願い: 最新のﾗｲﾌﾞﾗﾘ一覧を取得しました。続いて、必要なﾗｲﾌﾞﾗﾘを指定した上で情報の取得を選択し、再度ASCII netに接続してください。",
            "TOVからの報告: ライブラリー情報を取得しました。該当ライブラリーに対して、ダウンロードを行うことが出来ます。",
            "TOVからの説明: ライブラリ情報を取得しました。続いて、ライブラリからのダウンロードを指定してください。",
            "TOVからの説明: 指定したファイルのダウンロードが終了しました。ファイルは秀termのダウンロードディレクトリーにあります。"}));
    EXPECT_EQ(readFile(JoinPath(downloadDir(), "MODEMINI.TXT")),
              readFile(JoinPath(service(), "library/PCSOFT/files/MODEMINI.TXT")));
    EXPECT_EQ(FilesUnder(downloadDir()), Lines{"MODEMINI.TXT"});
    EXPECT_EQ(FilesUnder(data("tovlib")), (Lines{"PCSOFT.inf", "PCSOFT.knd", "PCSOFT.lib"}));
    EXPECT_NE(text(data("tovlib/PCSOFT.inf")).find("パソコンソフトライブラリ"), std::string::npos);
    EXPECT_NE(text(data("tovlib/PCSOFT.lib")).find("MODEMINI.TXT"), std::string::npos);
    // pool.txt names both libraries of the service, although details were fetched only for PCSOFT.
    EXPECT_EQ(lines(data("pool.txt")), (Lines{"PCSOFT", "GAMES"}));
}

// Searches for 快調, a fragment of the posted response, and opens the hit. Both handlers fill locals
// by reference, so they serve only while this method runs.
void MemberDayTest::searchTheStore() {
    host.clearMessages();
    std::vector<Lines> hits;
    std::string shown;
    host.onWindow("cmntshow",
                  [&shown](ui::Window& w) { shown = static_cast<reader::MessageWindow&>(w).cmntTxt.text(); });
    host.onWindow("searchfrm", [&hits](ui::Window& w) {
        auto& search = static_cast<search::SearchWindow&>(w);
        search.txttext.setText("快調");
        search.swsearch.click();
        // The rows are copied inside the handler, before the window is ended, so that they can be
        // checked after the menu click returns.
        for (int i = 0; i < search.grdresult.rowCount(); ++i) hits.push_back(search.grdresult.row(i));
        search.swshow.click();
        search.swend.click();
    });
    main->menusearch.click();
    EXPECT_EQ(messageTexts(), Lines{});
    // An assertion rather than an expectation, because the lines below index the first hit.
    ASSERT_EQ(hits.size(), 1u) << "the response once, in the forum that holds it";
    // The columns checked are the forum (0), the author's ID (3), the handle (4) and the text
    // found (6).
    EXPECT_EQ(hits[0].at(0), "FCOMM");
    EXPECT_EQ(hits[0].at(3), "QLB12345");
    EXPECT_EQ(hits[0].at(4), "ひろし");
    EXPECT_NE(hits[0].at(6).find("快調"), std::string::npos) << hits[0].at(6);
    EXPECT_NE(shown.find(kResponseText), std::string::npos) << shown;
}

// Calls the command in the same process on the application the windows use, and then reads the
// mbox back. The target folder is created first.
void MemberDayTest::exportTheStore() {
    const std::string mbox = JoinPath(root(), "export/day.mbox");
    std::filesystem::create_directories(JoinPath(root(), "export"));
    std::ostringstream out, err;
    // A result other than 0 ends the step here, with the command's error output as the failure
    // text.
    ASSERT_EQ(RunCommand(app, {"export", "mbox", mbox, "--mail"}, out, err), 0) << err.str();
    // Only the end of the line is compared, so the number of messages in front of it is left open.
    EXPECT_TRUE(out.str().ends_with(" messages written to " + mbox + "\n")) << out.str();
    // The bodies as UTF-8, the response once though the latest capture holds it too.
    const std::string exported = readFile(mbox);
    std::size_t responses = 0;
    for (auto at = exported.find(kResponseText); at != std::string::npos; at = exported.find(kResponseText, at + 1))
        ++responses;
    EXPECT_EQ(responses, 1u);
    EXPECT_NE(exported.find("人数を数えているので、お返事をお願いします。"), std::string::npos) << "Midori's mail";
}

// Sets up the archiving in the settings window, notes the April logs, and lets the first patrol of
// May move them. The archives are then unpacked and compared with the noted bytes, so a lost or
// altered log shows up.
void MemberDayTest::monthlyArchive() {
    const std::string target = JoinPath(root(), "old logs");
    std::filesystem::create_directories(target);
    host.clearMessages();
    // The choices come back in endOfTheDay as lines of the settings file; index 1 of cmbmonth is
    // the logmovemonth=1 expected there. With chknow cleared the logs are still in place after the
    // update, which the snapshot below needs.
    host.onWindow("envjunkaisetting", [&target](ui::Window& w) {
        auto& settings = static_cast<patrol::PatrolEnvironmentWindow&>(w);
        settings.chklogmove.setChecked(true);
        settings.chknow.setChecked(false);
        settings.cmbmonth.setListIndex(1);  // older than a month
        settings.optmove.setValue(true);
        settings.txtview.setText(target);
        settings.chkcmpress.setChecked(true);
        settings.optcmnt.setValue(true);
        settings.swjunkaiupdate.click();
    });
    main->MENUJUNKAIENV.click();
    EXPECT_EQ(messageTexts(), Lines{});
    // The April logs of each forum folder, and what they hold.
    std::map<std::string, std::string> aprilLogs;
    for (const std::string& file : FilesUnder(tov())) {
        // Matches forum logs only: their names start with "%" and end in 9704.log, while the mail
        // and bulletin logs are named %97-04.log, with a hyphen, and fall outside.
        if (file.find("/%") != std::string::npos && file.ends_with("9704.log"))
            aprilLogs[file] = readFile(JoinPath(tov(), file));
    }
    // Without a single log the comparison further down could succeed on two empty maps.
    ASSERT_FALSE(aprilLogs.empty());

    setToday("1997-05-01");
    patrol({});
    EXPECT_EQ(FilesUnder(target), (Lines{"FCHAT/C9704.lzh", "FCOMM/C9704.lzh"}));
    // Each log is packed whole into its forum's archive of the month, and gone from the store.
    std::map<std::string, std::string> packed;
    for (const std::string& archive : FilesUnder(target)) {
        const std::string bytes = readFile(JoinPath(target, archive));
        // The archive's folder gives the forum, so FCOMM/C9704.lzh yields FCOMM. Joined with the
        // bare file name of a member, it forms the same key as in aprilLogs.
        const std::string forum = archive.substr(0, archive.find('/'));
        for (const platform::lha::MemberHeader& member : platform::lha::ParseMembers(bytes)) {
            packed[forum + "/" + common::FileNamePart(member.path)] = platform::lha::Unpack(bytes, member);
        }
    }
    // Comparing the maps checks names and contents in both directions: no log missing, none extra
    // and none changed.
    EXPECT_EQ(packed, aprilLogs);
    for (const auto& [log, bytes] : aprilLogs) EXPECT_FALSE(FileExists(JoinPath(tov(), log))) << log;
    EXPECT_EQ(app.settings.pastlogmove, "1997-05-01");
}

// Closes the program from its menu and then reads the settings file, which must hold the archive
// choices and the date of the last move.
void MemberDayTest::endOfTheDay() {
    main->MENUQUIT.click();
    EXPECT_FALSE(main->isOpen());
    const std::string ini = text(app.iniPath());
    for (const char* line :
         {"logmoveflg=1", "logmovemonth=1", "logmovecmp=2", "pastlogmove=1997-05-01", "userid=QLB12345", "password="}) {
        // The added newline pins the end of each value, so "password=" matches only if nothing
        // follows it on the line.
        EXPECT_NE(ini.find(std::string(line) + "\n"), std::string::npos) << line;
    }
}

// The order of the steps is fixed: the date is set before the program starts, the reading handlers
// stand before the first patrol, and answers must be written before they can be sent, checked,
// searched or archived. A failed assertion inside a step ends only that step, and the following
// ones still run.
TEST_F(MemberDayTest, FromTheFirstStartToTheMonthlyArchive) {
    setToday("1997-04-15");
    firstStart();
    registerForums();
    followTheReading();
    readAndAnswer();
    sendTheAnswers();
    openCheck();
    readOwnResponse();
    libraryDownload();
    searchTheStore();
    exportTheStore();
    monthlyArchive();
    endOfTheDay();

    // Every file the day leaves, beside the service's own (checked above for what was posted and sent).
    Lines left;
    for (const std::string& file : FilesUnder(root())) {
        if (!common::StartsWith(file, "service/")) left.push_back(file);
    }
    // FilesUnder sorts by character code, so a new entry must be put in at that place: capitals
    // come before small letters, and FCHAT.dat before FCHAT/FCHAT.log because "." precedes "/".
    EXPECT_EQ(
        left,
        (Lines{// The export.
               "export/day.mbox",
               // The terminal's folder: captures without anything new are gone from it (the month's
               // archive holds the information capture), so the next capture is not appended to them.
               "hideterm/download/MODEMINI.TXT", "hideterm/" + std::string(platform::kTerminalFileName), "hideterm/hideterm.lck", "hideterm/phone.txt",
               "hideterm/quilbay.scr", "hideterm/standin.log", "hideterm/upload/mail1.txt", "hideterm/upload/res1.txt",
               "hideterm/variable.txt",
               // The archives.
               "old logs/FCHAT/C9704.lzh", "old logs/FCOMM/C9704.lzh",
               // The store, the outbox and the library.
               "quillbay/FCHAT.dat", "quillbay/FCHAT/FCHAT.log", "quillbay/FCHAT/nnncheck.dat", "quillbay/FCOMM.dat",
               "quillbay/FCOMM/FCOMM.log", "quillbay/FCOMM/nnncheck.dat", "quillbay/comment.dat",
               "quillbay/comment/mail1.txt", "quillbay/comment/res1.txt", "quillbay/email.dat", "quillbay/forum.chg",
               "quillbay/forum.dat", "quillbay/frmlist.txt", "quillbay/grid32.ocx", "quillbay/mail/%97-04.log",
               "quillbay/mail/%97-05.log", "quillbay/mail/ascmail.log", "quillbay/newrept.dat", "quillbay/pool.txt",
               "quillbay/quilbay1.scr", "quillbay/quilbay2.scr", "quillbay/" + std::string(platform::kProgramFileName),
               "quillbay/quillbay.hlp",
               "quillbay/quillbay.old", "quillbay/readme.txt", "quillbay/sysinfo/%97-04.log",
               "quillbay/sysinfo/%97-05.log", "quillbay/sysinfo/ascinfo.log", "quillbay/tellist.txt",
               "quillbay/tovlib/PCSOFT.inf", "quillbay/tovlib/PCSOFT.knd", "quillbay/tovlib/PCSOFT.lib",
               "quillbay/tovpool.txt", "quillbay/userid.dat",
               // The settings.
               "windows/hideterm.ini", "windows/hideterm.old", "windows/quillbay.ini"}));
    EXPECT_EQ(lines(data("newrept.dat")), arrivals({"sysinfo", "FCHAT", "mail"}));
    // Both dates now show the day of the last patrol, 1997-05-01.
    EXPECT_EQ(lines(data("forum.dat")),
              (Lines{R"("FCOMM","通信ソフトとモデムのフォーラム",1,"1997-05-01","1997-05-01")",
                     R"("FCHAT","なんでも雑談フォーラム",1,"1997-05-01","1997-05-01")"}));
    EXPECT_EQ(lines(data("forum.chg")), Lines{});
    EXPECT_EQ(lines(data("comment.dat")),
              Lines{R"("FCOMM","RES","ログの文字化け",3,"updt","1997-04-16","res1.txt"," ")"});
    // The date is that of the sending on the 16th; it was the 15th while the mail waited, and
    // noting the opening did not change it.
    EXPECT_EQ(lines(data("email.dat")), Lines{R"("QLB00003","mail1.txt","Re: オフ会の件","rcv","1997-04-16")"});
    // The April mail and bulletins stay in the store, as only the logs of the forums were
    // archived.
    EXPECT_NE(text(data("mail/%97-04.log")).find("オフ会の件"), std::string::npos);
    EXPECT_NE(text(data("sysinfo/%97-04.log")).find("ライブラリの整理について"), std::string::npos);
    EXPECT_NE(text(JoinPath(terminalDir(), "variable.txt")).find("ASCIINETID=QLB12345"), std::string::npos);
}

}  // namespace app
