// A member's day, its first steps: the installation, the forums, the patrols, the
// reading and answering, the open check.
#include "app/MemberDay.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "app/FirstStartAnswers.h"
#include "app/Startup.h"
#include "common/Text.h"
#include "outbox/MailViewer.h"
#include "outbox/MailWindow.h"
#include "outbox/ResponseWindow.h"
#include "patrol/PatrolDialog.h"
#include "patrol/ScheduleWindow.h"
#include "platform/ProgramFiles.h"
#include "reader/LogShowWindow.h"
#include "reader/LogViewBaseNoteWindow.h"
#include "reader/MailLogWindows.h"
#include "reader/MessageWindow.h"
#include "reader/NewArrivalsWindow.h"
#include "reader/ResponseListWindow.h"
#include "store/ForumTorokuWindow.h"

namespace app {

using common::FileExists;
using common::JoinPath;

// Sets up a sandboxed installation and plays the day's opening steps, from the first start to
// reading the member's own posted response. A step installs handlers on the scripted host for the
// windows it expects, clicks a control of the main window, and then checks messages, captions and
// the files in the store. The steps share the application, the main window, the simulated date and
// the files on disk, so each builds on what the earlier ones left. Handlers outlive the step that
// installs them: those of followTheReading serve the later patrols until a step registers the same
// window name again.
MemberDayTest::MemberDayTest() : app(host, systemDir()) {
    // copy_file without options fails if the target exists, so the terminal folder must not hold
    // this file yet.
    std::filesystem::copy_file(JoinPath(QUILLBAY_RELEASE_DIR, std::string(platform::kTerminalFileName)),
                               JoinPath(terminalDir(), std::string(platform::kTerminalFileName)));
    // The terminal's settings must be on disk before the first start, which adds its own
    // [TOVASCII] section to this same file. ExeDir and ScriptPath name one folder, where
    // firstStart later looks for quilbay.scr.
    writeFile(JoinPath(systemDir(), "hideterm.ini"),
              "[Environment]\r\nExeDir=" + terminalDir() + "\r\nLogPath=" + logDir() + "\r\nUploadPath=" + uploadDir() +
                  "\r\nDownloadPath=" + downloadDir() + "\r\nScriptPath=" + terminalDir() + "\r\n");
    app.installSource = QUILLBAY_RELEASE_DIR;
    ConnectOpeners(app);
}

// Prints the terminal's log only when the test has failed. The body runs before the members and
// the Sandbox base are destroyed, so the sandbox's own cleanup has not started when the log is
// read.
MemberDayTest::~MemberDayTest() {
    if (HasFailure()) std::cerr << text(JoinPath(terminalDir(), "standin.log"));
}

// Rebuilds the file from its lines so that each one, the last included, ends in a single newline.
// endOfTheDay relies on this when it searches for a setting followed by a newline. Checks that
// compare exact bytes use readFile instead.
std::string MemberDayTest::text(const std::string& path) const {
    std::string all;
    for (const std::string& line : common::ReadLines(path)) all += line + "\n";
    return all;
}

// Takes a name relative to the store folder, whereas lines and text take a full path. Splitting
// removes the quotes, so fields compare as plain strings.
std::vector<common::Fields> MemberDayTest::records(const std::string& name) const {
    std::vector<common::Fields> rows;
    for (const std::string& line : lines(data(name))) rows.push_back(common::SplitRecord(line));
    return rows;
}

// Searches file by file and stops at the first hit. The folder must exist, since the directory
// iterator throws otherwise.
bool MemberDayTest::folderHolds(const std::string& folder, const std::string& what) const {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && text(entry.path().string()).find(what) != std::string::npos) return true;
    }
    return false;
}

// Directory iteration has no defined order, so the result is sorted to make it comparable with a
// fixed list. generic_string gives forward slashes on every platform. Subfolders are walked but
// not listed, so a tree of empty folders gives an empty list.
Lines MemberDayTest::FilesUnder(const std::string& folder) {
    Lines files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(std::filesystem::relative(entry.path(), folder).generic_string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Builds the records newrept.dat should hold, each a key and the full path of its latest capture.
// Mail and bulletins have file names of their own; another key repeats itself, so FCHAT gives
// FCHAT/FCHAT.log under the store. The order of the keys matters, because callers compare the file
// line by line.
Lines MemberDayTest::arrivals(const Lines& keys) const {
    Lines records;
    for (const std::string& key : keys) {
        const std::string copy = key == "mail"      ? "mail/ascmail.log"
                                 : key == "sysinfo" ? "sysinfo/ascinfo.log"
                                                    : key + "/" + key + ".log";
        records.push_back(common::FormatRecord({key, data(copy)}));
    }
    return records;
}

// Joins title and text as "title: text", so a message without a title starts with ": ", as the
// first two of kPatrolMessages do. It covers what was shown since the last clearMessages.
std::vector<std::string> MemberDayTest::messageTexts() const {
    std::vector<std::string> texts;
    for (const auto& message : host.messages()) texts.push_back(message.title + ": " + message.text);
    return texts;
}

// Moves the date in both places that carry it, the application's clock and the environment
// variable, so that they cannot disagree. The day must be a text ParseDateText accepts, such as
// 1997-04-15, because the result is dereferenced directly.
void MemberDayTest::setToday(const std::string& day) {
    app.clock = common::Clock::Fixed({*common::ParseDateText(day)});
    // emplace destroys the previous override before it constructs the new one, so at most one
    // override exists at a time.
    today.emplace("QUILLBAY_TODAY", day);
}

void MemberDayTest::firstStart() {
    // The answers are queued before StartUp, which asks the questions; the check for zero pending
    // answers below proves that each was used.
    testsupport::AnswerFirstStart(host, tov(), "QLB12345");
    StartUp(app);
    // The window is created after StartUp and kept in the fixture, because later steps click its
    // controls.
    main = std::make_unique<MainWindow>(app);
    host.open(*main);
    ASSERT_TRUE(main->isOpen());
    EXPECT_EQ(host.pendingAnswers(), 0);
    EXPECT_EQ(app.settings.tovdir, tov());
    EXPECT_EQ(app.settings.userid, "QLB12345");
    EXPECT_NE(readFile(JoinPath(systemDir(), "hideterm.ini")).find("[TOVASCII]"), std::string::npos);
    // The script is installed under another name: quilbay1.scr of the release becomes quilbay.scr
    // in the terminal's folder, byte for byte.
    EXPECT_EQ(readFile(JoinPath(terminalDir(), "quilbay.scr")),
              readFile(JoinPath(QUILLBAY_RELEASE_DIR, "quilbay1.scr")));
    EXPECT_EQ(main->lblcount.caption(), "未送信数　なし");
    // registerForums compares the whole message list without clearing it first, so nothing from
    // the start may remain.
    host.clearMessages();
}

// Installs handlers for the registration and schedule windows, then a single menu click runs
// through both, including the connection to the service. The checks cover the messages, the forum
// records and the first mail and bulletins.
void MemberDayTest::registerForums() {
    host.onWindow("forumtoroku", [](ui::Window& w) {
        auto& window = static_cast<store::ForumTorokuWindow&>(w);
        // Covers both forms of entry, a bare ID and an ID in parentheses followed by a name. The
        // typed name is not kept: FCHAT is entered with 雑談 but recorded below as なんでも雑談フォーラム.
        for (const char* entry : {"FCOMM", "(FCHAT)雑談"}) {
            window.txtnewfrmname.setText(entry);
            window.swinsert.click();
        }
        window.swend.click();
    });
    // Both forums read whole every day.
    host.onWindow("junkaisetting", [](ui::Window& w) {
        auto& window = static_cast<patrol::ScheduleWindow&>(w);
        for (int i = 0; i < window.cmbforum.count(); ++i) {
            // The forum is selected before its options are set, because the same option buttons
            // serve every forum in the list.
            window.cmbforum.setListIndex(i);
            window.optall.setValue(true);
            window.optdaily.setValue(true);
        }
        window.swok.click();
    });
    main->menuforuminit.click();
    EXPECT_EQ(messageTexts(),
              (Lines{"TOVからの報告: この接続で届いた電子メール2通とインフォメーション3件を登録しました。",
                     "TOVからの説明: フォーラムの登録が完了しました。続いてスケジュールの登録を行ってください。"}))
        << "the mail and bulletins the registration's connection brought are filed, and the member told";
    // The fourth field is still "none" here; after the first patrol readAndAnswer expects the
    // day's date in it.
    EXPECT_EQ(lines(data("forum.dat")), (Lines{R"("FCOMM","通信ソフトとモデムのフォーラム",1,"none","1997-04-15")",
                                               R"("FCHAT","なんでも雑談フォーラム",1,"none","1997-04-15")"}));
    EXPECT_TRUE(FileExists(data("FCOMM.dat"))) << "the forum's base-note index";
    // The registration's connection brought the new mail and bulletins home: they are filed at once.
    EXPECT_NE(text(data("mail/%97-04.log")).find("オフ会の件"), std::string::npos);
    EXPECT_EQ(lines(data("newrept.dat")), arrivals({"mail", "sysinfo"}));
    EXPECT_EQ(FilesUnder(uploadDir()), Lines{});
    host.clearMessages();
}

// Opens nothing itself; it only prepares the handlers, so it must run before the first patrol.
// From the arrivals list a forum leads through its base notes and responses to a message and an
// answer, and mail leads through the mail list and viewer to a reply.
void MemberDayTest::followTheReading() {
    host.onWindow("junkaicont", [](ui::Window&) {});  // the progress window runs the patrol itself
    // Reads one arrival per opening and cancels once `toRead` is empty, which ends the reading.
    // The caller fills `toRead` beforehand.
    host.onWindow("frmnewrept", [this](ui::Window& w) {
        auto& window = static_cast<reader::NewArrivalsWindow&>(w);
        if (toRead.empty()) return window.swnewreptcan.click();
        // Clearing the selection first lets the assertion below catch a missing arrival; otherwise
        // an entry already selected would be read in its place.
        window.lstnewrept.setListIndex(-1);
        for (int i = 0; i < window.lstnewrept.count(); ++i) {
            if (common::StartsWith(window.lstnewrept.item(i), toRead.front())) window.lstnewrept.setListIndex(i);
        }
        // A failed assertion leaves only this handler, with the name still in `toRead`, so the
        // caller's check for an empty queue fails too.
        ASSERT_GE(window.lstnewrept.listIndex(), 0) << toRead.front() << " is not listed";
        // Removed before the click, so that a list opened again from within that click already
        // looks for the next name.
        toRead.pop_front();
        window.swnewreptsel.click();
    });
    // The window goes on by its timer, so the handler fires the tick itself instead of waiting.
    host.onWindow("frmlogshow", [](ui::Window& w) { static_cast<reader::LogShowWindow&>(w).tmrstart.tick(); });
    host.onWindow("hypernotes", [](ui::Window& w) {
        auto& notes = static_cast<reader::LogViewBaseNoteWindow&>(w);
        // The first row has to be the base note ログの文字化け, since readAndAnswer expects the queued
        // response to carry that title and number 3.
        notes.NOTELIST.setListIndex(0);
        notes.SWNOTEOK.click();
    });
    host.onWindow("titlesel", [](ui::Window& w) {
        auto& responses = static_cast<reader::ResponseListWindow&>(w);
        responses.grdtitle.setSelectedRow(0);
        responses.SWOK.click();
    });
    // Every message shown is answered while this handler is in place. readOwnResponse replaces it
    // with one that only reads, so no second response is written.
    host.onWindow("cmntshow", [](ui::Window& w) { static_cast<reader::MessageWindow&>(w).swresmake.click(); });
    host.onWindow("resmake", [](ui::Window& w) {
        auto& response = static_cast<outbox::ResponseWindow&>(w);
        response.restxt1.setText(kResponseText);
        response.swresok.click();
    });
    host.onWindow("mailsel", [](ui::Window& w) {
        auto& list = static_cast<reader::MailListWindow&>(w);
        for (int i = 0; i < list.emaillist.count(); ++i) {
            // The mail is found by its subject, so its position among the arrivals does not
            // matter.
            if (list.emaillist.item(i).find("オフ会の件") != std::string::npos) list.emaillist.setListIndex(i);
        }
        list.swemailsel.click();
    });
    host.onWindow("mailshow", [](ui::Window& w) {
        auto& viewer = static_cast<outbox::MailViewer&>(w);
        EXPECT_EQ(viewer.netid.caption(), "QLB00003");
        viewer.swmailupdate.click();
    });
    host.onWindow("mailmake", [](ui::Window& w) {
        auto& mail = static_cast<outbox::MailWindow&>(w);
        // The subject is already filled in with "Re: " before the original one, so only the body
        // is written here.
        EXPECT_EQ(mail.ttlcmnt.text(), "Re: オフ会の件");
        mail.mailtxt.setText(kMailText);
        mail.swmailupdate.click();
    });
}

// Runs one patrol and the reading that follows it. followTheReading must have installed its
// handlers. Messages are cleared first, so that callers can compare exactly what this patrol
// showed.
void MemberDayTest::patrol(std::deque<std::string> arrivalsToRead) {
    toRead = std::move(arrivalsToRead);
    host.clearMessages();
    main->Image1.click();
    // The text after the check is evaluated only on failure, when the queue is not empty, so
    // front() has an element to return.
    EXPECT_TRUE(toRead.empty()) << toRead.front() << " was not read";
    EXPECT_FALSE(FileExists(JoinPath(logDir(), "tov.txt")));
    // Activation brings the unsent count up to date, so callers read lblcount after this.
    main->activate();  // back in the main window
}

// Reads and answers one forum and one mail, and leaves FCHAT and the bulletins unread on purpose,
// so that the list of new arrivals can be seen to keep them. The date is still that of the
// registration.
void MemberDayTest::readAndAnswer() {
    patrol({"(FCOMM)", "(mail)"});
    // The mail and bulletins came with the registration: the patrol finds none new.
    EXPECT_EQ(messageTexts(), (Lines{": 電子メールが０件です。", ": インフォメーションが０件です。",
                                     "TOVからの報告: フォーラム登録情報の作成が完了しました。"}));
    EXPECT_EQ(main->lblcount.caption(), "未送信数　1 発言 / 1 電子メール");

    // What was read is off the list of new arrivals; the rest waits.
    EXPECT_EQ(lines(data("newrept.dat")), arrivals({"sysinfo", "FCHAT"}));
    EXPECT_EQ(lines(data("forum.dat")),
              (Lines{R"("FCOMM","通信ソフトとモデムのフォーラム",1,"1997-04-15","1997-04-15")",
                     R"("FCHAT","なんでも雑談フォーラム",1,"1997-04-15","1997-04-15")"}));
    EXPECT_NE(text(data("FCOMM/FCOMM.log")).find("ログの文字化け"), std::string::npos);
    EXPECT_NE(text(data("mail/%97-04.log")).find("オフ会の件"), std::string::npos);
    EXPECT_FALSE(lines(data("FCOMM/nnncheck.dat")).empty()) << "the read record of the base note read";
    EXPECT_EQ(FilesUnder(logDir()), Lines{}) << "every capture is filed";
    EXPECT_EQ(FilesUnder(data("profile")), Lines{});

    // The answers wait in the outbox.
    EXPECT_EQ(lines(data("comment.dat")), Lines{R"("FCOMM","RES","ログの文字化け",3,"NOUP"," ","res1.txt"," ")"});
    // The queue line repeats the forum, the number 3 and the body file of the comment.dat record.
    // After sending, this file disappears while the record stays with a changed state.
    EXPECT_EQ(lines(data("upload.txt")), Lines{"FCOMM,R,3,res1.txt"});
    // The program appends the footer to a response as a line of its own; the mail body below has
    // none.
    EXPECT_EQ(lines(data("comment/res1.txt")), (Lines{kResponseText, kFooter}));
    EXPECT_EQ(lines(data("email.dat")), Lines{R"("QLB00003","mail1.txt","Re: オフ会の件","nosend","1997-04-15")"});
    EXPECT_EQ(lines(data("sendmail.txt")), (Lines{"QLB00003", "Re: オフ会の件", "mail1.txt"}));
    EXPECT_EQ(lines(data("comment/mail1.txt")), Lines{kMailText});
    // The partner of the reply is the last record of userid.dat. Its third field follows the state
    // of the mail: nosend here, send after the next patrol and rcv once the mail is opened.
    EXPECT_EQ(records("userid.dat").back(), (common::Fields{"QLB00003", "みどり", "nosend"}));
    EXPECT_EQ(FilesUnder(uploadDir()), Lines{});
}

// Moves to the next day and patrols with nothing to read, so the queued answers go out and the
// arrivals window is just cancelled. The new date tells the sending from the writing: the record's
// "NOUP" with a blank becomes "updt" with 1997-04-16.
void MemberDayTest::sendTheAnswers() {
    setToday("1997-04-16");
    patrol({});
    EXPECT_EQ(messageTexts(), kPatrolMessages);
    EXPECT_EQ(main->lblcount.caption(), "未送信数　なし");
    EXPECT_EQ(lines(data("comment.dat")),
              Lines{R"("FCOMM","RES","ログの文字化け",3,"updt","1997-04-16","res1.txt"," ")"});
    EXPECT_EQ(records("email.dat").at(0).at(3), "send");
    EXPECT_EQ(records("userid.dat").back(), (common::Fields{"QLB00003", "みどり", "send"}));
    for (const char* name : {"upload.txt", "sendmail.txt"}) EXPECT_FALSE(FileExists(data(name))) << name;
    // The bodies sent stay in the upload folder until the next copies replace them.
    EXPECT_EQ(FilesUnder(uploadDir()), (Lines{"mail1.txt", "res1.txt"}));
    EXPECT_EQ(readFile(JoinPath(uploadDir(), "res1.txt")), readFile(data("comment/res1.txt")));
    // The whole service folder is searched, so the check does not depend on which file the service
    // stores a text in.
    EXPECT_TRUE(folderHolds(service(), kResponseText));
    EXPECT_TRUE(folderHolds(service(), kMailText));
}

// Patrols twice from the menu with the service's record of the mail changed in between. The state
// must stay "send" while the mail is unopened and become "rcv" only on the second patrol.
void MemberDayTest::openCheck() {
    // The patrol dialog of the menu, with the open check asked for.
    host.onWindow("junkaicmnt", [](ui::Window& w) {
        auto& dialog = static_cast<patrol::PatrolDialog&>(w);
        EXPECT_EQ(dialog.lstforum.items(),
                  (Lines{"(FCOMM)通信ソフトとモデムのフォーラム", "(FCHAT)なんでも雑談フォーラム"}));
        dialog.swmail.click();
        dialog.swaccess.click();
    });
    // Does for the menu's dialog what patrol does for the button. `toRead` is still empty from
    // sendTheAnswers, so the arrivals window is cancelled.
    const auto openCheckPatrol = [this] {
        host.clearMessages();
        main->MENUACHIDEJ.click();
        main->activate();
        EXPECT_EQ(messageTexts(), kPatrolMessages);
        EXPECT_FALSE(FileExists(JoinPath(logDir(), "rcvchk.log")));
        EXPECT_FALSE(FileExists(JoinPath(uploadDir(), "rcvchk.txt")));
    };
    setToday("1997-04-17");
    openCheckPatrol();
    EXPECT_EQ(records("email.dat").at(0).at(3), "send") << "not opened yet";
    EXPECT_EQ(records("userid.dat").back().at(2), "send");
    // Midori reads the answer in the evening: the service notes it.
    common::Lines mails = lines(JoinPath(service(), "mail.txt"));
    for (std::string& line : mails) {
        // Finds the member's mail by the start of its record and fills its first pair of empty
        // fields with the date and time of opening. The 5 is the length of the text "","" with its
        // quotes. If the pair were missing, replace would throw and the test would fail.
        if (common::StartsWith(line, R"(6,"QLB12345","QLB00003")"))
            line.replace(line.find(R"("","")"), 5, R"("1997-04-17","21:30")");
    }
    common::WriteLines(JoinPath(service(), "mail.txt"), mails);
    setToday("1997-04-18");
    openCheckPatrol();
    EXPECT_EQ(records("email.dat").at(0).at(3), "rcv");
    EXPECT_EQ(records("userid.dat").back().at(2), "rcv");
    // The response posted on the 16th came home with the patrol of the 17th, and is stored once.
    int stored = 0;
    for (const std::string& file : FilesUnder(data("FCOMM"))) {
        // Counts only the logs whose names start with "%". The latest capture, FCOMM.log, can hold
        // the same response and would raise the count.
        if (!common::StartsWith(file, "%")) continue;
        const std::string log = text(data("FCOMM/" + file));
        for (auto at = log.find(kResponseText); at != std::string::npos; at = log.find(kResponseText, at + 1)) ++stored;
    }
    EXPECT_EQ(stored, 1);
}

// Opens the arrivals from the menu and reads FCOMM again. The arrivals and log handlers of
// followTheReading are still in use; the three installed here replace its choices of the first row
// and its answering.
void MemberDayTest::readOwnResponse() {
    host.clearMessages();
    std::string shown;
    host.onWindow("hypernotes", [](ui::Window& w) {
        auto& notes = static_cast<reader::LogViewBaseNoteWindow&>(w);
        for (int i = 0; i < notes.NOTELIST.count(); ++i) {
            if (notes.NOTELIST.item(i).find("ログの文字化け") != std::string::npos) notes.NOTELIST.setListIndex(i);
        }
        notes.SWNOTEOK.click();
    });
    host.onWindow("titlesel", [](ui::Window& w) {
        auto& responses = static_cast<reader::ResponseListWindow&>(w);
        for (int i = 0; i < responses.grdtitle.rowCount(); ++i) {
            // The row is chosen by the member's ID in column 1, and column 2 must then show the
            // member's handle.
            if (responses.grdtitle.row(i).at(1) == "QLB12345") responses.grdtitle.setSelectedRow(i);
        }
        EXPECT_EQ(responses.grdtitle.row(responses.grdtitle.selectedRow()).at(2), "ひろし");
        responses.SWOK.click();
    });
    // The handler refers to the local `shown` and is valid only while this method runs. A later
    // step that opens this window needs its own handler, as searchTheStore has.
    host.onWindow("cmntshow",
                  [&shown](ui::Window& w) { shown = static_cast<reader::MessageWindow&>(w).cmntTxt.text(); });
    toRead = {"(FCOMM)"};
    main->menunewlogview.click();
    EXPECT_TRUE(toRead.empty());
    EXPECT_NE(shown.find(kResponseText), std::string::npos) << shown;
    EXPECT_EQ(messageTexts(), Lines{});
    // Mail left the list when it was read on the 15th and is back after the later patrols, behind
    // the two entries never read. FCOMM is gone because it was just read.
    EXPECT_EQ(lines(data("newrept.dat")), arrivals({"sysinfo", "FCHAT", "mail"}));
}

}  // namespace app
