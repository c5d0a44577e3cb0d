// The mail window's list, the mail command, the search and the export read
// the same mails out of the mail logs, each with its own sender, handle,
// title and date, and with the same body.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "app/AppSandbox.h"
#include "app/OutboxCommands.h"
#include "common/Path.h"
#include "common/TextFile.h"
#include "mailexport/ExportCommand.h"
#include "mailexport/StoredMail.h"
#include "outbox/MailLog.h"
#include "search/Search.h"
#include "support/ServiceExamples.h"

namespace app {
namespace {

using Lines = std::vector<std::string>;

class MailReadersTest : public testsupport::AppSandbox {
protected:
    MailReadersTest() : m_examples(testsupport::DocumentedExamples()) {
        patrol("mail-listing");
        patrol("mail-other-forms");
    }

    // The capture of a patrol's mail command taken in, as the mail command takes it.
    void patrol(const std::string& example) {
        common::WriteLines(common::JoinPath(logDir(), "ascmail.log"), m_examples.at(example));
        std::ostringstream out, err;
        ASSERT_EQ(RunMail(app, {"mail"}, out, err), 0) << err.str();
    }
    std::string monthLog() const { return common::JoinPath(programDir(), "mail/%97-04.log"); }

    // What `quillbay mail LOG` prints.
    std::string mailCommand() {
        std::ostringstream out, err;
        EXPECT_EQ(RunMail(app, {"mail", monthLog()}, out, err), 0) << err.str();
        return out.str();
    }
    std::string exportMaildir() {
        std::ostringstream out, err;
        EXPECT_EQ(
            mailexport::RunExport(app, {"export", "maildir", common::JoinPath(root(), "Maildir"), "--mail"}, out, err),
            0)
            << err.str();
        return out.str();
    }
    std::vector<search::Hit> searchMail(const std::string& text) {
        std::vector<search::Hit> hits;
        search::Query query;
        query.text = text;
        query.forum = "mail";
        search::SearchStore(app, query, [&](const search::Hit& hit) {
            hits.push_back(hit);
            return true;
        });
        return hits;
    }

    std::map<std::string, Lines> m_examples;
};

TEST_F(MailReadersTest, EveryFormShowsItsSenderHandleTitleAndDate) {
    EXPECT_EQ(mailCommand(),
              "QLB00001\tさくら\tモデムの件ありがとう\t04/13/97 22:10\n"
              "QLB00003\tみどり\tオフ会の件\t04/14/97 21:05\n"
              "QLM00007\t会員7\t連絡その2\t04/14/97 21:05\n"
              "ASCIINET\tASCII net\t受け付けできませんでした\t04/15/97 00:00\n");
    const std::vector<search::Hit> hits = searchMail("ベースノート 5");
    ASSERT_EQ(hits.size(), 2u) << "the two lines of the notice's body";
    EXPECT_EQ(hits[0].authorId, "ASCIINET");
    EXPECT_EQ(hits[0].handle, "ASCII net");
    EXPECT_EQ(hits[0].title, "受け付けできませんでした");
    EXPECT_EQ(hits[0].date, "1997-04-15");
}

TEST_F(MailReadersTest, EveryReaderHasTheSameBodiesAndNothingButMailInThem) {
    const std::string exported = exportMaildir();
    EXPECT_EQ(exported.substr(0, 20), "4 messages written t");
    const std::string listed = mailCommand();
    const auto before = outbox::ReadMailList(app, monthLog());
    // Two patrols that find no new mail.
    patrol("mail-none");
    patrol("mail-none");
    EXPECT_EQ(mailCommand(), listed);
    const auto mails = outbox::ReadMailList(app, monthLog());
    ASSERT_TRUE(before && mails);
    EXPECT_EQ(*mails, *before);
    EXPECT_NE(exportMaildir().find("0 messages written to "), std::string::npos)
        << "the Maildir holds every mail already";
    EXPECT_TRUE(searchMail("メール").empty()) << "新着メールはありません。 is no mail's line";
    EXPECT_TRUE(searchMail("MENU").empty());

    // The window shows the header lines, an empty line and the body the export writes.
    std::vector<std::string> bodies;
    mailexport::ReadStoredMail(monthLog(), [&](mailexport::StoredMail& mail) { bodies.push_back(mail.body); });
    ASSERT_EQ(bodies.size(), mails->size());
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        std::string text;
        for (std::size_t at = 0, end; (end = bodies[i].find('\n', at)) != std::string::npos; at = end + 1)
            text += "\r\n" + bodies[i].substr(at, end - at);
        EXPECT_TRUE((*mails)[i].body.ends_with("\r\n" + text)) << (*mails)[i].body;
    }
    // The search shows a hit's mail as the window does.
    const std::vector<search::Hit> hits = searchMail("オフ会");
    ASSERT_EQ(hits.size(), 2u) << "the subject line and the body line";
    EXPECT_EQ(hits[0].line, "Subject: オフ会の件");
    for (const search::Hit& hit : hits) EXPECT_EQ(search::MessageText(app.settings, hit), (*mails)[1].body);
}

}  // namespace
}  // namespace app
