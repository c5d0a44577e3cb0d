// Queuing and deleting never lose another item: a rewrite that fails, or a
// program killed in the middle of one, leaves every outbox file whole.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "OutboxSandbox.h"
#include "support/System.h"
#include "common/FileJournal.h"
#include "common/Path.h"
#include "common/Record.h"
#include "common/TextFile.h"
#include "outbox/MailQueue.h"
#include "outbox/NoteQueue.h"
#include "outbox/Registration.h"

namespace outbox {
namespace {

using testsupport::Crlf;
using testsupport::FileTexts;

// The first line of comment.dat in every test. One test tries to delete it, and the kill test
// expects it to stay in front of whatever else is queued.
const std::string kOtherRecord = R"("FPC","RES","元の題",12,"NOUP"," ","res2.txt"," ")";

class OutboxRewriteTest : public testsupport::OutboxSandbox {
protected:
    // The outbox files refer to each other: upload.txt names the same res2.txt as the comment.dat
    // record, and sendmail.txt the same mail1.txt as email.dat. A deletion therefore concerns
    // several files, which is why the tests compare more than the one they block.
    OutboxRewriteTest() {
        writeFiles({{"tov/comment.dat", Crlf({kOtherRecord})},
                    {"tov/upload.txt", Crlf({"FPC,R,12,res2.txt"})},
                    {"tov/userid.dat", Crlf({R"("QLB00001","山田","nosend")"})},
                    {"tov/email.dat", Crlf({R"("QLB00001","mail1.txt","一","nosend","1997-04-15")"})},
                    {"tov/sendmail.txt", Crlf({"QLB00001 ", "一", "mail1.txt"})}});
    }

    // A folder in place of the companion file makes the rewrite of `name` fail.
    void blockCompanion(const std::string& name) const {
        std::filesystem::create_directory(common::CompanionPath(data(name), ".new"));
    }

    BaseNoteDraft draft{{"FPC", "題名", false, ""}, "本文"};
};

TEST_F(OutboxRewriteTest, AFailedRewriteLeavesTheOldFileWhole) {
    // Taken before the blocking folder exists. That folder cannot disturb the comparison, since
    // files() collects regular files only.
    const FileTexts before = files();
    blockCompanion("comment.dat");
    EXPECT_THROW(DeleteQueuedNote(app, {"FPC", "RES", "元の題", 12, "NOUP", " ", "res2.txt", " "}), common::FileError);
    EXPECT_EQ(files(), before);

    blockCompanion("email.dat");
    EXPECT_THROW(DeleteQueuedMail(app, {"QLB00001", "mail1.txt", "一", "nosend", "1997-04-15"}), common::FileError);
    EXPECT_EQ(files(), before);
}

// A change of a body reaches the copy an unfinished patrol left in the upload
// directory together with the body file, or neither: the next patrol never posts
// a body that the outbox no longer shows.
TEST_F(OutboxRewriteTest, AChangeThatCannotReachTheUploadCopyLeavesTheBodyAsItWas) {
    const std::string copy = common::JoinPath(app.settings.uploaddir, "res2.txt");
    writeFiles({{"tov/comment/res2.txt", Crlf({"元の本文"})}});
    common::CopyFile(data("comment/res2.txt"), copy);
    const FileTexts before = files();
    std::filesystem::create_directory(common::CompanionPath(copy, ".new"));
    std::string body = "新しい本文";
    EXPECT_THROW(RewriteBody(app, BodyKind::Response, "res2.txt", body), common::FileError);
    common::FileJournal::Recover(app.journalPath());  // as the next start does
    EXPECT_EQ(files(), before);
}

TEST_F(OutboxRewriteTest, AFailedAppendLeavesTheRecordsWhole) {
    const std::string records = readFile(data("comment.dat"));
    blockCompanion("comment.dat");
    // Only comment.dat is compared afterwards, so this test makes no statement about the body file
    // or upload.txt.
    EXPECT_THROW(RegisterBaseNote(app, draft), common::FileError);
    EXPECT_EQ(readFile(data("comment.dat")), records);
    EXPECT_EQ(app.settings.basecount, 1) << "the counter moves on only after the note was queued";
}

// Every line of a record file a complete record.
void ExpectWhole(const std::string& path, std::size_t fields) {
    for (const std::string& line : common::ReadLines(path)) EXPECT_TRUE(common::IsValidRecord(line, fields)) << line;
}

TEST_F(OutboxRewriteTest, KilledWhileQueuingAndDeletingTheOtherItemStays) {
    if (!testsupport::CanFork()) GTEST_SKIP() << testsupport::kNoFork;
    for (int delayMs : {5, 20, 45}) {
        const long child = testsupport::Fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            for (;;) {
                BaseNoteDraft note = draft;
                const std::optional<std::string> bodyFile = RegisterBaseNote(app, note);
                DeleteQueuedNote(app, {"FPC", "BASE", "題名", 0, "noup", "", *bodyFile, ""});
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        testsupport::KillChild(child);
        const common::Lines records = common::ReadLines(data("comment.dat"));
        EXPECT_EQ(records.front(), kOtherRecord) << "after " << delayMs << " ms";
        ExpectWhole(data("comment.dat"), 8);
        EXPECT_EQ(common::ReadLines(data("upload.txt")).front(), "FPC,R,12,res2.txt");
    }
}

}  // namespace
}  // namespace outbox
