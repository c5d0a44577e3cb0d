/*
 * Runs the export command as the command line would and judges it by its exit status, its two
 * output streams and the files it leaves. An mbox is written as a .new companion and then put in
 * place of the target, while a Maildir message is written in tmp/ and ends up in new/. The tests
 * check complete exports, reruns and very long messages, and that a failure at any of several
 * points leaves no half-written file behind.
 */
#include "mailexport/ExportCommand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "common/Path.h"
#include "common/TextFile.h"
#include "mailexport/ExportTestStore.h"
#include "mailexport/Mailboxes.h"
#include "support/FileSizeLimit.h"

namespace mailexport {
namespace {

namespace fs = std::filesystem;

class ExportCommandTest : public ExportTestStore {
protected:
    // Puts the command's name in front and empties both streams first, so each check sees the
    // output of the last run alone.
    int run(std::vector<std::string> args) {
        args.insert(args.begin(), "export");
        out.str("");
        err.str("");
        return RunExport(app, args, out, err);
    }
    static std::size_t Count(const std::string& text, const std::string& what) {
        std::size_t n = 0;
        for (std::size_t pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + 1)) ++n;
        return n;
    }
    static std::vector<std::string> Names(const std::string& folder) { return common::FileNamesMatching(folder, "*"); }
    std::ostringstream out, err;
};

TEST_F(ExportCommandTest, ChoosesForumsAndMailAndWritesEachMessageOnce) {
    splitAgain();  // the base notes are stored twice now
    // The cases share one target. Right counts in each of them show that an export replaces the
    // old file instead of adding to it.
    const std::string mbox = common::JoinPath(root(), "all.mbox");
    const struct {
        std::vector<std::string> options;
        const char* printed;
        std::size_t forum, mail;  // messages of the forums and the mail
    } cases[] = {
        {{}, "4 messages written to ", 4, 0},
        {{"--mail"}, "8 messages written to ", 4, 4},
        {{"--forum", "FBOOK"}, "1 messages written to ", 1, 0},
        {{"--forum", "FCOMM", "FBOOK", "--mail"}, "8 messages written to ", 4, 4},
        {{"--mail", "--forum", "FCOMM"}, "7 messages written to ", 3, 4},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"mbox", mbox};
        args.insert(args.end(), c.options.begin(), c.options.end());
        ASSERT_EQ(run(args), 0) << err.str();
        EXPECT_EQ(out.str(), c.printed + mbox + "\n");
        const std::string text = readFile(mbox);
        // The Message-ID line is the one followed directly by a MIME header, so ids that replies
        // name in other headers are not counted.
        EXPECT_EQ(Count(text, "@forum.invalid>\nMIME"), c.forum) << c.printed;
        EXPECT_EQ(Count(text, "@mail.invalid>\nMIME"), c.mail) << c.printed;
        // The separator at the very start of the file has no line break before it, hence one less
        // than the messages: 4 messages give 3. A body line starting with From would raise the
        // count if it were not quoted.
        EXPECT_EQ(Count(text, "\nFrom "), c.forum + c.mail - 1);
        EXPECT_FALSE(fs::exists(mbox + ".new"));
    }
}

TEST_F(ExportCommandTest, ARerunIntoAMaildirAddsOnlyWhatIsNew) {
    const std::string dir = common::JoinPath(root(), "Mail");
    ASSERT_EQ(run({"maildir", dir, "--forum", "FCOMM"}), 0) << err.str();
    EXPECT_EQ(out.str(), "3 messages written to " + dir + ", 0 there already\n");
    // A mail program has read one and moved it to cur/ with its flags.
    const std::vector<std::string> first = Names(dir + "/new");
    ASSERT_EQ(first.size(), 3u);
    // The flags become part of the file name, so the rerun has to recognize the message in another
    // folder and under a longer name.
    fs::rename(dir + "/new/" + first[0], dir + "/cur/" + first[0] + ":2,S");
    ASSERT_EQ(run({"maildir", dir, "--mail"}), 0) << err.str();
    // Without --forum all forums are taken: 4 forum messages and 4 mails make 8, of which the 3
    // from FCOMM are there already.
    EXPECT_EQ(out.str(), "5 messages written to " + dir + ", 3 there already\n");
    // Two of the first three are still in new/ after the move, and the 5 added ones make 7.
    EXPECT_EQ(Names(dir + "/new").size(), 7u);
    EXPECT_EQ(Names(dir + "/cur").size(), 1u);
    EXPECT_TRUE(Names(dir + "/tmp").empty());
}

TEST_F(ExportCommandTest, AMessageTooLongToHoldIsWrittenInPiecesAsAWholeOneIs) {
    // A line of more than a megabyte whose read blocks (64 KB) cut a
    // double-byte character, and "From " lines where a piece begins.
    const std::vector<std::string> body = {std::string(65535, 'x') + "長" + std::string(1200000, 'y'), "From the piece",
                                           ">From again", "", "end "};
    std::vector<std::string> stored = {"", " Note 9 本と雑誌のフォーラム (FBOOK)", "[ BASENOTE ]", "Title:長い本文",
                                       "Bytes:    10  Date : Mon Apr 04/14/97 21:00  Author:QLB00002 (たろう)", ""};
    stored.insert(stored.end(), body.begin(), body.end());
    // The empty line after the body belongs to the stored form of a note and must not show up in
    // the exported message.
    stored.push_back("");
    writeLines(data("FBOOK/%0099704.log"), stored);
    // The same message built in memory and formatted in one go is the measure: written in pieces,
    // the export must match it byte for byte.
    MailMessage whole;
    whole.from = {"QLB00002", "たろう"};
    whole.date = {{1997, 4, 14}, 21, 0, 0};
    whole.subject = "長い本文";
    whole.messageId = "9.0.FBOOK@forum.invalid";
    for (const std::string& line : body) whole.body += line + "\n";
    const std::string mbox = common::JoinPath(root(), "long.mbox"), dir = common::JoinPath(root(), "Mail");
    ASSERT_EQ(run({"mbox", mbox, "--forum", "FBOOK"}), 0) << err.str();
    ASSERT_EQ(run({"maildir", dir, "--forum", "FBOOK"}), 0) << err.str();
    // Where the texts first differ; npos when they are the same.
    const auto differs = [](const std::string& text, const std::string& expected) {
        // The form with four iterators also copes with texts of different length: a shorter text
        // counts as differing at its end. A failure prints a position instead of more than a
        // megabyte of text.
        const auto end = std::mismatch(text.begin(), text.end(), expected.begin(), expected.end());
        return end.first == text.end() && end.second == expected.end()
                   ? std::string::npos
                   : static_cast<std::size_t>(end.first - text.begin());
    };
    std::string expected = MboxFromLine(whole) + "\n";
    AppendMessage(expected, whole, FromQuoting::Mboxrd);
    const std::string text = readFile(mbox);
    // FBOOK holds another note as well, so the message is looked up by its separator line instead
    // of being expected at the start.
    const std::size_t at = text.find(MboxFromLine(whole));
    ASSERT_NE(at, std::string::npos);
    // One character more than the message is compared, to include the empty line that closes an
    // mbox entry.
    EXPECT_EQ(differs(text.substr(at, expected.size() + 1), expected + "\n"), std::string::npos);
    expected.clear();
    // A Maildir file holds a single message and needs no separator, so its From lines stay as they
    // were.
    AppendMessage(expected, whole, FromQuoting::None);
    EXPECT_EQ(differs(readFile(dir + "/new/" + MaildirName(whole.messageId)), expected), std::string::npos);
}

TEST_F(ExportCommandTest, RefusesWrongUseAndNamesThePathThatFails) {
    const std::string blocked = common::JoinPath(root(), "file");
    writeFile(blocked, "not a folder");
    // Status 2 stands for wrong use and goes with the usage text; status 1 stands for a correct
    // command that failed and names the forum or path concerned. Taking --mail for the name of a
    // forum would be wrong use too.
    const struct {
        std::vector<std::string> args;
        int status;
        std::string error;
    } cases[] = {
        {{"mbox"}, 2, "usage: export mbox FILE"},
        {{"zip", "x"}, 2, "usage: export mbox FILE"},
        {{"mbox", "x", "--forum"}, 2, "usage: export mbox FILE"},
        {{"mbox", "x", "--forum", "--mail"}, 2, "usage: export mbox FILE"},
        {{"mbox", "x", "FCOMM"}, 2, "usage: export mbox FILE"},
        {{"mbox", common::JoinPath(root(), "x.mbox"), "--forum", "FNONE"},
         1,
         "FNONE: 登録されていないフォーラムです。"},
        {{"mbox", blocked + "/x.mbox"}, 1, blocked + "/x.mbox.new: "},
        {{"maildir", blocked}, 1, blocked + ": cannot create the folder"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.args), c.status) << err.str();
        // Just the beginning is compared, because the usage text goes on and the system's own
        // wording of an error may follow a path.
        EXPECT_TRUE(err.str().starts_with(c.error)) << err.str();
        EXPECT_EQ(out.str(), "");
    }
    // The unknown forum is refused without leaving a target or a companion.
    EXPECT_FALSE(fs::exists(common::JoinPath(root(), "x.mbox")));
    EXPECT_FALSE(fs::exists(common::JoinPath(root(), "x.mbox.new")));
}

TEST_F(ExportCommandTest, AnMboxThatCannotBePutInPlaceLeavesNoCompanion) {
    const std::string target = common::JoinPath(root(), "folder.mbox");
    // A file inside makes the target a folder that is not empty, so the finished companion cannot
    // be renamed over it. The failure comes at the very last step, after all messages are written.
    writeFile(target + "/inside", "kept");
    EXPECT_EQ(run({"mbox", target}), 1);
    EXPECT_TRUE(err.str().starts_with(target + ": ")) << err.str();
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(readFile(target + "/inside"), "kept");
    EXPECT_FALSE(fs::exists(target + ".new"));
}

TEST_F(ExportCommandTest, AMaildirMessageThatCannotBeWrittenLeavesNothingInTmp) {
    if (!testsupport::FileSizeLimit::Available()) GTEST_SKIP() << testsupport::FileSizeLimit::kNone;
    const std::string maildir = common::JoinPath(root(), "Maildir");
    {
        // The limit holds within these braces alone, so the checks below run without it. At 64
        // bytes the first message already fails.
        testsupport::FileSizeLimit full(64);  // less than any message
        EXPECT_EQ(run({"maildir", maildir}), 1);
    }
    // The error names the file in tmp/, where the writing failed, not the name the message would
    // have had in new/.
    EXPECT_TRUE(err.str().starts_with(common::JoinPath(maildir, "tmp") + "/")) << err.str();
    EXPECT_EQ(Names(common::JoinPath(maildir, "tmp")), std::vector<std::string>{});
    EXPECT_EQ(Names(common::JoinPath(maildir, "new")), std::vector<std::string>{});
}

}  // namespace
}  // namespace mailexport
