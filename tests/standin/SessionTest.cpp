// The simulated service's behaviour, one session at a time, on the demo state.
#include <gtest/gtest.h>

#include "common/Text.h"
#include "standin/DemoState.h"
#include "standin/Session.h"
#include "standin/StandinSandbox.h"

namespace standin {
namespace {

// The tests open several sessions in turn on the same demo state, so what one session has stored
// is what a later one finds.
class SessionTest : public StandinSandbox {
protected:
    // The clock stands still at the given time, so the stamps on posts and mails can be compared
    // as fixed text. A failed login is reported with its ID, but the session is returned all the
    // same.
    Session open(const char* id = kDemoMemberId, const char* password = kDemoPassword,
                 common::DateTime at = {{1997, 4, 15}, 21, 30, 0}) {
        Session session(m_state, common::Clock::Fixed(at));
        EXPECT_TRUE(session.login(id, password)) << id;
        return session;
    }

    // The header lines 2 of what a read printed ("[ BASENOTE ]", "[ RESPONSE: 1 of 2 ]") with their note numbers.
    static std::vector<std::string> Messages(const common::Lines& reply) {
        std::vector<std::string> messages;
        // A header is only complete with the line after it, so the loop stops one line early.
        // Adding to i rather than subtracting from size() keeps an empty reply from wrapping round
        // to a huge bound.
        for (std::size_t i = 0; i + 1 < reply.size(); ++i) {
            if (reply[i].starts_with(" Note "))
                messages.push_back(std::to_string(common::NumericValue(common::Mid(reply[i], 7, 4))) + " " +
                                   reply[i + 1]);
        }
        return messages;
    }

    ServiceState m_state = state();
};

TEST_F(SessionTest, LoginNeedsAKnownMemberAndItsPassword) {
    // The ID is accepted in either case, as the second row shows; the password must match, and an
    // empty one is refused.
    const struct {
        const char* id;
        const char* password;
        bool accepted;
    } cases[] = {
        {"QLB12345", "quill123", true}, {"qlb12345", "quill123", true},  {"QLB12345", "quill124", false},
        {"QLB12345", "", false},        {"QLB99999", "quill123", false}, {"QLB00001", "guest001", true},
    };
    for (const auto& c : cases) {
        Session session(m_state, common::Clock::Fixed({{1997, 4, 15}, 0, 0, 0}));
        EXPECT_EQ(session.login(c.id, c.password), c.accepted) << c.id << " " << c.password;
        // The prompt stays empty until a login has succeeded.
        EXPECT_EQ(session.prompt(), c.accepted ? kMenuPrompt : "");
    }
}

TEST_F(SessionTest, ReadOptionsChooseTheMessages) {
    // The date given with -o is checked for each message, not for the whole thread: from 04/11/97
    // on, base note 3 is left out while its two responses stay. -s and -e limit the base note
    // numbers. -n brings back what was read before, so range 2 to 2 gives two messages with it and
    // none without.
    const struct {
        const char* command;
        std::vector<std::string> messages;
    } cases[] = {
        // Unread: the demo member has read base notes 1 and 2.
        {"read FCOMM", {"3 [ BASENOTE ]", "3 [ RESPONSE: 1 of 2 ]", "3 [ RESPONSE: 2 of 2 ]", "4 [ BASENOTE ]"}},
        {"read -o \"04/11/97\" FCOMM", {"3 [ RESPONSE: 1 of 2 ]", "3 [ RESPONSE: 2 of 2 ]", "4 [ BASENOTE ]"}},
        {"read -s 2 -e 2 -n FCOMM", {"2 [ BASENOTE ]", "2 [ RESPONSE: 1 of 1 ]"}},
        {"read -s 2 -e 2 FCOMM", {}},
        {"read -o \"03/29/97\" -s 2 -e 2 -n fcomm", {"2 [ RESPONSE: 1 of 1 ]"}},
    };
    for (const auto& c : cases) {
        // Each case needs a session of its own, since a message shown once is not offered again in
        // the same session. None of them says bye, so the stored marks stay as they were for the
        // next case.
        Session session = open();
        auto reply = session.send(c.command);
        EXPECT_EQ(Messages(reply), c.messages) << c.command;
        if (c.messages.empty()) {
            EXPECT_EQ(reply, common::Lines{"該当する発言はありません。"}) << c.command;
        }
    }
    Session session = open();
    // The date is taken only in quotes and as two digits each for month, day and year. A command
    // also needs exactly one forum, and its option letters must be lower case.
    for (const char* bad : {"read", "read -x FCOMM", "read -o \"13/45/97\" FCOMM", "read FCOMM FGAME",
                            "read -o 03/29/97 FCOMM", "read -O \"03/29/97\" FCOMM", "read -o \"1997/03/29\" FCOMM",
                            "read -o \"13/01/97\" FCOMM", "read -o \"3/29/97\" FCOMM", "read -o FCOMM"})
        EXPECT_EQ(session.send(bad), common::Lines{"オプションの指定が正しくありません。"}) << bad;
    EXPECT_EQ(session.send("read FNONE"), common::Lines{"フォーラム FNONE はありません。"});
}

TEST_F(SessionTest, WhatWasReadCountsOnlyAfterBye) {
    {
        Session session = open();
        EXPECT_EQ(Messages(session.send("read FCOMM")).size(), 4u);
        EXPECT_TRUE(Messages(session.send("read FCOMM")).empty()) << "read in this session";
        EXPECT_EQ(session.send("mail").front(), "Mail 1/2 From: QLB00001");
        // The line drops: no bye.
    }
    {
        // Nothing of the first session may remain, so all four messages come again. This time bye
        // stores the marks for notes, mail and bulletins together.
        Session session = open();
        EXPECT_EQ(Messages(session.send("read FCOMM")).size(), 4u) << "nothing was committed";
        session.send("mail");
        session.send("info");
        session.send("bye");
        EXPECT_TRUE(session.ended());
    }
    Session session = open();
    EXPECT_TRUE(Messages(session.send("read FCOMM")).empty());
    EXPECT_EQ(session.send("mail"), common::Lines{"新着メールはありません。"});
    EXPECT_EQ(session.send("info"), common::Lines{"新しいインフォメーションはありません。"});
    EXPECT_EQ(Messages(session.send("read FCOMM")).size(), 0u);
    // The marks belong to a member: QLB00002 still gets ten messages from the forum that QLB12345
    // has finished.
    Session other = open("QLB00002", "guest002");
    EXPECT_EQ(Messages(other.send("read FCOMM")).size(), 10u) << "another member's reading is its own";
}

TEST_F(SessionTest, PostsArriveAsUnreadNotes) {
    // This session never says bye, yet the reader below sees both posts. Unlike the marks of what
    // was read, posts are stored at once.
    Session writer = open("QLB00001", "guest001", {{1997, 4, 16}, 9, 15, 0});
    EXPECT_EQ(writer.postResponse("FCOMM", 4, {"朝なら空いていますよ。"}), "");
    // The flag closes the note to responses, which is why the reader's response to note 5 is
    // refused below. The response handed over together with the note is still stored as its first
    // one. Blanks around the title are cut off.
    EXPECT_EQ(writer.postBaseNote("FCOMM", "  新しい話題  ", true, {"本文"}, common::Lines{"自分のレス"}), "");

    Session reader = open();
    auto reply = reader.send("read FCOMM");
    EXPECT_EQ(Messages(reply),
              (std::vector<std::string>{"3 [ BASENOTE ]", "3 [ RESPONSE: 1 of 2 ]", "3 [ RESPONSE: 2 of 2 ]",
                                        "4 [ BASENOTE ]", "4 [ RESPONSE: 1 of 1 ]", "5 [ BASENOTE ]",
                                        "5 [ RESPONSE: 1 of 1 ]"}));
    EXPECT_NE(std::find(reply.begin(), reply.end(), "Title:新しい話題"), reply.end());
    // The response has 11 double-byte characters, 22 bytes, and its line end adds two, which gives
    // 24. Date and time are those of the writer's clock.
    EXPECT_NE(
        std::find(reply.begin(), reply.end(), "Bytes:    24  Date : Wed Apr 04/16/97 09:15  Author:QLB00001 (さくら)"),
        reply.end());

    // Refusals come back as the service's notice mail.
    EXPECT_EQ(reader.postResponse("FCOMM", 5, {"x"}), "ベースノート 5 にはレスポンスできません。");
    EXPECT_EQ(reader.postResponse("FCOMM", 9, {"x"}), "ベースノート 9 はありません。");
    EXPECT_EQ(reader.postBaseNote("FNONE", "題", false, {"x"}, std::nullopt), "フォーラム FNONE はありません。");
    EXPECT_EQ(reader.sendMail("QLB99999", "件名", {"x"}), "ユーザーID QLB99999 は登録されていません。");
    auto mail = reader.send("mail");
    // Each of the four refused requests above leaves one notice in the sender's own mail, in the
    // same session.
    EXPECT_EQ(std::count(mail.begin(), mail.end(), "From: ASCIINET (ASCII net)"), 4) << "in the notice form";
    auto notice = std::find(mail.begin(), mail.end(), "From: ASCIINET (ASCII net)");
    // The lines before the match are read with negative indexes, so there must be enough of them.
    // In a notice To and Subject stand above From, while ordinary mail has From and To on one
    // line.
    ASSERT_GE(notice - mail.begin(), 3);
    EXPECT_EQ(notice[-2], "To: QLB12345 (ひろし)");
    EXPECT_EQ(notice[-1], "Subject: 受け付けできませんでした");
    EXPECT_NE(std::find(mail.begin(), mail.end(), "ベースノート 5 にはレスポンスできません。"), mail.end());
}

TEST_F(SessionTest, MailReadByItsRecipientShowsOpenedInTheOpenCheck) {
    Session sender = open();
    // The recipient's ID may be typed in lower case; the listing shows it in capitals.
    EXPECT_EQ(sender.sendMail("qlb00002", "資料のお礼", {"ありがとう。"}), "");
    auto unopened = sender.send("opened");
    // The first stamp is the time of sending, from the sender's clock. The second stays a pattern
    // of dashes until the recipient has opened the mail.
    EXPECT_EQ(unopened.back(), "QLB00002 [04/15/97 21:30] [--/-- --:--] 資料のお礼");

    // The recipient has a clock of its own, so the time of opening differs from the time of
    // sending: 04/16 07:05 is what the sender must see later.
    Session recipient = open("QLB00002", "guest002", {{1997, 4, 16}, 7, 5, 0});
    auto mail = recipient.send("mail");
    EXPECT_EQ(mail[0], "Mail 1/1 From: QLB12345");
    EXPECT_EQ(mail[1], "From: QLB12345 (ひろし)  To: QLB00002 (たろう)");
    recipient.send("bye");

    Session later = open();
    EXPECT_EQ(later.send("opened").back(), "QLB00002 [04/15/97 21:30] [04/16 07:05] 資料のお礼");
}

TEST_F(SessionTest, PasswordAndProfileChanges) {
    Session session = open();
    // An accepted change returns an empty string and a refused one returns the reason, so these
    // cases only ask that there is a reason.
    EXPECT_NE(session.changePassword("short1"), "");
    EXPECT_NE(session.changePassword("12345678"), "") << "no letter";
    EXPECT_NE(session.changePassword("qlb12345"), "") << "the ID itself";
    EXPECT_EQ(session.changePassword("newpass9"), "");
    // Built directly because open() expects its login to succeed. The session that changed the
    // password has not said bye, so the change holds at once.
    Session refused(m_state, common::Clock::Fixed({}));
    EXPECT_FALSE(refused.login(kDemoMemberId, kDemoPassword));
    // Called only for the login check inside open(); the session itself is dropped.
    open(kDemoMemberId, "newpass9");

    Profile profile;
    profile.items = {"広瀬 博", "ひろせ ひろし", " ヒロ ", "m", "19650412", "会社員", "囲碁", "", "", "", "", "", ""};
    // Only item 6, the seventh, is marked as shown. The viewer therefore gets the handle, this
    // item and the introduction, while the other filled items stay off the screen.
    profile.shown[6] = true;
    profile.introduction = {"よろしく。"};
    EXPECT_EQ(session.changeProfile(profile), "");
    // A handle with parentheses is refused, and the profile stored before stays in place: the
    // viewer below still sees the old handle, without the blanks it was typed with.
    profile.items[kHandleItem] = "ヒロ(仮)";
    EXPECT_EQ(session.changeProfile(profile), "ハンドルが正しくありません。");

    Session viewer = open("QLB00001", "guest001");
    EXPECT_EQ(viewer.send("prof QLB12345"), (common::Lines{"**** QLB12345 のプロフィール ****", "ハンドル    : ヒロ",
                                                           "趣味        : 囲碁", "自己紹介:", "  よろしく。"}));
    // After a profile the session waits for an empty line before the menu takes commands again.
    EXPECT_EQ(viewer.prompt(), kReturnPrompt);
    viewer.send("");
    EXPECT_EQ(viewer.prompt(), kMenuPrompt);
    EXPECT_EQ(viewer.send("prof QLB77777"), common::Lines{"ユーザーID QLB77777 は登録されていません。"});
}

TEST_F(SessionTest, LibrarySearchConditionsSelectTheListing) {
    // Numbers of the files a search lists in PCSOFT (files 1-4 of 97/02/01,
    // 97/03/22, 97/04/02, 97/04/12; kinds DOC, COMT, DOC, SRC).
    const struct {
        // Sent one after another inside the library. The first line picks all files or the new
        // ones, and the rest add one condition, either in one line or as answers to its questions.
        // An empty line ends a list of words, authors or names. For the date, answer 3 keeps files
        // up to that day: 97/04/02 gives files 1 to 3.
        std::vector<const char*> lines;
        std::vector<std::string> numbers;
    } cases[] = {
        {{"all"}, {"00001", "00002", "00003", "00004"}},
        {{"new"}, {"00002", "00003", "00004"}},
        {{"all", "kind DOC"}, {"00001", "00003"}},
        {{"all", "kind", "4"}, {"00004"}},
        {{"all", "key", "モデム", "サンプル", ""}, {"00002", "00004"}},
        {{"all", "author", "QLB00001", ""}, {"00003"}},
        {{"all", "name", "*.TXT", ""}, {"00001", "00002"}},
        {{"all", "size", "90", "2"}, {"00002", "00004"}},
        {{"all", "date", "97/04/02", "3"}, {"00001", "00002", "00003"}},
        {{"all", "access", "88", "1"}, {"00002"}},
    };
    for (const auto& c : cases) {
        Session session = open();
        session.send("pool pcsoft");
        for (const char* line : c.lines) session.send(line);
        // The prompt shows that the condition took exactly the lines meant for it. If it were
        // still asking, "dir" would be taken as an answer.
        ASSERT_EQ(session.prompt(), "POOL(PCSOFT)>> ") << c.lines.back();
        std::vector<std::string> numbers;
        for (const auto& line : session.send("dir")) {
            // A row of the listing starts with exactly five digits, which sets it apart from
            // headings and other text.
            if (line.size() > 5 && line.find_first_not_of("0123456789") == 5) numbers.push_back(line.substr(0, 5));
        }
        EXPECT_EQ(numbers, c.numbers) << c.lines.back();
    }
    Session session = open();
    session.send("pool PCSOFT");
    EXPECT_EQ(session.send("get 00003"), common::Lines{"ATCMD.DOC (71 bytes) を Zmodem で送信します。"});
    // The file's bytes do not come with the reply lines but are fetched separately, and fetching
    // them empties the place. Their count must equal the 71 bytes announced.
    auto transfer = session.takeTransfer();
    ASSERT_TRUE(transfer);
    EXPECT_EQ(transfer->name, "ATCMD.DOC");
    EXPECT_EQ(transfer->bytes.size(), 71u);
    EXPECT_FALSE(session.takeTransfer()) << "a transfer is taken once";
    EXPECT_EQ(session.send("get 00099"), common::Lines{"ファイル番号 00099 はありません。"});
    session.send("q");
    EXPECT_EQ(session.prompt(), kMenuPrompt);
}

}  // namespace
}  // namespace standin
