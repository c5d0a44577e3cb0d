/*
 * Checks how a note is put together and registered: the greeting, the footer and advertisement
 * added below a body, the refusal of blank drafts and the formatting of accepted ones. The text
 * helpers are called directly, while the fixture's tests change app.settings first, then register
 * a draft and read back messages, files and counters. Registration works on the caller's draft and
 * may rewrite its body.
 */
#include "outbox/Composition.h"

#include <gtest/gtest.h>

#include <functional>

#include "OutboxSandbox.h"
#include "common/TextFile.h"
#include "outbox/BodyFile.h"
#include "outbox/Registration.h"
#include "settings/Settings.h"

namespace outbox {
namespace {

using testsupport::Crlf;
using Lines = std::vector<std::string>;

TEST(OpeningText, GreetsTheAddresseeOfResponsesAndMails) {
    settings::Settings s;
    s.headerres = "こんにちは";
    s.headermail = "お元気ですか";
    // 山田 gets さん added, while たろうくん below already ends in くん and is taken as it stands.
    EXPECT_EQ(OpeningText(s, BodyKind::Response, "山田"), "山田さん、こんにちは");
    EXPECT_EQ(OpeningText(s, BodyKind::Mail, "たろうくん"), "たろうくん、お元気ですか");
    EXPECT_EQ(OpeningText(s, BodyKind::Base, "山田"), "");
    EXPECT_EQ(OpeningText(s, BodyKind::Response, ""), "") << "a response written with a base note has no addressee";
    s.headermail = "(なし)";
    EXPECT_EQ(OpeningText(s, BodyKind::Mail, "山田"), "");
    // headerres is still こんにちは here, so only this switch can empty the greeting.
    s.header = 0;
    EXPECT_EQ(OpeningText(s, BodyKind::Response, "山田"), "");
}

TEST(TextLines, SplitAtLineEnds) {
    EXPECT_EQ(TextLines("一\r\n二\n三"), (Lines{"一", "二", "三"}));
    // A line end closes a line and doesn't open another, so two of them give one empty line, not
    // two.
    EXPECT_EQ(TextLines("一\r\n\r\n"), (Lines{"一", ""}));
    EXPECT_EQ(TextLines("a\rb"), Lines{"a\rb"}) << "a lone CR is part of the line";
}

class CompositionTest : public testsupport::OutboxSandbox {};

TEST_F(CompositionTest, BodyGetsTheFooterOfItsKindAndResponsesTheAdvertisement) {
    settings::Settings& s = app.settings;
    s.footer = 1;
    s.footerbase = "基\r\n";
    s.footerres = "応\r\n答\r\n";
    s.footermail = "便\r\n";
    EXPECT_EQ(ComposeBody(app, BodyKind::Base, "本文"), (Lines{"本文", "基"}));
    EXPECT_EQ(ComposeBody(app, BodyKind::Response, "本文\r\n"),
              (Lines{"本文", "応", "答", "              Presented by Quillbay ver1.00"}));
    EXPECT_EQ(ComposeBody(app, BodyKind::Mail, "本文"), (Lines{"本文", "便"}));
    s.footer = 0;
    s.tovadvok = 0;
    EXPECT_EQ(ComposeBody(app, BodyKind::Response, "本文"), Lines{"本文"});
}

// One draft that must be refused. The std::function hides which of the three draft types is used,
// so a single loop can run them all; it returns whether registration gave back a value.
struct RefusalCase {
    const char* name;
    std::function<bool(context::App&)> registered;
    const char* message;
};

TEST_F(CompositionTest, BlankTitlesAndBodiesAreRefused) {
    const auto base = [](std::string title, std::string body) {
        // Captures by copy, since title and body are gone once the outer lambda has returned.
        return [=](context::App& app) {
            BaseNoteDraft draft{{"FPC", title, false, ""}, body};
            return RegisterBaseNote(app, draft).has_value();
        };
    };
    const auto mail = [](std::string title, std::string body) {
        return [=](context::App& app) {
            MailDraft draft{"QLB00001", title, body};
            return RegisterMail(app, draft).has_value();
        };
    };
    const RefusalCase cases[] = {
        {"base note, title of blanks", base("   ", "本文"), "ベースノートにタイトルがないのは不適切です。"},
        {"base note, empty body", base("題", ""), "内容がないよう"},
        {"base note, body of line ends", base("題", " \r\n\r\n"), "内容がないよう"},
        {"response, empty body",
         [](context::App& app) {
             ResponseDraft draft{std::nullopt, "  "};
             return RegisterResponse(app, draft).has_value();
         },
         "内容がないようです。"},
        {"mail, empty title", mail("", "本文"), "電子メールにタイトルがないのは不適切です。"},
        {"mail, empty body", mail("題", " "), "内容がないよう"},
    };
    for (const RefusalCase& c : cases) {
        // The whole message list is compared below, so a message left from the previous case would
        // fail the next.
        host.clearMessages();
        EXPECT_FALSE(c.registered(app)) << c.name;
        EXPECT_EQ(host.messages(),
                  (std::vector<ui::Message>{{c.message, "TOVからのおせっかい", ui::Icon::Exclamation}}))
            << c.name;
    }
    EXPECT_EQ(files(), testsupport::FileTexts{}) << "nothing is written";
    // A registration raises its counter, as the next test shows with basecount going from 1 to 2.
    // A sum still at 3 means no refusal used up a number.
    EXPECT_EQ(app.settings.basecount + app.settings.rescount + app.settings.mailcount, 3);
}

TEST_F(CompositionTest, RegisteringFormatsWhenAskedAndSavesTheCounter) {
    app.settings.editseikei = 1;
    app.settings.limitline = 20;
    // With limitline 20 the 25 letters break into 20 and 5, and the empty line before b is
    // dropped.
    BaseNoteDraft draft{{"FPC", "題", false, ""}, std::string(25, 'a') + "\r\n\r\nb"};
    EXPECT_EQ(RegisterBaseNote(app, draft), "base1.txt");
    EXPECT_EQ(draft.body, std::string(20, 'a') + "\r\naaaaa\r\nb\r\n") << "the window shows the formatted body";
    EXPECT_EQ(common::ReadLines(BodyPath(app, "base1.txt")), (Lines{std::string(20, 'a'), "aaaaa", "b"}));
    // The line ends on both sides keep a value such as basecount=20 from matching.
    EXPECT_NE(readFile(app.iniPath()).find("\r\nbasecount=2\r\n"), std::string::npos);
}

}  // namespace
}  // namespace outbox
