#include "patrol/PostProcess.h"

#include "common/Path.h"
#include "common/Record.h"
#include "common/Text.h"
#include "common/TextFile.h"
#include "outbox/MailLog.h"
#include "outbox/MailLogReader.h"
#include "outbox/MailQueue.h"
#include "outbox/NoteQueue.h"
#include "patrol/Instructions.h"
#include "patrol/PastLogArchiving.h"
#include "patrol/RunMark.h"
#include "platform/AppendFile.h"
#include "profile/ProfileFiles.h"
#include "store/Arrivals.h"
#include "store/IndexFile.h"
#include "store/LogSplitter.h"
#include "store/StoreFileNames.h"
#include "terminal/Terminal.h"

namespace patrol {

namespace {

using common::FileExists;
using common::JoinPath;

constexpr const char* kInformationCapture = "ascinfo.log";

std::string LogPath(const context::App& app, const std::string& name) { return JoinPath(app.settings.logdir, name); }
std::string UploadPath(const context::App& app, const std::string& name) {
    return JoinPath(app.settings.uploaddir, name);
}

// The last blank-separated word of a tovforum.txt option text.
std::string ForumIdOf(const std::string& options) {
    // Trailing blanks go first, or the last word would come out empty: "r FABC  " gives "FABC",
    // and a text without a blank is returned whole.
    const std::string text = common::RTrim(options);
    const std::size_t blank = text.find_last_of(' ');
    return blank == std::string::npos ? text : text.substr(blank + 1);
}

// Each capture of tovforum.txt split into the store as a capture of its
// forum's messages, filed under that forum and the forum's next patrol date
// moved on, whatever the split found.
void FileForums(context::App& app, RunMark& mark, store::CaptureEnd end, const Progress& progress,
                PatrolReport& report) {
    const std::string instructions = UploadPath(app, kForumInstructions);
    if (!FileExists(instructions)) return;
    long count = 0, number = 0;
    for (const std::string& line : common::ReadLines(instructions)) {
        ++number;
        if (common::Trim(line) == "bye") break;
        const common::Fields fields = common::SplitRecord(line);
        if (fields.size() < 2) continue;
        const std::string forumId = ForumIdOf(fields[0]);
        const std::string captureName = common::Trim(fields[1]);
        const std::string capture = LogPath(app, captureName);
        if (!common::IsPlainFileName(captureName) || captureName.size() <= 4 || !FileExists(capture)) continue;
        const std::string logName = captureName.substr(0, captureName.size() - 4);
        if (!common::IsPlainFileName(forumId) || !common::IsPlainFileName(logName)) continue;

        progress("取得したﾛｸﾞを整理しています(" + forumId + ")");
        mark.step("forum line " + std::to_string(number), [&] {
            store::EnsureFolder(app.dataPath(logName));
            const auto split = store::SplitCapturedLog(app, capture, end, forumId);
            const bool filed = split && split->foundHeader;
            const bool headerless = split && !split->foundHeader;  // not after a file error
            if (split) {
                store::AddCounts(report.forums, split->forums);
                // The store copy holds what was filed, not a cut capture's torn end.
                if (filed && split->wholeLength) platform::TruncateFile(capture, *split->wholeLength);
            }
            if (filed) {
                store::StoreArrival(app, forumId, capture, JoinPath(app.dataPath(logName), captureName));
            } else if (headerless && store::SaysNothingNew(capture)) {
                // Left in place, the next capture would be appended to it.
                common::RemoveFile(capture);
            } else {
                report.unfiled.push_back(captureName);
                if (headerless) report.unreadable.push_back(captureName);
            }
            app.open.nextPatrolDate(app, forumId);
        });
        app.yield(++count);
    }
}

// A bulletin's second header line holds both "Bytes:" and "Date: ".
long CountBulletins(const std::string& capture) {
    long bulletins = 0;
    for (const std::string& line : common::ReadLines(capture)) {
        // The two blanks before "Date: " are part of the test: "Bytes: 120  Date: " counts, the
        // same line with a single blank does not.
        if (common::StartsWith(line, "Bytes:") && line.find("  Date: ") != std::string::npos) ++bulletins;
    }
    return bulletins;
}

// A capture that its registration took is filed under the key.
void FileRegistered(context::App& app, bool registered, const std::string& key, const std::string& capture,
                    const std::string& folder, PatrolReport& report) {
    if (!registered) {
        // A registration that found nothing new may have taken the capture whole into its archive.
        if (FileExists(capture)) report.unfiled.push_back(common::FileNamePart(capture));
        return;
    }
    store::EnsureFolder(app.dataPath(folder));
    store::StoreArrival(app, key, capture, JoinPath(app.dataPath(folder), common::FileNamePart(capture)));
}

void FileMail(context::App& app, RunMark& mark, store::CaptureEnd end, const Progress& progress, PatrolReport& report) {
    const std::string capture = LogPath(app, outbox::kMailCapture);
    if (!FileExists(capture)) return;
    progress("取得した電子メールを登録しています");
    app.host.yield();
    mark.step("mail", [&] {
        report.mails = outbox::RegisterCapturedMail(app, end == store::CaptureEnd::Cut);
        FileRegistered(app, true, "mail", capture, "mail", report);
    });
}

void FileInformation(context::App& app, RunMark& mark, const Progress& progress, PatrolReport& report) {
    const std::string capture = LogPath(app, kInformationCapture);
    if (!FileExists(capture)) return;
    progress("インフォメーションを登録しています");
    app.host.yield();
    const long bulletins = CountBulletins(capture);
    mark.step("information", [&] {
        const bool registered = app.open.registerInformation(app);
        if (registered) report.bulletins = bulletins;
        FileRegistered(app, registered, "sysinfo", capture, "sysinfo", report);
    });
}

// Every requested profile replaces the old one; one that did not arrive leaves none.
void TakeProfiles(context::App& app, RunMark& mark, const Progress& progress, PatrolReport& report) {
    if (!FileExists(app.dataPath(kProfileRequests))) return;
    progress("プロフィール情報を設定しています");
    mark.step("profiles", [&] {
        for (std::string& name : profile::TakeOverFetchedProfiles(app)) report.profiles.push_back(std::move(name));
    });
}

// Posts and mails the script took count as sent; the open report moves sent mail on.
void RestateOutbox(context::App& app, const Progress& progress) {
    progress("状況コードを設定します");
    app.host.yield();
    if (!FileExists(UploadPath(app, outbox::kUploadFile)) && FileExists(app.dataPath(outbox::kCommentFile))) {
        outbox::MarkNotesSent(app);
    }
    // The script checks before it sends: the report knows nothing of the mails this connection sent.
    if (FileExists(LogPath(app, outbox::kOpenReportFile))) outbox::ApplyOpenConfirmation(app);
    if (!FileExists(UploadPath(app, outbox::kSendMailFile)) && FileExists(app.dataPath(outbox::kEmailFile))) {
        outbox::MarkMailsSent(app);
    }
}

// The outbox's requests left the program directory when they were carried:
// what is there now was queued since, for the next patrol.
void CleanUp(const context::App& app) {
    common::RemoveFile(UploadPath(app, kForumInstructions));
    for (const char* name : {outbox::kOpenReportFile, "newfrm.ini", "tovliblt.txt", kProfileRequests}) {
        common::RemoveFile(app.dataPath(name));
    }
    common::RemoveFile(JoinPath(app.dataPath("tovlib"), "downfile.txt"));
}

// The base-note indexes of the two-step forums; tovinit.txt stays for the base-note selection.
void RegisterIndexes(context::App& app, const Progress& progress, PatrolReport& report) {
    const std::string instructions = UploadPath(app, kIndexInstructions);
    if (!FileExists(instructions)) return;
    long count = 0;
    for (const std::string& line : common::ReadLines(instructions)) {
        const common::Fields fields = common::SplitRecord(line);
        if (fields.size() < 2) continue;
        const std::string forumId = common::Trim(fields[0]);
        const std::string name = common::Trim(fields[1]);
        if (!common::IsPlainFileName(name) || !FileExists(LogPath(app, name))) continue;
        store::RegisterIndexFile(app, LogPath(app, name));
        progress("フォーラム情報を登録しています(" + forumId + ")");
        report.indexes.push_back(forumId);
        app.yield(++count);
    }
}

// The steps in their order; those the mark notes as done are skipped.
PatrolReport RunSteps(context::App& app, RunMark& mark, store::CaptureEnd end, const Progress& progress) {
    PatrolReport report;
    const std::string arrivals = app.dataPath(store::kArrivalFile);
    if (!FileExists(arrivals)) common::WriteLines(arrivals, {});
    FileForums(app, mark, end, progress, report);
    FileMail(app, mark, end, progress, report);
    FileInformation(app, mark, progress, report);
    TakeProfiles(app, mark, progress, report);
    mark.step("states", [&] { RestateOutbox(app, progress); });
    mark.step("clean-up", [&] { CleanUp(app); });
    mark.step("indexes", [&] { RegisterIndexes(app, progress, report); });
    // Not one transaction: the archiving is long, and a run stopped half-way is taken up where it stopped.
    ArchivePastLogs(app, progress);
    if (!report.unreadable.empty()) {
        std::string names;
        for (const std::string& name : report.unreadable) names += " " + name;
        app.host.message(
            "次のログにはASCII netのメッセージの見出しが一つも読めなかったので、取り込まずにログのディレクトリー(" +
                app.settings.logdir + ")に残しました:" + names + "。回線の雑音で文字化けしたのかもしれません。",
            "TOVの警告", ui::Icon::Exclamation);
    } else if (!FileExists(UploadPath(app, kIndexInstructions))) {
        app.host.message("フォーラム登録情報の作成が完了しました。", "TOVからの報告", ui::Icon::Information);
    }
    mark.end();
    return report;
}

// A connection that was no patrol (a forum registration, a profile transfer,
// a library run) runs the whole script, so its mail and information captures
// stay in the log directory. Those that hold a mail or a bulletin are filed,
// as after a dropped line, before the next connection appends its own
// captures to a torn last line; one with nothing in it may take them.
void FileLeftMailAndInformation(context::App& app) {
    const std::string mail = LogPath(app, outbox::kMailCapture);
    const std::string information = LogPath(app, kInformationCapture);
    const bool mails = FileExists(mail) && !outbox::MailsOf(common::ReadLines(mail)).empty();
    const bool bulletins = FileExists(information) && CountBulletins(information) > 0;
    if (!mails && !bulletins) return;
    RunMark mark(app);
    mark.begin(store::CaptureEnd::Cut);
    // Taken up after a kill, the run does nothing else: this connection carried no outbox and asked for no profiles.
    for (const char* step : {"profiles", "states", "clean-up", "indexes"}) mark.step(step, [] {});
    PatrolReport report;
    const Progress none = [](const std::string&) {};
    if (mails) FileMail(app, mark, store::CaptureEnd::Cut, none, report);
    if (bulletins) FileInformation(app, mark, none, report);
    mark.end();
    // The member asked for something else and is told what came with it.
    if (report.mails + report.bulletins == 0) return;
    app.host.message("この接続で届いた電子メール" + std::to_string(report.mails) + "通とインフォメーション" +
                         std::to_string(report.bulletins) + "件を登録しました。",
                     "TOVからの報告", ui::Icon::Information);
}

}  // namespace

PatrolReport PostProcess(context::App& app, store::CaptureEnd end, const Progress& progress) {
    RunMark mark(app);
    mark.begin(end);
    return RunSteps(app, mark, end, progress);
}

bool PostProcessInterrupted(const context::App& app) { return RunMark::Present(app); }

bool FinishInterruptedPostProcess(context::App& app) {
    const std::string marker = terminal::ConnectionMarkerPath(app);
    if (FileExists(marker)) {
        if (terminal::ConnectionMarkerHeld(app)) return false;
        common::RemoveFile(marker);  // its terminal was killed: nothing writes the captures any more
    }
    if (RunMark::Present(app)) {
        RunMark mark(app);
        const store::CaptureEnd end = mark.resume();
        RunSteps(app, mark, end, [](const std::string&) {});
    }
    FileLeftMailAndInformation(app);
    return true;
}

}  // namespace patrol
