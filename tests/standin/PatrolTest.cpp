// The duties of the patrol script, run in this process against the demo state.
#include "common/ProtectedText.h"
#include <gtest/gtest.h>

#include "common/Path.h"
#include "standin/DemoState.h"
#include "standin/HostSetup.h"
#include "standin/Secret.h"
#include "standin/Session.h"
#include "standin/StandinSandbox.h"
#include "standin/TerminalProgram.h"

#include <algorithm>
#include <filesystem>

namespace standin {
namespace {

// Compares whole lines: a line that carries the wanted text with something before or after it does
// not count.
bool Contains(const common::Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class PatrolTest : public StandinSandbox {
protected:
    // A new object for each call, so no value held from before a patrol can hide what the patrol
    // wrote.
    Variables variables() const { return Variables(common::JoinPath(terminalDir(), "variable.txt")); }

    // Every file under the sandbox, relative to its root.
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root())) {
            // generic_string gives forward slashes on Windows as well, which the prefix tests on
            // these names rely on.
            std::string path = entry.path().lexically_relative(root()).generic_string();
            // The service's folder and all below it are left out, so what remains is the
            // terminal's side of the sandbox. Folders appear in the list as well as files.
            if (!path.starts_with("service")) names.push_back(path);
        }
        // Directory iteration has no fixed order, and the exact list compared in a test below
        // needs one.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(PatrolTest, AFirstConnectionRecordsTheMemberAndStampsThePhoneList) {
    // The host's own line is in lower case, to show that the patrol finds it without regard to
    // case and writes it back in capitals, with the other host's line untouched.
    common::WriteLines(
        common::JoinPath(terminalDir(), "phone.txt"),
        {"OTHERNET                      1997/01/01 10:00:00", "tovascii                      1997/04/01 09:00:00"});
    ASSERT_EQ(patrol(), kRunDone);

    // Nothing has set the variables before this run, so the member number and the password found
    // here were written by the patrol itself.
    EXPECT_EQ(variables().get(Variables::kUserId), kDemoMemberId);
    std::string stored = variables().get(Variables::kPassword);
    EXPECT_EQ(stored.find(kDemoPassword), std::string::npos) << "never in the clear";
    EXPECT_EQ(common::RevealText(stored), kDemoPassword);
    // The stamp comes from the patrol's clock, which these tests expect to stand at midnight on
    // 1997/04/15.
    EXPECT_EQ(common::ReadLines(common::JoinPath(terminalDir(), "phone.txt")),
              (common::Lines{"OTHERNET                      1997/01/01 10:00:00",
                             "TOVASCII                      1997/04/15 00:00:00"}));
    EXPECT_FALSE(common::FileExists(logPath("tov.txt")));
    EXPECT_TRUE(Contains(transcript(), "ログインしました: QLB12345"));
    EXPECT_EQ(patrol(), kRunDone) << "the recorded variables log in again";
}

TEST_F(PatrolTest, APostedResponseAppearsInTheNextCaptureOfItsForum) {
    upload("tovforum.txt", {"FCOMM,FCOMM.log", "bye"});
    // The R line answers base note 4 of FCOMM with the text in res1.txt. The B line opens a new
    // base note from a title and base1.txt, and res2.txt becomes its first response.
    upload("upload.txt", {"FCOMM,R,4,res1.txt", "FCHAT,B,Y,\"夜の話題\",base1.txt,res2.txt"});
    upload("res1.txt", {"朝なら空いていますよ。"});
    upload("base1.txt", {"夜の話題です。"});
    upload("res2.txt", {"自分で最初のレス。"});
    ASSERT_EQ(patrol(), kRunDone);
    EXPECT_FALSE(uploaded("upload.txt")) << "all was sent";
    EXPECT_FALSE(Contains(*captured("FCOMM.log"), "[ RESPONSE: 1 of 1 ]")) << "forums are read before posting";
    // With the first capture gone, the FCOMM.log read below can come only from the second patrol.
    common::RemoveFile(logPath("FCOMM.log"));

    upload("tovforum.txt", {"FCOMM,FCOMM.log", "FCHAT,FCHAT.log", "bye"});
    ASSERT_EQ(patrol(), kRunDone);
    auto fcomm = *captured("FCOMM.log");
    EXPECT_EQ(fcomm.size(), 9u);
    EXPECT_EQ(fcomm[1], " Note 4 通信ソフトとモデムのフォーラム (FCOMM)");
    EXPECT_EQ(fcomm[2], "[ RESPONSE: 1 of 1 ]");
    // Eleven two-byte CP932 characters make 22 bytes, and CR LF brings the count to 24.
    EXPECT_EQ(fcomm[4], "Bytes:    24  Date : Tue Apr 04/15/97 00:00  Author:QLB12345 (ひろし)");
    EXPECT_EQ(fcomm[6], "朝なら空いていますよ。");
    auto fchat = *captured("FCHAT.log");
    // The member's own postings count as unread: both the new base note and its response come back
    // in this capture.
    EXPECT_TRUE(Contains(fchat, " Note 4 なんでも雑談フォーラム (FCHAT)"));
    EXPECT_TRUE(Contains(fchat, "Title:夜の話題"));
    EXPECT_TRUE(Contains(fchat, "自分で最初のレス。"));
}

TEST_F(PatrolTest, RequestsWhoseBodyIsMissingStayForTheNextPatrol) {
    // One request for each outcome: res1.txt is there and is sent, res9.txt is missing and its
    // request is kept, and the third line is no request and is dropped. What is left in upload.txt
    // is only the kept request.
    upload("upload.txt", {"FCOMM,R,4,res1.txt", "FCOMM,R,4,res9.txt", "not a request"});
    upload("res1.txt", {"届く"});
    // Three lines make one mail: the recipients, the subject and the name of the body's file. A
    // mail that is kept back must stay as a whole group, since one lost line would shift all those
    // after it.
    upload("sendmail.txt", {"QLB00002 ", "件名1", "mail1.txt", "QLB00003 ", "件名2", "mail2.txt"});
    upload("mail2.txt", {"届く"});
    ASSERT_EQ(patrol(), kRunDone);
    EXPECT_EQ(common::ReadLines(common::JoinPath(uploadDir(), "upload.txt")), common::Lines{"FCOMM,R,4,res9.txt"});
    EXPECT_EQ(common::ReadLines(common::JoinPath(uploadDir(), "sendmail.txt")),
              (common::Lines{"QLB00002 ", "件名1", "mail1.txt"}));
    EXPECT_TRUE(Contains(transcript(), "mail sent to QLB00003"));
}

TEST_F(PatrolTest, SentMailOpenedByItsRecipientIsReportedOpened) {
    upload("sendmail.txt", {"QLB00002 QLB00005 ", "オフ会の地図", "mail1.txt"});
    upload("mail1.txt", {"地図を添えます。"});
    ASSERT_EQ(patrol(), kRunDone);
    EXPECT_FALSE(uploaded("sendmail.txt"));

    // The recipient logs in on the same service state with a clock set a day after the patrol's,
    // so the opening time can be told from the sending time.
    Session recipient(state(), common::Clock::Fixed({{1997, 4, 16}, 8, 30, 0}));
    ASSERT_TRUE(recipient.login("QLB00002", "guest002"));
    auto mail = recipient.send("mail");
    EXPECT_EQ(mail[2], "Subject: オフ会の地図");
    EXPECT_EQ(mail[3], "To: QLB00002 (たろう), QLB00005 (ゆうこ)") << "one mail to both, a copy each";
    recipient.send("bye");

    upload("rcvchk.txt", {"メール開封確認"});
    ASSERT_EQ(patrol(), kRunDone);
    EXPECT_FALSE(uploaded("rcvchk.txt")) << "consumed";
    auto check = *captured("rcvchk.log");
    // Each recipient has a line in the check. Only QLB00002 read the mail, so the opening time of
    // QLB00005 stays dashes.
    EXPECT_TRUE(Contains(check, "QLB00002 [04/15/97 00:00] [04/16 08:30] オフ会の地図"));
    EXPECT_TRUE(Contains(check, "QLB00005 [04/15/97 00:00] [--/-- --:--] オフ会の地図"));
}

TEST_F(PatrolTest, AWrongPasswordRefusesTheLogin) {
    // With variables already set, the patrol logs in with these and not as on a first connection.
    // The password goes in protected, the form in which it is otherwise recorded.
    variables().set(Variables::kUserId, kDemoMemberId);
    variables().set(Variables::kPassword, common::ProtectText("wrongpw1"));
    upload("tovforum.txt", {"FCOMM,FCOMM.log", "bye"});
    upload("upload.txt", {"FCOMM,R,4,res1.txt"});
    upload("res1.txt", {"x"});
    EXPECT_EQ(patrol(), kRunRefused);
    EXPECT_TRUE(std::filesystem::is_empty(logDir())) << "no capture, no marker left";
    // The login comes before the duties, so a refusal must consume nothing and the response waits
    // for a later patrol.
    EXPECT_TRUE(uploaded("upload.txt"));
    EXPECT_TRUE(Contains(transcript(), "ログインできませんでした: QLB12345"));
}

TEST_F(PatrolTest, EnvironmentChangesThePasswordAndTheProfile) {
    upload("env.txt", {"environment change"});
    upload("password.txt", {"newpass9"});
    // The thirteen lines of proffile.txt are told apart by position alone, so unused fields need
    // their empty lines; the third is the handle checked below. profshow.txt gives y or n for the
    // numbers 1 to 13.
    upload("proffile.txt",
           {"広瀬 博", "ひろせ ひろし", "ヒロ", "m", "19650412", "会社員", "囲碁", "PC-9821", "", "", "", "", ""});
    upload("profshow.txt",
           {"1,n", "2,n", "3,y", "4,n", "5,n", "6,n", "7,y", "8,n", "9,n", "10,n", "11,n", "12,n", "13,n"});
    upload("selfprof.txt", {"よろしく。"});
    ASSERT_EQ(patrol(), kRunDone);
    EXPECT_FALSE(uploaded("env.txt"));
    EXPECT_FALSE(uploaded("password.txt")) << "the password does not stay in the clear";
    // The recorded password has to follow the change in the same patrol, or the next one would be
    // refused with the old password.
    EXPECT_EQ(common::RevealText(variables().get(Variables::kPassword)), "newpass9");
    for (const auto& line : transcript()) EXPECT_EQ(line.find("newpass9"), std::string::npos) << line;
    EXPECT_EQ(state().findMember(kDemoMemberId)->handle, "ヒロ");
    EXPECT_EQ(patrol(), kRunDone) << "the next connection logs in with the new password";
}

TEST_F(PatrolTest, NamesFromInstructionFilesNeverLeaveTheirFolder) {
    writeFile(common::JoinPath(root(), "secret.txt"), "秘密\r\n");
    // Bad names stand beside a good one, FGAME.log, which must still be captured: a refused line
    // does not end the duty. sub/x.log shows that going down into a folder is refused as well as
    // going up.
    upload("tovforum.txt", {"FCOMM,../escaped.log", "FCHAT,sub/x.log", "FGAME,FGAME.log", "bye"});
    upload("tovinit.txt", {"FCOMM,../index.ini"});
    upload("getprof.txt", {"QLB00001,../profile.prf"});
    upload("upload.txt", {"FCOMM,R,4,../../secret.txt"});
    upload("tovscrpt.scr", {"\"menu\",\"pool\",\"../pool.txt\""});
    ASSERT_EQ(patrol(), kRunDone);
    std::vector<std::string> logged;
    for (const auto& f : files()) {
        if (f.starts_with("hideterm/log/")) logged.push_back(f);
    }
    // ascinfo.log and ascmail.log appear although no instruction file asks for them; they come
    // from the host script's own duties.
    EXPECT_EQ(logged, (std::vector<std::string>{"hideterm/log/FGAME.log", "hideterm/log/ascinfo.log",
                                                "hideterm/log/ascmail.log"}));
    // The search covers the whole terminal side, since a name with ../ would land in a folder
    // above log and the list before this looks only inside it.
    for (const auto& f : files())
        EXPECT_TRUE(f.find("escaped") == std::string::npos && f.find("index.ini") == std::string::npos &&
                    f.find("profile.prf") == std::string::npos && f.find("pool.txt") == std::string::npos)
            << f;
    EXPECT_TRUE(uploaded("upload.txt")) << "the request with the bad name was not sent";
    auto fcomm = *state().findForum("FCOMM");
    // Ten is the count without the response; had it been posted, there would be eleven.
    EXPECT_EQ(state().messages(fcomm).size(), 10u);
    EXPECT_TRUE(Contains(transcript(), "not a plain file name: ../../secret.txt"));
}

TEST_F(PatrolTest, IndexesAndProfilesGoToTheNamedFiles) {
    upload("tovinit.txt", {"FCOMM,#1.ini", "FNONE,#2.ini"});
    // QLB99999 is no member. Its request still yields a file and is consumed like the other, so it
    // is not asked again at the next patrol.
    upload("getprof.txt", {"QLB00003,QLB00003.prf", "QLB99999,QLB99999.prf"});
    ASSERT_EQ(patrol(), kRunDone);
    EXPECT_EQ(captured("#1.ini")->at(1), "[ INDEX ] 通信ソフトとモデムのフォーラム(FCOMM)");
    EXPECT_EQ(*captured("#2.ini"), (common::Lines{"MENU>> index FNONE", "フォーラム FNONE はありません。", "MENU>> "}))
        << "an unknown forum has no index, but its capture";
    EXPECT_TRUE(uploaded("tovinit.txt")) << "left for the base-note selection";
    EXPECT_FALSE(uploaded("getprof.txt"));
    EXPECT_EQ(captured("QLB00003.prf")->back(), kReturnPrompt);
    EXPECT_EQ(*captured("QLB99999.prf"),
              (common::Lines{"MENU>> prof QLB99999", "ユーザーID QLB99999 は登録されていません。", kReturnPrompt}));
}

TEST_F(PatrolTest, DownloadsArriveInTheDownloadFolder) {
    // The first line names the library, here in lower case, and the rest are file numbers. 00009
    // is not in the library, and the other two must arrive all the same.
    common::WriteLines(common::JoinPath(downloadDir(), "downfile.txt"), {"pcsoft", "00002", "00004", "00009"});
    ASSERT_EQ(patrol(), kRunDone);
    auto pcsoft = state().libraries()[0];
    // File numbers count from 1 and the vector from 0, so 00002 is files[1] and 00004 is files[3].
    for (const auto& file : {pcsoft.files[1], pcsoft.files[3]})
        EXPECT_EQ(readFile(common::JoinPath(downloadDir(), file.name)),
                  readFile(state().libraryFilePath(pcsoft, file)));
    EXPECT_TRUE(Contains(transcript(), "not received: 00009"));
    EXPECT_TRUE(common::FileExists(common::JoinPath(downloadDir(), "downfile.txt"))) << "Quillbay removes it";
}

TEST_F(PatrolTest, ASearchConditionRunListsTheMatchingFiles) {
    // The instruction lines of a listing run: keywords, a size and a date condition.
    const std::string pool = "\"POOL(PCSOFT)>> \"";
    // Each line holds the prompt to wait for after the command, the command itself and the capture
    // name. So the size condition takes three steps: size, then 80, which brings the prompt ==>,
    // then the choice 2, which brings back the pool prompt. An empty command ends the keywords.
    upload("tovscrpt.scr",
           {pool + ",\"pool PCSOFT\",\"dummy.txt\"", pool + ",\"all\",\"dummy.txt\"", ",\"key\",\"dummy.txt\"",
            ",\"コマンド\",\"dummy.txt\"", ",\"サンプル\",\"dummy.txt\"", pool + ",\"\",\"dummy.txt\"",
            ",\"size\",\"dummy.txt\"", "\" ==> \",\"80\",\"dummy.txt\"", pool + ",\"2\",\"dummy.txt\"",
            ",\"date\",\"dummy.txt\"", "\" ==> \",\"97/04/01\",\"dummy.txt\"", pool + ",\"2\",\"dummy.txt\"",
            pool + ",\"dir\",\"PCSOFT.lib\"", "\"menu\",\"q\",\"dummy.txt\"", "\"menu\",\"bye\",\"dummy.txt\""});
    ASSERT_EQ(patrol(), kRunDone);
    auto listing = *captured("PCSOFT.lib");
    ASSERT_EQ(listing.size(), 7u);
    EXPECT_TRUE(listing[3].starts_with("00004 HELLO.C")) << "MODEMINI.TXT is older, ATCMD.DOC smaller";
    EXPECT_EQ(listing[5], "1 files");
    EXPECT_EQ(transcript().back(), "> marker remove") << "every prompt came";
}

TEST_F(PatrolTest, LibraryInstructionsStopAtAPromptThatNeverComes) {
    // pool PCSOFT leads to the pool prompt and not to KIND>, so the wait fails after the command
    // has gone out. Its output is still kept in a.txt, but the second instruction is not sent and
    // b.inf is not made.
    upload("tovscrpt.scr", {"\"KIND> \",\"pool PCSOFT\",\"a.txt\"", "\"POOL(PCSOFT)>> \",\"info\",\"b.inf\""});
    // A prompt that fails to come ends the library instructions only; the run as a whole still
    // counts as done.
    ASSERT_EQ(patrol(), kRunDone);
    EXPECT_EQ(*captured("a.txt"),
              (common::Lines{"MENU>> pool PCSOFT", "パソコンソフトライブラリ へようこそ。", "POOL(PCSOFT)>> "}));
    EXPECT_FALSE(captured("b.inf"));
    // The prompt text ends in a blank of its own, hence the two blanks in the message.
    EXPECT_TRUE(Contains(transcript(), "tovscrpt.scr: the prompt KIND>  never came"));
}

TEST_F(PatrolTest, NoConnectionWithoutHostScriptOrNumber) {
    const std::string ini = common::JoinPath(systemDir(), "hideterm.ini");
    const std::string script = common::JoinPath(terminalDir(), "quilbay.scr");
    const common::Lines paths{"[Environment]", "LogPath=" + logDir(), "UploadPath=" + uploadDir(),
                              "DownloadPath=" + downloadDir(), "ScriptPath=" + terminalDir()};
    // Puts a case's lines after the shared [Environment] section, so that these cases differ only
    // in the host section.
    auto with = [&](common::Lines more) {
        common::Lines lines = paths;
        lines.insert(lines.end(), more.begin(), more.end());
        return lines;
    };
    // Each case lacks one thing that a connection needs. In the script with an error, marker
    // create stands before the unknown fly, so the whole script has to be checked before its first
    // command runs.
    const struct {
        const char* what;
        common::Lines ini, script;
    } cases[] = {
        {"no host section", with({"[OTHER]", "ScriptFile=QUILBAY.SCR"}), {"dial"}},
        {"no script", with({"[tovascii]", "ScriptFile=MISSING.SCR", "DialNo=1"}), {"dial"}},
        {"a script with an error",
         with({"[TOVASCII]", "ScriptFile=quilbay.scr", "DialNo=1"}),
         {"dial", "marker create", "fly"}},
        {"no number", with({"[TOVASCII]", "ScriptFile=QUILBAY.SCR", "DialNo=", "DialNo2="}), {"dial", "marker create"}},
        {"no log folder", {"[Environment]", "UploadPath=" + uploadDir(), "[TOVASCII]"}, {"dial"}},
    };
    // Uploaded once, before the loop: no failed run may consume it, so the one file serves all the
    // cases.
    upload("upload.txt", {"FCOMM,R,4,res1.txt"});
    for (const auto& c : cases) {
        // Both files replace those of the sandbox or of the case before, so no setting is carried
        // over.
        common::WriteLines(ini, c.ini);
        common::WriteLines(script, c.script);
        EXPECT_EQ(patrol(), kRunNotConnected) << c.what;
        EXPECT_TRUE(std::filesystem::is_empty(logDir())) << c.what;
        EXPECT_TRUE(uploaded("upload.txt")) << c.what;
    }
}

}  // namespace
}  // namespace standin
