#include "mailexport/ExportCommand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "common/Path.h"
#include "common/TextFile.h"
#include "mailexport/ExportTestStore.h"
#include "support/FileSizeLimit.h"

namespace mailexport {
namespace {

namespace fs = std::filesystem;

class ExportCommandTest : public ExportTestStore {
protected:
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
        EXPECT_EQ(Count(text, "@forum.invalid>\nMIME"), c.forum) << c.printed;
        EXPECT_EQ(Count(text, "@mail.invalid>\nMIME"), c.mail) << c.printed;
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
    fs::rename(dir + "/new/" + first[0], dir + "/cur/" + first[0] + ":2,S");
    ASSERT_EQ(run({"maildir", dir, "--mail"}), 0) << err.str();
    EXPECT_EQ(out.str(), "5 messages written to " + dir + ", 3 there already\n");
    EXPECT_EQ(Names(dir + "/new").size(), 7u);
    EXPECT_EQ(Names(dir + "/cur").size(), 1u);
    EXPECT_TRUE(Names(dir + "/tmp").empty());
}

TEST_F(ExportCommandTest, RefusesWrongUseAndNamesThePathThatFails) {
    const std::string blocked = common::JoinPath(root(), "file");
    writeFile(blocked, "not a folder");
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
        EXPECT_TRUE(err.str().starts_with(c.error)) << err.str();
        EXPECT_EQ(out.str(), "");
    }
    EXPECT_FALSE(fs::exists(common::JoinPath(root(), "x.mbox")));
    EXPECT_FALSE(fs::exists(common::JoinPath(root(), "x.mbox.new")));
}

TEST_F(ExportCommandTest, AnMboxThatCannotBePutInPlaceLeavesNoCompanion) {
    const std::string target = common::JoinPath(root(), "folder.mbox");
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
        testsupport::FileSizeLimit full(64);  // less than any message
        EXPECT_EQ(run({"maildir", maildir}), 1);
    }
    EXPECT_TRUE(err.str().starts_with(common::JoinPath(maildir, "tmp") + "/")) << err.str();
    EXPECT_EQ(Names(common::JoinPath(maildir, "tmp")), std::vector<std::string>{});
    EXPECT_EQ(Names(common::JoinPath(maildir, "new")), std::vector<std::string>{});
}

}  // namespace
}  // namespace mailexport
