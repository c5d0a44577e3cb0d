// The fault switches in a run of this process; the crash needs a child
// process and is in EndToEndTest.cpp.
#include <gtest/gtest.h>

#include "common/Path.h"
#include "standin/StandinSandbox.h"
#include "standin/TerminalProgram.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

namespace standin {
namespace {

// Runs patrols inside the test process with one fault switch at a time, and compares the captures,
// the marker, the upload files and the read state with those of a clean patrol.
class FaultsTest : public StandinSandbox {
protected:
    // Every test starts with a script that captures the one forum FCOMM and then leaves.
    FaultsTest() { upload("tovforum.txt", {"FCOMM,FCOMM.log", "bye"}); }

    // The bytes of FCOMM.log after a clean patrol; the read state is put back.
    std::string readFileAfterPatrol() {
        // Saved before the patrol, because the patrol marks the notes as read and a second one
        // would not deliver them again.
        m_reads = readFile(common::JoinPath(serviceDir(), "reads.txt"));
        EXPECT_EQ(patrol(), kRunDone);
        std::string bytes = readFile(logPath("FCOMM.log"));
        resetReads();
        return bytes;
    }
    // Puts back what readFileAfterPatrol saved, so that must have run first; until then m_reads is
    // empty.
    void resetReads() const { writeFile(common::JoinPath(serviceDir(), "reads.txt"), m_reads); }

    // The capture's lines as raw bytes.
    std::vector<std::string> rawLines(const std::string& name) const {
        // Reads bytes instead of text, since the faults put sequences into the lines that are not
        // valid characters.
        std::vector<std::string> lines;
        common::LineReader reader(logPath(name));
        for (std::string bytes; reader.nextBytes(bytes);) lines.push_back(bytes);
        return lines;
    }

private:
    std::string m_reads;
};

TEST_F(FaultsTest, GarbleNoisesEveryFourthLineOfTheNamedCapture) {
    ASSERT_EQ(patrol("garble=FCOMM.log"), kRunDone);
    auto lines = rawLines("FCOMM.log");
    ASSERT_EQ(lines.size(), 33u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        bool noisy = lines[i].find("\x80\xFF\xFD") != std::string::npos;
        // Counted from 0, the noisy lines are 3, 7, 11 and so on up to 31, which makes 8 of the
        // 33.
        EXPECT_EQ(noisy, i % 4 == 3) << i << ": " << lines[i];
    }
    for (const auto& line : rawLines("ascmail.log"))
        EXPECT_EQ(line.find('\xFF'), std::string::npos) << "other captures stay clean";
}

TEST_F(FaultsTest, ADroppedLineCutsTheCaptureAndKeepsEverythingUnread) {
    upload("upload.txt", {"FCOMM,R,4,res1.txt"});
    upload("res1.txt", {"後で送る"});
    EXPECT_EQ(patrol("drop=5"), kRunDropped);
    EXPECT_EQ(captured("FCOMM.log")->size(), 5u);
    EXPECT_FALSE(captured("ascmail.log")) << "the rest of the script did not run";
    // The request stays in the upload folder because the line dropped before the uploads were
    // finished; the next patrol sends it.
    EXPECT_TRUE(uploaded("upload.txt"));
    // A dropped line is an orderly end for the terminal, so the marker goes away, unlike after a
    // crash.
    EXPECT_FALSE(common::FileExists(logPath("tov.txt")));
    EXPECT_EQ(transcript().back(), "NO CARRIER");

    common::RemoveFile(logPath("FCOMM.log"));
    ASSERT_EQ(patrol(), kRunDone);
    EXPECT_EQ(captured("FCOMM.log")->size(), 33u) << "the same notes come again";
    EXPECT_FALSE(uploaded("upload.txt"));
}

TEST_F(FaultsTest, ALineDropsInTheMiddleOfALineOrOfADoubleByteCharacter) {
    const std::string whole = readFileAfterPatrol();
    const struct {
        const char* fault;
        // find returns the position of the line end before the searched text, so 2 is added for CR
        // and LF and then the length of the part still delivered. The first cut keeps two whole
        // lines and "[ BASE". The second keeps "Title:" and one more byte, the first half of a
        // double-byte character.
        std::size_t length;  // of the cut capture, in bytes
    } cases[] = {
        {"drop-in-line=2", whole.find("\r\n[ BASENOTE ]") + 2 + std::string("[ BASE").size()},
        // Line 3 is "[ BASENOTE ]"; the first double-byte character after it is in line 4.
        {"drop-in-char=2", whole.find("\r\nTitle:") + 2 + std::string("Title:").size() + 1},
    };
    for (const auto& c : cases) {
        common::RemoveFile(logPath("FCOMM.log"));
        EXPECT_EQ(patrol(c.fault), kRunDropped) << c.fault;
        std::string cut = readFile(logPath("FCOMM.log"));
        EXPECT_EQ(cut, whole.substr(0, c.length)) << c.fault;
        EXPECT_FALSE(common::FileExists(logPath("tov.txt"))) << c.fault;
    }
    // Reads the file left by the last case, so drop-in-char has to stay last in the table.
    EXPECT_EQ(static_cast<unsigned char>(readFile(logPath("FCOMM.log")).back()), 0x83u) << "the lead byte of ロ";
    common::RemoveFile(logPath("FCOMM.log"));
    ASSERT_EQ(patrol(), kRunDone);
    EXPECT_EQ(readFile(logPath("FCOMM.log")), whole) << "nothing counted as read";
}

TEST_F(FaultsTest, NoiseStartsADoubleByteCharacterEatsALineEndOrDoublesACr) {
    const std::string whole = readFileAfterPatrol();
    // Taken before the loop, which removes the capture of the clean patrol.
    const std::vector<std::string> clean = rawLines("FCOMM.log");
    const struct {
        const char* fault;
        // Builds the bytes expected for a disturbed line, line end included. With eat-line-end the
        // result has no CR LF, so the following line runs straight on from it.
        std::string (*expected)(const std::string& line);
    } cases[] = {
        {"stray-lead=FCOMM.log", [](const std::string& line) { return "\x82" + line + "\r\n"; }},
        {"eat-line-end", [](const std::string& line) { return line; }},
        {"double-cr", [](const std::string& line) { return line + "\r\r\n"; }},
    };
    for (const auto& c : cases) {
        common::RemoveFile(logPath("FCOMM.log"));
        common::RemoveFile(logPath("ascmail.log"));
        // Each patrol marks the notes as read; without this the next case would have nothing to
        // capture.
        resetReads();
        ASSERT_EQ(patrol(c.fault), kRunDone) << c.fault;
        std::string expected;
        // Rebuilds the whole file from the clean lines, changing every fourth one, so damage to
        // any other line would show as well.
        for (std::size_t i = 0; i < clean.size(); ++i)
            expected += i % 4 == 3 ? c.expected(clean[i]) : clean[i] + "\r\n";
        EXPECT_EQ(readFile(logPath("FCOMM.log")), expected) << c.fault;
    }
}

TEST_F(FaultsTest, ASlowLineDeliversTheCaptureLineByLineWhileTheMarkerStays) {
    std::set<std::uintmax_t> sizes;
    // The patrol runs in a second thread, because this thread has to watch the file while it
    // grows.
    std::thread run([&] { EXPECT_EQ(patrol("slow=5"), kRunDone); });
    // Ends when ascinfo.log is there, or after 5000 polls if it never comes.
    for (int polls = 0; polls < 5000 && !captured("ascinfo.log"); ++polls) {
        std::error_code ec;
        // The marker can exist before the capture does. The error_code overload then returns the
        // largest value instead of throwing, which adds at most one entry to the set, so more than
        // 3 entries still mean at least three real sizes.
        if (common::FileExists(logPath("tov.txt"))) sizes.insert(std::filesystem::file_size(logPath("FCOMM.log"), ec));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The thread must be joined before it goes out of scope, or std::terminate is called.
    run.join();
    EXPECT_GT(sizes.size(), 3u) << "the capture grew while the terminal was connected";
}

TEST_F(FaultsTest, AFullFolderStopsTheRunAndKeepsWhatItHeld) {
    ASSERT_EQ(patrol("full=log"), kRunFailed);
    EXPECT_FALSE(captured("FCOMM.log"));
    EXPECT_FALSE(common::FileExists(logPath("tov.txt")));
    EXPECT_NE(std::find(transcript().begin(), transcript().end(), logPath("FCOMM.log") + ": no space left on device"),
              transcript().end());

    // The second request names a file that does not exist and cannot be sent. It would have to be
    // kept in a rewritten upload.txt, and the full folder prevents just that.
    upload("upload.txt", {"FCOMM,R,4,res1.txt", "FCOMM,R,3,missing.txt"});
    upload("res1.txt", {"朝なら空いていますよ。"});
    const std::string before = readFile(common::JoinPath(uploadDir(), "upload.txt"));
    ASSERT_EQ(patrol("full=upload"), kRunFailed) << "the unsent request cannot be kept";
    EXPECT_EQ(readFile(common::JoinPath(uploadDir(), "upload.txt")), before) << "the instruction file is whole";
    EXPECT_EQ(captured("FCOMM.log")->size(), 33u);

    common::RemoveFile(logPath("FCOMM.log"));
    common::RemoveFile(logPath("ascmail.log"));
    // The service has already taken the first request, so leaving the file here would send the
    // same response twice.
    common::RemoveFile(common::JoinPath(uploadDir(), "upload.txt"));
    ASSERT_EQ(patrol(), kRunDone);
    auto again = *captured("FCOMM.log");
    // The 33 lines of the first capture come again, and the response adds 7 more.
    EXPECT_EQ(again.size(), 33u + 7u) << "nothing counted as read; the response the service took comes too";
    EXPECT_NE(std::find(again.begin(), again.end(), "朝なら空いていますよ。"), again.end());
}

TEST_F(FaultsTest, ALogFolderThatFillsInTheMiddleOfACaptureCutsItThere) {
    // A number makes the folder fill after that many capture lines. The lines already written
    // stay, and the transcript names the count.
    ASSERT_EQ(patrol("full=6"), kRunFailed);
    EXPECT_EQ(captured("FCOMM.log")->size(), 6u);
    EXPECT_FALSE(common::FileExists(logPath("tov.txt")));
    EXPECT_EQ(transcript().back(), logDir() + ": no space left on device: after 6 capture lines");
}

TEST_F(FaultsTest, AMailIsOpenedOnlyWhenItCameWhole) {
    // Without the forum script the mail capture comes first, so the line counts below apply to
    // ascmail.log.
    common::RemoveFile(common::JoinPath(uploadDir(), "tovforum.txt"));
    // Lists the numbers of this member's opened mails from the service state, read anew at each
    // call.
    auto opened = [&] {
        std::vector<int> numbers;
        for (const auto& m : state().mail()) {
            if (m.to == "QLB12345" && m.opened) numbers.push_back(m.number);
        }
        return numbers;
    };
    const std::vector<int> before = opened();
    // The echo, the 8 lines of the first mail, 3 of the second.
    EXPECT_EQ(patrol("drop=12"), kRunDropped);
    auto cut = *captured("ascmail.log");
    ASSERT_EQ(cut.size(), 12u);
    // Index 0 is the echo and 1 to 8 are the first mail, so index 10 is the second line of the
    // second mail. This proves that the cut falls inside that mail.
    EXPECT_EQ(cut[10], "From: QLB00003 (みどり)  To: QLB12345 (ひろし)");
    std::vector<int> expected = before;
    // Mail 4 was delivered with all its 8 lines before the cut and is the only one newly opened.
    expected.push_back(4);
    EXPECT_EQ(opened(), expected) << "the first mail came whole, the second did not";

    common::RemoveFile(logPath("ascmail.log"));
    EXPECT_EQ(patrol("full=log"), kRunFailed);
    EXPECT_EQ(opened(), expected) << "a mail the terminal could not take stays new";

    common::RemoveFile(logPath("ascmail.log"));
    ASSERT_EQ(patrol(), kRunDone);
    // "1/1" shows that just one new mail is left: the first is not offered again, and the second
    // comes from its beginning.
    EXPECT_EQ(captured("ascmail.log")->at(1), "Mail 1/1 From: QLB00003");
    expected.push_back(5);
    EXPECT_EQ(opened(), expected);
}

TEST_F(FaultsTest, NoMarkerFromTheFaultsFile) {
    // The switches come from a file here instead of the patrol argument. The line starting with a
    // semicolon is not reported as a switch, and the unknown word is noted in the transcript
    // without stopping the run.
    common::WriteLines(common::JoinPath(serviceDir(), "faults.txt"), {"; test switches", "no-marker", "sparkle"});
    ASSERT_EQ(patrol(), kRunDone);
    auto log = transcript();
    EXPECT_NE(std::find(log.begin(), log.end(), "no-marker: tov.txt is not created"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "no such fault switch: sparkle"), log.end());
    EXPECT_TRUE(captured("FCOMM.log")) << "the patrol itself runs";
}

}  // namespace
}  // namespace standin
