// Whole patrols against the stand-in terminal and the simulated service: the
// outbox and the forums prepared through the program's own operations, the
// patrol run as the patrol button runs it, then the store, newrept.dat, the
// outbox states and the service's own folder checked.
#include "patrol/PatrolRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>
#include <utility>

#include "app/Commands.h"
#include "app/MainWindow.h"
#include "app/StandinAppSandbox.h"
#include "common/Path.h"
#include "common/Text.h"
#include "common/TextFile.h"
#include "outbox/MailQueue.h"
#include "outbox/NoteQueue.h"
#include "outbox/Registration.h"
#include "patrol/PatrolDates.h"
#include "patrol/PatrolDialog.h"
#include "patrol/PatrolStart.h"
#include "platform/ProgramFiles.h"
#include "store/ForumRegistry.h"

namespace app {
namespace {

using common::FileExists;
using common::JoinPath;

class PatrolRunTest : public testsupport::StandinAppSandbox {
protected:
    PatrolRunTest() {
        // Schedule "1" is a daily forum read whole in one step. "-1" is patrolled in two steps:
        // first its index, then the base notes chosen from it. FGAME, further down, uses "0",
        // registered but not patrolled by itself.
        forum("FCOMM", "1");
        forum("FCHAT", "1");
        forum("FBOOK", "-1");
        // The third field starts as "none" and must read "send" once the mail queued below has
        // gone out.
        common::WriteLines(data("userid.dat"), {R"("QLB00003","みどり","none")"});
        outbox::QueueResponse(app, outbox::ResponseOrder{"FCHAT", 1, "春ですね"}, {"私はほうじ茶です。"});
        outbox::QueueMail(app, "QLB00003", "オフ会に参加します", {"よろしくお願いします。"}, {});
        // Asks for one member profile; after a patrol it must lie in data/profile/QLB00002.prf and
        // this request file must be gone.
        common::WriteLines(data("getprof.txt"), {"QLB00002,QLB00002.prf"});
        // Drops whatever the set-up operations showed, so that a case can demand that its patrol
        // showed no message at all.
        host.clearMessages();
        // The next patrol dates and the bulletins stay as they are unless a case connects them.
        app.open.nextPatrolDate = [](context::App&, const std::string&) {};
        app.open.registerInformation = [](context::App&) { return false; };
    }
    // The derived destructor runs before the sandbox's own, so the sandbox is still whole while
    // the transcript is printed.
    ~PatrolRunTest() override { printTranscriptOnFailure(); }

    // Registers the forum and sets its record: no last patrol yet ("none") and the next one on
    // 1997-04-15, the day the sandbox runs on, which makes it due. It may be called again for a
    // registered forum to put those values back, as the once-a-day case does.
    void forum(const std::string& id, const std::string& schedule) {
        store::RegisterForumFromIndex(app, id, id + "のフォーラム");
        store::UpdateForum(app, {id, id + "のフォーラム", schedule, "none", "1997-04-15"});
    }
    std::string data(const std::string& name) const { return JoinPath(programDir(), name); }
    std::string upload(const std::string& name) const { return JoinPath(uploadDir(), name); }
    std::string log(const std::string& name) const { return JoinPath(logDir(), name); }
    // Gives the whole file as one string with every line ended by LF, so a search can also span
    // lines.
    std::string text(const std::string& path) const {
        std::string all;
        for (const std::string& line : common::ReadLines(path)) all += line + "\n";
        return all;
    }
    // A field of the file's first record, or of the record whose first field is the key.
    std::string field(const std::string& name, std::size_t n, const std::string& key = "") const {
        for (const std::string& line : common::ReadLines(data(name))) {
            const common::Fields fields = common::SplitRecord(line);
            if (key.empty() || fields.at(0) == key) return fields.at(n);
        }
        ADD_FAILURE() << name << " has no record " << key;
        return {};
    }
    // Whether some file of the service's folder holds the text.
    bool serviceHolds(const std::string& what) const {
        // Looks only at the regular files directly in the folder, not in subfolders. The folder
        // keeps what earlier patrols of the same test sent, so a negative answer covers all of
        // them.
        for (const auto& entry : std::filesystem::directory_iterator(serviceDir())) {
            if (!entry.is_regular_file()) continue;
            if (text(entry.path().string()).find(what) != std::string::npos) return true;
        }
        return false;
    }

    // Goes the way of a patrol of what is due today: choose, prepare, run. At least one forum must
    // be due, since the choice is used right after the check. The open check is switched on here,
    // so these patrols also ask which sent mails were read.
    patrol::PatrolResult patrolDue(std::chrono::milliseconds timeout = std::chrono::seconds(30)) {
        std::optional<patrol::PatrolChoice> choice = patrol::DueChoice(app);
        EXPECT_TRUE(choice);
        choice->openCheck = true;
        patrol::PreparePatrol(app, *choice);
        return run(timeout);
    }
    // Runs what already lies in the upload folder and prepares nothing itself, which is why the
    // second step of a two-step forum can call it directly after WriteChosenBaseNotes. However the
    // patrol ends, tov.txt must be gone from the log folder afterwards.
    patrol::PatrolResult run(std::chrono::milliseconds timeout = std::chrono::seconds(30)) {
        patrol::PatrolRunOptions options;
        options.progress = [this](const std::string& step) { steps.push_back(step); };
        options.stallTimeout = timeout;
        patrol::PatrolResult result = patrol::RunPreparedPatrol(app, options);
        EXPECT_FALSE(FileExists(log("tov.txt")));
        return result;
    }
    std::vector<std::string> messageTexts() const {
        std::vector<std::string> texts;
        for (const auto& message : host.messages()) texts.push_back(message.text);
        return texts;
    }

    // Progress texts in the order they were reported. They add up over several runs, so a case
    // that judges each run by itself has to clear them in between.
    std::vector<std::string> steps;
};

TEST_F(PatrolRunTest, EverythingThatComesHomeIsFiledAndTheOutboxMovesOn) {
    const patrol::PatrolResult result = patrolDue();
    EXPECT_EQ(result.end, patrol::PatrolEnd::Completed);

    // The forums read whole are in the store and listed as new.
    ASSERT_EQ(result.report.forums.size(), 2u);
    EXPECT_EQ(result.report.forums[0].forumId, "FCOMM");
    EXPECT_GT(result.report.forums[0].baseNotes, 0);
    // The order counts too: the forums as patrolled, then the mail. Each record names the filed
    // copy in the data folder, not the capture in the log folder, which must have gone.
    EXPECT_EQ(common::ReadLines(data("newrept.dat")),
              (common::Lines{common::FormatRecord({"FCOMM", data("FCOMM/FCOMM.log")}),
                             common::FormatRecord({"FCHAT", data("FCHAT/FCHAT.log")}),
                             common::FormatRecord({"mail", data("mail/ascmail.log")})}));
    for (const char* name : {"FCOMM.log", "FCHAT.log", "ascmail.log", "rcvchk.log", "QLB00002.prf"}) {
        EXPECT_FALSE(FileExists(log(name))) << name;
    }
    EXPECT_EQ(result.report.mails, 2);
    EXPECT_NE(text(data("mail/ascmail.log")).find("From:"), std::string::npos);
    EXPECT_TRUE(FileExists(data("profile/QLB00002.prf")));
    // The fixture's registerInformation returns false, so the bulletin capture is not taken in and
    // is reported as left over.
    EXPECT_EQ(result.report.unfiled, std::vector<std::string>{"ascinfo.log"}) << "information is not registered yet";

    // The outbox: posted, sent, and the open check made before the mail went.
    EXPECT_TRUE(common::SameText(field("comment.dat", 4), "updt"));
    EXPECT_EQ(field("comment.dat", 5), "1997-04-15");
    // It stays "send" and does not become "rcv", because the open check ran before this mail
    // existed on the service.
    EXPECT_EQ(field("email.dat", 3), "send");
    EXPECT_EQ(field("userid.dat", 2, "QLB00003"), "send");
    for (const char* name : {"upload.txt", "sendmail.txt", "getprof.txt", "tovforum.txt"}) {
        EXPECT_FALSE(FileExists(upload(name))) << name;
        EXPECT_FALSE(FileExists(data(name))) << name;
    }

    // The service has the response and the mail.
    EXPECT_TRUE(serviceHolds("オフ会に参加します"));
    EXPECT_TRUE(serviceHolds("私はほうじ茶です。"));

    // The two-step forum: its index is registered and tovinit.txt waits for the choice.
    EXPECT_EQ(result.report.indexes, std::vector<std::string>{"FBOOK"});
    EXPECT_TRUE(FileExists(upload("tovinit.txt")));
    // The streamed part is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(messageTexts().empty()) << messageTexts().front();
    EXPECT_EQ(steps.front(), "ASCII netに接続しています");

    // The second step reads only the chosen base notes.
    ASSERT_TRUE(patrol::WriteChosenBaseNotes(app, {{"FBOOK", {2}}}));
    const patrol::PatrolResult second = run();
    EXPECT_EQ(second.end, patrol::PatrolEnd::Completed);
    ASSERT_EQ(second.report.forums.size(), 1u);
    EXPECT_EQ(second.report.forums[0].forumId, "FBOOK");
    EXPECT_EQ(second.report.forums[0].baseNotes, 1);
    EXPECT_EQ(second.report.forums[0].responses, 0);
    EXPECT_FALSE(FileExists(upload("tovinit.txt")));
    // No message had been shown up to the first patrol's end, so whatever is found here belongs to
    // the second step.
    ASSERT_FALSE(messageTexts().empty());
    EXPECT_EQ(messageTexts().back(), "フォーラム登録情報の作成が完了しました。");
}

TEST_F(PatrolRunTest, AFaultEndsWithAMessageFilesWhatCameAndKeepsWhatWasNotSent) {
    struct Case {
        const char* faults;
        patrol::PatrolEnd end;
        const char* message;  // part of the first message
    };
    const Case cases[] = {
        {"drop=14", patrol::PatrolEnd::Dropped, "回線が途中で切れた"},
        {"crash=post", patrol::PatrolEnd::Dropped, "回線が途中で切れた"},
        {"hang=post", patrol::PatrolEnd::Stopped, "応答がなくなった"},
    };
    // The cases share one sandbox: each begins with the unsent outbox the one before left behind.
    // The forums stay due because the fixture does not move their next dates.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.faults);
        EnvOverride faults("QUILLBAY_STANDIN_FAULTS", c.faults);
        // The short stall timeout is for "hang=post", where the patrol ends only when the wait
        // runs out. The other two faults break the line and must be told apart as Dropped.
        const patrol::PatrolResult result = patrolDue(std::chrono::milliseconds(1500));
        EXPECT_EQ(result.end, c.end);
        ASSERT_FALSE(host.messages().empty());
        EXPECT_NE(host.messages()[0].text.find(c.message), std::string::npos) << host.messages()[0].text;
        EXPECT_FALSE(result.report.forums.empty()) << "what came home is filed";
        EXPECT_FALSE(FileExists(log("FCOMM.log")));
        EXPECT_TRUE(FileExists(data("FCOMM/FCOMM.log")));
        // The upload file and the unsent marks in comment.dat and email.dat must agree: if the
        // file went while the mark stayed, or the other way round, the next patrol would lose the
        // response or post it twice.
        EXPECT_TRUE(FileExists(upload("upload.txt"))) << "the response was not posted";
        EXPECT_TRUE(common::SameText(field("comment.dat", 4), "noup"));
        EXPECT_EQ(field("email.dat", 3), "nosend");
        const bool waitShown = std::any_of(steps.begin(), steps.end(), [](const std::string& step) {
            return common::StartsWith(step, "秀termから応答がありません。");
        });
        // Checked both ways: the waiting step must appear when the patrol was stopped and must not
        // appear when the line was dropped.
        EXPECT_EQ(waitShown, c.end == patrol::PatrolEnd::Stopped) << "the member sees the wait run out";
        // Without this, messages()[0] in the third case would still be the text about the broken
        // line from the first, and the check for the missing answer would fail.
        host.clearMessages();
        steps.clear();
    }
}

// What a dropped patrol did not send waits in the upload directory; a
// deletion or a change made before the next patrol reaches that copy too.
TEST_F(PatrolRunTest, ADeletionOrChangeAfterADroppedPatrolIsWhatTheNextPatrolSends) {
    outbox::QueueBaseNote(app, {"FCOMM", "取り消すベースノート", false, ""}, {"消える本文です。"});
    {
        EnvOverride faults("QUILLBAY_STANDIN_FAULTS", "drop=14");
        ASSERT_EQ(patrolDue().end, patrol::PatrolEnd::Dropped);
    }
    // Both files must be waiting here, or the changes below would have no upload copy to reach and
    // the case would show nothing.
    ASSERT_TRUE(FileExists(upload("upload.txt")));
    ASSERT_TRUE(FileExists(upload("sendmail.txt")));
    host.clearMessages();

    std::optional<std::vector<outbox::OutgoingNoteRecord>> notes = outbox::ListUnsentNotes(app);
    ASSERT_TRUE(notes);
    // The response queued by the fixture and the base note queued above. One is deleted and the
    // other rewritten, so both kinds of change are covered by a single patrol.
    ASSERT_EQ(notes->size(), 2u);
    for (const outbox::OutgoingNoteRecord& note : *notes) {
        if (note.isBase()) {
            EXPECT_TRUE(outbox::DeleteQueuedNote(app, note));
        } else {
            std::string body = "やはり緑茶にします。";
            EXPECT_TRUE(outbox::RewriteBody(app, outbox::BodyKind::Response, note.bodyFile, body));
        }
    }
    const std::optional<std::vector<outbox::MailRecord>> mails = outbox::ListUnsentMails(app);
    ASSERT_TRUE(mails);
    ASSERT_EQ(mails->size(), 1u);
    EXPECT_TRUE(outbox::DeleteQueuedMail(app, mails->front()));
    EXPECT_TRUE(host.messages().empty());

    // patrolDue prepares the upload again from the changed outbox. The checks after it see what
    // both patrols left in the service, so they also show that the dropped one had posted neither
    // text.
    ASSERT_EQ(patrolDue().end, patrol::PatrolEnd::Completed);
    EXPECT_FALSE(serviceHolds("取り消すベースノート")) << "the deleted base note was posted";
    EXPECT_FALSE(serviceHolds("オフ会に参加します")) << "the deleted mail was sent";
    EXPECT_TRUE(serviceHolds("やはり緑茶にします。"));
    EXPECT_FALSE(serviceHolds("私はほうじ茶です。")) << "the response was posted in its old form";
}

TEST_F(PatrolRunTest, NoiseInTheCapturesIsFiledWithTheRest) {
    EnvOverride faults("QUILLBAY_STANDIN_FAULTS", "garble");
    const patrol::PatrolResult result = patrolDue();
    EXPECT_EQ(result.end, patrol::PatrolEnd::Completed);
    EXPECT_EQ(result.report.forums.size(), 2u);
    EXPECT_TRUE(FileExists(data("FCHAT/FCHAT.log")));
    EXPECT_TRUE(common::SameText(field("comment.dat", 4), "updt"));
}

// Adds the command line to the fixture: RunCommand runs in this process on the same app, so host
// messages, files and settings can be checked beside the output and the exit status.
class PatrolCommandTest : public PatrolRunTest {
protected:
    int patrolCommand(const std::vector<std::string>& args) {
        // Empties both streams first, so each check sees the output of the latest command only.
        // The sandbox is not reset, and a second patrol meets an outbox the first has already
        // emptied.
        out.str("");
        err.str("");
        return RunCommand(app, args, out, err);
    }
    std::ostringstream out, err;
};

TEST_F(PatrolCommandTest, PrintsWhatArrivedAndTheStepsOnTheWay) {
    EXPECT_EQ(patrolCommand({"patrol"}), 0) << err.str();
    EXPECT_NE(out.str().find("FCOMM: "), std::string::npos) << out.str();
    EXPECT_NE(out.str().find(" new base notes, "), std::string::npos);
    EXPECT_NE(out.str().find("mail: 2\n"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("base-note index: FBOOK\n"), std::string::npos) << out.str();
    // Matches the fixture's outbox: one response to FCHAT, one mail and no base note.
    EXPECT_NE(out.str().find("sent: 0 base notes, 1 responses, 1 mails\n"), std::string::npos) << out.str();
    // Progress goes to the error stream with the prefix "patrol: ", which leaves the standard
    // output to the results.
    EXPECT_NE(err.str().find("patrol: 取得したﾛｸﾞを整理しています(FCHAT)\n"), std::string::npos) << err.str();

    forum("FGAME", "0");  // registered, not patrolled: named, it is patrolled all the same
    EXPECT_EQ(patrolCommand({"patrol", "--forum", "FGAME"}), 0) << err.str();
    EXPECT_EQ(out.str().find("FCOMM: "), std::string::npos) << "only the named forum";
    EXPECT_NE(out.str().find("FGAME: "), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("sent: "), std::string::npos) << "nothing was waiting";
}

// A stream that runs an action once a line holding a text has been written to it.
class TriggerBuffer : public std::stringbuf {
public:
    TriggerBuffer(std::string text, std::function<void()> action)
        : m_text(std::move(text)), m_action(std::move(action)) {}

protected:
    int sync() override {
        // The action is taken out of m_action before it is called, so it runs once even if it
        // writes to this stream itself. The search covers all the text so far, so a text that
        // arrives in several writes is found when its last piece comes.
        if (m_action && str().find(m_text) != std::string::npos) std::exchange(m_action, nullptr)();
        return 0;
    }
    // Looks after each block write without waiting for a flush. The action therefore runs inside
    // the writer's own call, and the patrol goes on only after it has returned.
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        const std::streamsize written = std::stringbuf::xsputn(s, n);
        sync();
        return written;
    }

private:
    std::string m_text;
    std::function<void()> m_action;
};

// What the outbox sent is what it recorded as sent: an item deleted while the
// connection ran (by another program) is not told as sent.
TEST_F(PatrolCommandTest, WhatIsDeletedDuringThePatrolIsNotToldAsSent) {
    // This step is reported when the upload has already been prepared, so the mail is deleted from
    // the outbox while its copy is on the way. The summary must then count 0 mails but still the 1
    // response.
    TriggerBuffer progress("patrol: ASCII netからログを取得しています", [this] {
        const auto mails = outbox::ListUnsentMails(app);
        ASSERT_TRUE(mails && mails->size() == 1u);
        EXPECT_TRUE(outbox::DeleteQueuedMail(app, mails->front()));
    });
    std::ostream watched(&progress);
    // Calls RunCommand directly because patrolCommand would pass the plain err stream, and the
    // progress has to go through the trigger.
    EXPECT_EQ(RunCommand(app, {"patrol"}, out, watched), 0) << progress.str();
    EXPECT_NE(out.str().find("sent: 0 base notes, 1 responses, 0 mails\n"), std::string::npos) << out.str();
}

TEST_F(PatrolCommandTest, AForumThatIsNotRegisteredIsRefusedBeforeAnyConnection) {
    // FCOMM is registered, yet the one unknown ID refuses the whole command: nothing is patrolled
    // in part.
    EXPECT_EQ(patrolCommand({"patrol", "--forum", "FCOMM", "--forum", "FNOPE"}), 1);
    EXPECT_EQ(
        err.str(),
        "FNOPE: 登録されていないフォーラムです。登録済みのフォーラムは quillbay forums で、登録は quillbay forums add FNOPE で行います。\n");
    EXPECT_EQ(out.str(), "");
    EXPECT_FALSE(FileExists(JoinPath(terminalDir(), "standin.log"))) << "the terminal was not started";
    EXPECT_FALSE(FileExists(upload("tovforum.txt")));
    EXPECT_FALSE(FileExists(log("FNOPE.log")));
    EXPECT_TRUE(host.messages().empty());
}

TEST_F(PatrolCommandTest, WithNothingDueItNamesTheOptionAndTheCommandThatHelp) {
    // Moves every next date to the day after the sandbox's 1997-04-15, so no forum is due.
    for (const char* id : {"FCOMM", "FCHAT", "FBOOK"}) store::UpdateForum(app, {id, "", "1", "none", "1997-04-16"});
    EXPECT_EQ(patrolCommand({"patrol"}), 1);
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"巡回するフォーラムがありません。"});
    EXPECT_EQ(
        err.str(),
        "今日が巡回日のフォーラムはありません。今すぐ巡回するには quillbay patrol --forum ID、巡回の予定は quillbay schedule set ID daily などで決めます。\n");
}

// A capture in which no note header can be read is not filed: the patrol says so and does not end as done.
TEST_F(PatrolCommandTest, ACaptureThatCannotBeFiledIsAFailure) {
    EnvOverride faults("QUILLBAY_STANDIN_FAULTS", "stray-lead=FCOMM.log");
    EXPECT_EQ(patrolCommand({"patrol", "--forum", "FCOMM"}), 1) << err.str();
    // The capture is named in the output and in a message, it stays in the log folder, and the
    // exit status is 1 although the connection itself had no break.
    EXPECT_NE(out.str().find("left in the log folder: FCOMM.log\n"), std::string::npos) << out.str();
    ASSERT_FALSE(messageTexts().empty());
    EXPECT_EQ(messageTexts().back(),
              "次のログにはASCII netのメッセージの見出しが一つも読めなかったので、取り込まずにログのディレクトリー(" +
                  logDir() + ")に残しました: FCOMM.log。回線の雑音で文字化けしたのかもしれません。");
    EXPECT_TRUE(FileExists(log("FCOMM.log")));
}

// --open-check asks which sent mails were read: the read one becomes rcv.
TEST_F(PatrolCommandTest, TheOpenCheckIsAskedForWithItsOption) {
    common::AppendLines(data("email.dat"), {R"("QLB00009","mail9.txt","前の件","send","1997/04/10")"});
    // The first patrol runs without the option and must leave the older mail at "send"; only the
    // second asks the service and turns it into "rcv".
    EXPECT_EQ(patrolCommand({"patrol", "--forum", "FCOMM"}), 0) << err.str();
    EXPECT_EQ(field("email.dat", 3, "QLB00009"), "send") << "not asked for";
    EXPECT_EQ(patrolCommand({"patrol", "--forum", "FCOMM", "--open-check"}), 0) << err.str();
    EXPECT_EQ(field("email.dat", 3, "QLB00009"), "rcv");
}

TEST_F(PatrolCommandTest, ExitStatusOneWhenThePatrolDidNotComplete) {
    {
        EnvOverride faults("QUILLBAY_STANDIN_FAULTS", "drop=14");
        EXPECT_EQ(patrolCommand({"patrol", "--forum", "FCOMM"}), 1);
        EXPECT_NE(out.str().find("FCOMM: "), std::string::npos) << "what came home is filed";
    }
    // The named patrol above did not need a due date. Here no forum is named and none is due,
    // which also gives status 1.
    for (const char* id : {"FCOMM", "FCHAT", "FBOOK"}) {
        store::UpdateForum(app, {id, "", "1", "none", "1997-04-16"});
    }
    host.clearMessages();
    EXPECT_EQ(patrolCommand({"patrol"}), 1);
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"巡回するフォーラムがありません。"});

    // With the terminal program gone, a patrol that is otherwise in order must fail with 1.
    common::RemoveFile(JoinPath(terminalDir(), std::string(platform::kTerminalFileName)));
    EXPECT_EQ(patrolCommand({"patrol", "--forum", "FCOMM"}), 1);
    // An option without its value and a timeout of 0 are mistakes in the call, told apart from a
    // failed patrol by kUsageExit.
    EXPECT_EQ(patrolCommand({"patrol", "--forum"}), kUsageExit);
    EXPECT_EQ(patrolCommand({"patrol", "--timeout", "0"}), kUsageExit);
}

TEST_F(PatrolRunTest, ThePatrolButtonShowsTheProgressThenTheChoiceAndTheNewArrivals) {
    std::vector<std::string> after;
    app.open.chooseBaseNotes = [&after](context::App&) { after.push_back("choose"); };
    // The new-arrivals window repeats itself until the member has finished.
    app.open.newArrivals = [&after](context::App&) { after.push_back("arrivals"); };
    std::string lastStep;
    // The label is read while the window is open; its last caption is the last progress step, the
    // registering of FBOOK's index.
    host.onWindow("junkaicont", [&lastStep](ui::Window& window) {
        lastStep = window.find("lblforum")->caption();  // shown once the patrol has run
    });
    MainWindow w(app);
    ASSERT_TRUE(w.Image1.enabled());
    w.Image1.click();
    EXPECT_EQ(host.opened(), std::vector<std::string>{"junkaicont"});
    EXPECT_EQ(after, (std::vector<std::string>{"choose", "arrivals"}));
    EXPECT_TRUE(FileExists(data("FCOMM/FCOMM.log")));
    EXPECT_FALSE(host.busy());
    EXPECT_EQ(lastStep, "フォーラム情報を登録しています(FBOOK)");
}

// junkaionce= 1 patrols a daily forum once a day; with 0 it stays due and a
// second patrol reads it again, adding to the capture not read yet.
TEST_F(PatrolRunTest, ASecondPatrolTheSameDayFollowsTheOnceADaySetting) {
    // Connects the real date change that the fixture had replaced by an empty one, since the next
    // date is what this case is about.
    app.open.nextPatrolDate = [](context::App& a, const std::string& forumId) {
        patrol::MoveNextPatrolDate(a, forumId);
    };
    const struct {
        long long once;
        const char* nextDate;
        std::vector<std::string> dueAgain;
    } cases[] = {{0, "1997-04-15", {"FCOMM", "FCHAT", "FBOOK"}}, {1, "1997-04-16", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.once);
        app.settings.junkaionce = c.once;
        // Puts the dates and schedules back, because the patrols of the case before changed them.
        // The ID is compared as std::string since two char pointers would compare addresses, not
        // text.
        for (const char* id : {"FCOMM", "FCHAT", "FBOOK"}) forum(id, id == std::string("FBOOK") ? "-1" : "1");
        common::RemoveFile(data("newrept.dat"));
        ASSERT_EQ(patrolDue().end, patrol::PatrolEnd::Completed);
        ASSERT_TRUE(patrol::WriteChosenBaseNotes(app, {{"FBOOK", {2}}}));
        ASSERT_EQ(run().end, patrol::PatrolEnd::Completed);
        for (const char* id : {"FCOMM", "FCHAT", "FBOOK"}) {
            // Field 3 is the last patrol, "none" before and now today's date; field 4 is the next
            // one.
            EXPECT_EQ(field("forum.dat", 3, id), "1997-04-15") << id;
            EXPECT_EQ(field("forum.dat", 4, id), c.nextDate) << id;
        }
        // Taken before the second patrol so that growth of the file shows the new capture was
        // added to the old one and did not replace it.
        const std::uintmax_t firstCapture = std::filesystem::file_size(data("FCHAT/FCHAT.log"));
        const common::Lines newAfterFirst = common::ReadLines(data("newrept.dat"));

        host.clearMessages();
        const std::optional<patrol::PatrolChoice> second = patrol::DueChoice(app);
        std::vector<std::string> due;
        if (second) {
            // One-step forums first, then two-step ones, which gives the order FCOMM, FCHAT, FBOOK
            // expected above.
            for (const auto* list : {&second->oneStep, &second->twoStep})
                for (const patrol::PatrolForum& f : *list) due.push_back(f.id);
        }
        EXPECT_EQ(due, c.dueAgain);
        if (!second) {
            EXPECT_EQ(messageTexts(), std::vector<std::string>{"巡回するフォーラムがありません。"});
            continue;
        }
        patrol::PreparePatrol(app, *second);
        // Only the one-step forums are listed, each with its capture file, and "bye" closes the
        // list. FBOOK is due as well but is not among them.
        EXPECT_EQ(common::ReadLines(upload("tovforum.txt")),
                  (common::Lines{"FCOMM,FCOMM.log", "FCHAT,FCHAT.log", "bye"}));
        const patrol::PatrolResult again = run();
        ASSERT_EQ(again.end, patrol::PatrolEnd::Completed);
        // Only the response the first patrol posted is new.
        ASSERT_EQ(again.report.forums.size(), 1u);
        EXPECT_EQ(again.report.forums[0].forumId, "FCHAT");
        EXPECT_EQ(again.report.forums[0].responses, 1);
        EXPECT_EQ(again.report.indexes, std::vector<std::string>{"FBOOK"});
        EXPECT_GT(std::filesystem::file_size(data("FCHAT/FCHAT.log")), firstCapture) << "appended to the unread copy";
        EXPECT_EQ(common::ReadLines(data("newrept.dat")), newAfterFirst) << "no second record of a forum";
    }
}

// MENUACHIDEJ: the forums the member left in the dialog are patrolled, with
// the open check asked for; then the base-note choice and the new arrivals.
TEST_F(PatrolRunTest, ThePatrolDialogPatrolsWhatTheMemberLeftInIt) {
    std::vector<std::string> after;
    app.open.chooseBaseNotes = [&after](context::App&) { after.push_back("choose"); };
    app.open.newArrivals = [&after](context::App&) { after.push_back("arrivals"); };
    // Sent before; the open check finds it read.
    common::AppendLines(data("email.dat"), {R"("QLB00009","mail9.txt","前の件","send","1997/04/10")"});
    host.onWindow("junkaicmnt", [](ui::Window& window) {
        // The cast relies on the window opened as "junkaicmnt" being a PatrolDialog. FBOOK, a
        // two-step forum, is not in this list.
        auto& dialog = static_cast<patrol::PatrolDialog&>(window);
        ASSERT_EQ(dialog.lstforum.items(),
                  (std::vector<std::string>{"(FCOMM)FCOMMのフォーラム", "(FCHAT)FCHATのフォーラム"}));
        // Index 1 is the second row, FCHAT; the next click takes the selected row off the list, so
        // only FCOMM is left of the two.
        dialog.lstforum.setListIndex(1);
        dialog.swdeltfrm.click();
        dialog.swmail.click();
        dialog.swaccess.click();
    });
    host.onWindow("junkaicont", [](ui::Window&) {});
    MainWindow w(app);
    ASSERT_TRUE(w.MENUACHIDEJ.enabled());
    w.MENUACHIDEJ.click();
    EXPECT_EQ(host.opened(), (std::vector<std::string>{"junkaicmnt", "junkaicont"}));
    EXPECT_EQ(after, (std::vector<std::string>{"choose", "arrivals"}));
    EXPECT_TRUE(FileExists(data("FCOMM/FCOMM.log")));
    EXPECT_FALSE(FileExists(data("FCHAT/FCHAT.log"))) << "taken off the list";
    EXPECT_EQ(field("email.dat", 3, "QLB00009"), "rcv") << "the open check was made";
    // The mail sent by this same patrol is not marked as read: only the older one was there for
    // the open check.
    EXPECT_EQ(field("email.dat", 3, "QLB00003"), "send");
    EXPECT_TRUE(messageTexts().empty()) << messageTexts().front();
}

}  // namespace
}  // namespace app
