// The terminal and the service forgive nothing Quillbay hands them: each bad
// instruction file is refused, with a line in the transcript and the
// service's error reply in a capture.
#include <gtest/gtest.h>

#include "common/Cp932.h"
#include "common/Path.h"
#include "standin/Session.h"
#include "standin/StandinSandbox.h"
#include "standin/StrictReading.h"
#include "standin/TerminalProgram.h"

#include <algorithm>

namespace standin {
namespace {

// The match is of the whole line, so an expected transcript or reply line has to be written out in
// full; a line that only contains the text does not count.
bool Contains(const common::Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::string Cp932(const std::string& text) { return common::EncodeCp932(text); }

class StrictReadingTest : public StandinSandbox {
protected:
    // The bytes go to disk as given. upload() would encode the text and end each line with CR LF,
    // which would repair the very faults these tests need in the file.
    void uploadBytes(const std::string& name, const std::string& bytes) const {
        writeFile(common::JoinPath(uploadDir(), name), bytes);
    }
};

// CP932 has more than one code for some characters. The codes used here are not the ones an
// encoder gives back for 髙, ∵ and Ⅰ, so a reader that judged a file by decoding it, encoding it
// again and comparing the bytes would refuse this one. The bytes have to be written raw for the
// same reason.
TEST_F(StrictReadingTest, DuplicateCodesAreCharacters) {
    // 髙橋 with 髙 as 0xEEE0, ∵ as 0x879A, Ⅰ as 0xFA4A.
    uploadBytes("getprof.txt", "\xEE\xE0\x8B\xB4\x87\x9A\xFA\x4A\r\n");
    // An empty fault means that the file was accepted. The line is then taken with at(), which
    // throws and so fails the test if nothing was read.
    const InstructionFile read = ReadInstruction(common::JoinPath(uploadDir(), "getprof.txt"));
    EXPECT_EQ(read.fault, "");
    EXPECT_EQ(common::ShownText(read.lines.at(0)), "髙橋∵Ⅰ");
}

// Each row is a run of its own: the bad files are uploaded, a patrol meets them, and then the
// transcript and the capture are checked. The patrol still ends with kRunDone, because a refused
// instruction file does not break off the session. The option rows differ in their cause:
// "1997/04/10" is a real day in the wrong form, while "13/10/97" has the form mm/dd/yy but names
// no month.
TEST_F(StrictReadingTest, EachBadInstructionFileIsRefusedInTheCaptureAndTheLog) {
    const std::string bom = "\xEF\xBB\xBF";
    const struct {
        const char* what;
        std::vector<std::pair<std::string, std::string>> uploads;  // name, raw bytes
        const char* capture;
        std::string reply;       // a line of the capture
        std::string transcript;  // a line of the transcript
        bool nextPatrol;         // the reply is a notice mail, in the next patrol's mail
    } cases[] = {
        {"LF-only line ends",
         {{"tovforum.txt", "FCOMM,FCOMM.log\nbye\n"}},
         "FCOMM.log",
         kUnknownCommandReply,
         "tovforum.txt: 読めません: 行末が CR LF ではありません。",
         false},
        {"a byte that is no CP932 character",
         {{"tovinit.txt", "FC\xFFOMM,#1.ini\r\n"}},
         "#1.ini",
         kUnknownCommandReply,
         "tovinit.txt: 読めません: CP932 の文字ではないバイトがあります。",
         false},
        {"UTF-8 with its byte-order mark",
         {{"getprof.txt", bom + "QLB00003,QLB00003.prf\r\n"}},
         "QLB00003.prf",
         kUnknownCommandReply,
         "getprof.txt: 読めません: UTF-8 で書かれています。",
         false},
        {"a UTF-8 response body",
         {{"upload.txt", "FCOMM,R,4,res1.txt\r\n"}, {"res1.txt", "朝なら空いていますよ。\r\n"}},
         "ascmail.log",
         "文字コードか行末が正しくないため読めません: UTF-8 で書かれています。",
         "res1.txt: 読めません: UTF-8 で書かれています。",
         true},
        {"an unquoted -o date",
         {{"tovforum.txt", "-o 04/10/97 FBOOK,FBOOK.log\r\nbye\r\n"}},
         "FBOOK.log",
         kBadOptionsReply,
         "tovforum.txt: オプションの指定が正しくありません。 -o 04/10/97 FBOOK",
         false},
        {"-O",
         {{"tovforum.txt", "-O \"04/10/97\" FBOOK,FBOOK.log\r\nbye\r\n"}},
         "FBOOK.log",
         kBadOptionsReply,
         "tovforum.txt: オプションの指定が正しくありません。 -O \"04/10/97\" FBOOK",
         false},
        {"a date not in mm/dd/yy",
         {{"tovforum.txt", " -o \"1997/04/10\" -s 1 -e 1 -n FBOOK,FBOOK.log\r\nbye\r\n"}},
         "FBOOK.log",
         kBadOptionsReply,
         "tovforum.txt: オプションの指定が正しくありません。 -o \"1997/04/10\" -s 1 -e 1 -n FBOOK",
         false},
        {"month 13",
         {{"tovforum.txt", "-o \"13/10/97\" FBOOK,FBOOK.log\r\nbye\r\n"}},
         "FBOOK.log",
         kBadOptionsReply,
         "tovforum.txt: オプションの指定が正しくありません。 -o \"13/10/97\" FBOOK",
         false},
    };
    for (const auto& c : cases) {
        for (const auto& [name, bytes] : c.uploads) uploadBytes(name, bytes);
        ASSERT_EQ(patrol(), kRunDone) << c.what;
        // The transcript is read before the second patrol that some rows need, so it is the patrol
        // that first met the bad file that has to have logged the refusal.
        EXPECT_TRUE(Contains(transcript(), c.transcript)) << c.what;
        if (c.nextPatrol) {
            // With the first patrol's capture gone, the notice looked for below can only have come
            // with the second patrol.
            common::RemoveFile(logPath(c.capture));
            ASSERT_EQ(patrol(), kRunDone) << c.what;
        }
        auto capture = captured(c.capture);
        // The optional has to hold a capture before it is dereferenced below, so this check ends
        // the test where the others let it go on.
        ASSERT_TRUE(capture) << c.what;
        EXPECT_TRUE(Contains(*capture, c.reply)) << c.what;
        // The capture ends at the menu prompt, which shows that the session came back to the menu
        // after the refusal.
        EXPECT_EQ(capture->back(), kMenuPrompt) << c.what;
        // Refused instruction files stay in the upload folder, so without this the next row's
        // patrol would meet them again. The capture goes too, as several rows share the name
        // FBOOK.log.
        for (const auto& [name, bytes] : c.uploads) common::RemoveFile(common::JoinPath(uploadDir(), name));
        common::RemoveFile(logPath(c.capture));
    }
}

// Each instruction file has one fault, its LF line ends. The text files they name go through
// upload() and are well formed, so a message that is not posted can only be due to the instruction
// file.
TEST_F(StrictReadingTest, ARefusedInstructionFileIsNotCarriedOutAndStays) {
    uploadBytes("upload.txt", "FCOMM,R,4,res1.txt\n");
    upload("res1.txt", {"朝なら空いていますよ。"});
    // The Japanese subject is encoded first, so that the refusal is for the line ends and not for
    // UTF-8 text.
    uploadBytes("sendmail.txt", Cp932("QLB00003\nオフ会\nmail1.txt\n"));
    upload("mail1.txt", {"参加します。"});
    // state() makes a new ServiceState from the folder at each call, so the count after the patrol
    // does not come from this object.
    auto before = state().messages(*state().findForum("FCOMM")).size();
    ASSERT_EQ(patrol(), kRunDone);
    EXPECT_EQ(state().messages(*state().findForum("FCOMM")).size(), before);
    EXPECT_TRUE(uploaded("upload.txt"));
    EXPECT_TRUE(uploaded("sendmail.txt"));
    EXPECT_TRUE(Contains(transcript(), "sendmail.txt: 読めません: 行末が CR LF ではありません。"));
}

// The first three rows hold every value a connection needs, but one or more stand under a wrong
// section or key; the last has no section for the host at all. Such a run has to end as not
// connected, not pick the values up from where they are.
TEST_F(StrictReadingTest, TheTerminalReadsItsSettingsBySection) {
    const std::string ini = common::JoinPath(systemDir(), "hideterm.ini");
    const struct {
        const char* what;
        common::Lines lines;
    } cases[] = {
        {"the paths in another section",
         {"[Other]", "LogPath=" + logDir(), "UploadPath=" + uploadDir(), "DownloadPath=" + downloadDir(),
          "ScriptPath=" + terminalDir(), "[TOVASCII]", "DialNo=0334510101", "ScriptFile=QUILBAY.SCR"}},
        {"a key that only contains the name",
         {"[Environment]", "OldLogPath=" + logDir(), "UploadPath=" + uploadDir(), "DownloadPath=" + downloadDir(),
          "ScriptPath=" + terminalDir(), "[TOVASCII]", "DialNo=0334510101", "ScriptFile=QUILBAY.SCR"}},
        {"the host's keys in another host's section",
         {"[Environment]", "LogPath=" + logDir(), "UploadPath=" + uploadDir(), "DownloadPath=" + downloadDir(),
          "ScriptPath=" + terminalDir(), "[HOME]", "DialNo=0334510101", "ScriptFile=QUILBAY.SCR", "[TOVASCII]"}},
        {"a header that only begins like the host's", {"[TOVASCII2]", "DialNo=0334510101"}},
    };
    for (const auto& c : cases) {
        common::WriteLines(ini, c.lines);
        EXPECT_EQ(patrol(), kRunNotConnected) << c.what;
    }
    // Besides the letter case, this form has blanks around some equals signs and hyphens in the
    // number: 03-3451-0101 has to dial the same host as 0334510101.
    common::WriteLines(
        ini, {"[environment]", "LogPath = " + logDir(), "UploadPath=" + uploadDir(), "DownloadPath=" + downloadDir(),
              "ScriptPath=" + terminalDir(), "[tovascii]", "DialNo=03-3451-0101", "ScriptFile = QUILBAY.SCR"});
    EXPECT_EQ(patrol(), kRunDone) << "section names and keys in any letter case";
}

// The number dialled and the script variant have to fit each other. Each of the two numbers logs
// in with one variant and is refused with the other, while a number that is no access point never
// gets as far as a login.
TEST_F(StrictReadingTest, AScriptOfAnotherAccessKindFailsToLogIn) {
    const std::string ini = common::JoinPath(systemDir(), "hideterm.ini");
    // Writes the whole settings file anew with only the number changed, so nothing of the row
    // before is left in it.
    auto host = [&](const std::string& number) {
        common::WriteLines(
            ini, {"[Environment]", "LogPath=" + logDir(), "UploadPath=" + uploadDir(), "DownloadPath=" + downloadDir(),
                  "ScriptPath=" + terminalDir(), "[TOVASCII]", "DialNo=" + number, "ScriptFile=QUILBAY.SCR"});
    };
    // The variant replaces quilbay.scr, the script that the settings name as QUILBAY.SCR.
    auto install = [&](const char* variant) {
        common::CopyFile(common::JoinPath(QUILLBAY_RELEASE_DIR, variant),
                         common::JoinPath(terminalDir(), "quilbay.scr"));
    };
    const struct {
        const char* number;
        const char* script;
        int status;
        const char* reply;
    } cases[] = {
        {"0334510101", "quilbay1.scr", kRunDone, "ログインしました: QLB12345"},
        {"064510101", "quilbay2.scr", kRunDone, "ログインしました: QLB12345"},
        {"064510101", "quilbay1.scr", kRunRefused, "ホスト QLB12345 には接続できません。"},
        {"0334510101", "quilbay2.scr", kRunRefused, "ログインできませんでした: ASCIINET"},
        {"0399999999", "quilbay1.scr", kRunNotConnected,
         "NO ANSWER: 0399999999 はアクセスポイントの番号ではありません。"},
    };
    // One upload serves all rows. The second row expects FCOMM.log again, so the instruction file
    // has to outlast a patrol that carried it out.
    upload("tovforum.txt", {"FCOMM,FCOMM.log", "bye"});
    for (const auto& c : cases) {
        host(c.number);
        install(c.script);
        EXPECT_EQ(patrol(), c.status) << c.number << " " << c.script;
        EXPECT_TRUE(Contains(transcript(), c.reply)) << c.number << " " << c.script;
        // The forum's log has to exist after a login and must not exist without one. It is removed
        // after each row, or the log of the second row would make the third fail.
        EXPECT_EQ(common::FileExists(logPath("FCOMM.log")), c.status == kRunDone) << c.number << " " << c.script;
        common::RemoveFile(logPath("FCOMM.log"));
    }
    writeFile(common::JoinPath(terminalDir(), "quilbay.scr"), "dial\nmarker create\n");
    EXPECT_EQ(patrol(), kRunNotConnected) << "a script with LF-only line ends";
}

}  // namespace
}  // namespace standin
