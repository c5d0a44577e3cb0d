// A patrol of a generated world: what the captures hold is checked against
// the service's own folder, not through the program's readers.
#include <gtest/gtest.h>

#include "common/Cp932.h"
#include "common/Path.h"
#include "common/Text.h"
#include "standin/DemoState.h"
#include "standin/Generator.h"
#include "standin/SectionFile.h"
#include "standin/StandinSandbox.h"
#include "standin/TerminalProgram.h"

#include <algorithm>
#include <filesystem>
#include <map>

namespace standin {
namespace {

// Only the start of a line is compared, as the rest varies with the generated world. An empty list
// gives false.
bool StartsAny(const common::Lines& lines, const std::string& prefix) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(prefix); });
}

class WorldTest : public StandinSandbox {
protected:
    // The base class has already set up the demo state, so it is removed and a generated one takes
    // its place in the same folder. The seed is fixed: the tests rely on this world holding
    // certain files, titles, handles and numbers, and another seed or other sizes may need other
    // expectations.
    WorldTest() {
        std::filesystem::remove_all(serviceDir());
        GenerateState(state(), {.seed = 3,
                                .forums = 12,
                                .notes = 3000,
                                .members = 40,
                                .mails = 14,
                                .bulletins = 4,
                                .libraries = 2,
                                .files = 5});
        // The read marks as the service keeps them, before the patrol.
        for (const auto& s : ReadSections(common::JoinPath(serviceDir(), "reads.txt"))) {
            // The fields are member, area, base note and last response read. Other members' marks
            // say nothing about this patrol, and the information area is not one of the forums
            // compared.
            if (s.fields[0] == kDemoMemberId && s.fields[1] != kInfoArea)
                m_readBefore[{s.fields[1], std::stoi(s.fields[2])}] = std::stoi(s.fields[3]);
        }
    }

    // The capture's lines, after checking that it is CP932 with CR LF line ends throughout.
    common::Lines cleanCapture(const std::string& name) const {
        // Works on the raw bytes, since a text reader could hide a wrong line end. For
        // "ab\r\ncd\r\n" the first CR LF is found at 2 and the next line starts at 4; the second
        // is at 6, and the loop ends at 8, the size.
        std::string bytes = readFile(logPath(name));
        common::Lines lines;
        std::size_t at = 0;
        while (at < bytes.size()) {
            std::size_t end = bytes.find("\r\n", at);
            EXPECT_NE(end, std::string::npos) << name << ": the last line has its CR LF";
            // A fatal assertion cannot be used in a function that returns a value, so the loop is
            // left by hand; going on from npos would make no sense.
            if (end == std::string::npos) break;
            std::string line = bytes.substr(at, end - at);
            // The line was cut at the first CR LF, so a CR or LF still in it stands alone.
            EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << name << ": " << lines.size();
            std::string text = common::DecodeCp932(line);
            // Encoding the decoded text has to give the same bytes, so a character with several
            // codes must be stored under the one the encoder writes. Escape code points are ruled
            // out separately, as this comparison alone might let them pass.
            EXPECT_EQ(common::EncodeCp932(text), line);
            for (char32_t cp : common::ToCodePoints(text)) EXPECT_FALSE(common::IsEscapeCodePoint(cp)) << name;
            lines.push_back(text);
            at = end + 2;
        }
        return lines;
    }

    std::map<std::pair<std::string, int>, int> m_readBefore;  // (forum, base note) -> last response read
};

TEST_F(WorldTest, APatrolOfEveryForumBringsHomeEveryMessageTheMemberHadNotRead) {
    common::Lines list;
    const auto forums = state().forums();
    // Forum i is captured in F<i>.log, so the loop below can find each capture by the forum's
    // index.
    for (std::size_t i = 0; i < forums.size(); ++i) list.push_back(forums[i].id + ",F" + std::to_string(i) + ".log");
    list.push_back("bye");
    upload("tovforum.txt", list);
    upload("tovinit.txt", {forums[2].id + ",#1.ini"});
    ASSERT_EQ(patrol(), kRunDone);

    // These record whether the generated world held the awkward cases. Without them the comparison
    // could pass on a world that never tried a parenthesis in a title, a note number above 3600 or
    // a handle with a comma or quote.
    bool titledOddly = false, above3600 = false, oddHandles = false;
    std::size_t expectedTotal = 0;
    for (std::size_t i = 0; i < forums.size(); ++i) {
        common::Lines capture = cleanCapture("F" + std::to_string(i) + ".log");
        // Every message of the forum's file that the member had not read, in order.
        std::size_t at = 0, expected = 0;
        for (const auto& section : ReadSections(common::JoinPath(serviceDir(), forums[i].file))) {
            int base = std::stoi(section.fields[0]), response = std::stoi(section.fields[1]);
            // A base note is response 0. With a mark of 4 the messages 0 to 4 are skipped and 5 is
            // expected; without a mark the base note and all its responses are expected.
            if (m_readBefore.contains({forums[i].id, base}) && response <= m_readBefore.at({forums[i].id, base}))
                continue;
            ++expected;
            std::string header = " Note " + std::to_string(base) + " " + forums[i].title + " (" + forums[i].id + ")";
            // The search starts behind the message found last, which makes the order of the
            // messages part of the check.
            auto found = std::find(capture.begin() + static_cast<std::ptrdiff_t>(at), capture.end(), header);
            ASSERT_NE(found, capture.end()) << forums[i].id << " " << base << "/" << response;
            std::size_t h = static_cast<std::size_t>(found - capture.begin());
            EXPECT_EQ(capture[h + 1].starts_with(response == 0 ? "[ BASENOTE ]"
                                                               : "[ RESPONSE: " + std::to_string(response) + " of "),
                      true)
                << capture[h + 1];
            EXPECT_TRUE(capture[h + 3].ends_with("Author:" + section.fields[2] + " (" + section.fields[3] + ")"));
            // Counted from the header line h, the kind is at h + 1, the author at h + 3 and the
            // body from h + 5. With the header at 10 and a text of 3 lines the body is 15 to 17,
            // and the next search starts at 18.
            common::Lines body(capture.begin() + static_cast<std::ptrdiff_t>(h + 5),
                               capture.begin() + static_cast<std::ptrdiff_t>(h + 5 + section.text.size()));
            EXPECT_EQ(body, section.text) << forums[i].id << " " << base << "/" << response;
            at = h + 5 + section.text.size();
            titledOddly = titledOddly || forums[i].title.find('(') != std::string::npos;
            above3600 = above3600 || base > 3600;
            oddHandles = oddHandles || section.fields[3].find_first_of("(,\"") != std::string::npos;
        }
        auto headers =
            std::count_if(capture.begin(), capture.end(), [](const std::string& l) { return l.starts_with(" Note "); });
        // The loop proves that nothing is missing; this count proves that no message already read
        // was sent again. It needs generated bodies without a line that begins with " Note ".
        EXPECT_EQ(static_cast<std::size_t>(headers), expected) << forums[i].id << ": nothing more";
        expectedTotal += expected;
    }
    // The lower bound keeps the test from passing on a world with next to nothing to compare.
    EXPECT_GT(expectedTotal, 1500u);
    EXPECT_LT(expectedTotal, 3000u) << "some forums were read before";
    EXPECT_TRUE(titledOddly && above3600 && oddHandles);

    common::Lines mail = cleanCapture("ascmail.log");
    EXPECT_TRUE(StartsAny(mail, "Mail 1/")) << "one recipient";
    EXPECT_TRUE(std::any_of(mail.begin(), mail.end(), [](const std::string& l) { return l.ends_with(" recipients)"); }))
        << "several recipients";
    EXPECT_TRUE(StartsAny(mail, "From: ASCIINET (ASCII net)")) << "the service's notice";
    EXPECT_TRUE(StartsAny(cleanCapture("ascinfo.log"), "Title:お知らせ"));
    EXPECT_TRUE(StartsAny(cleanCapture("#1.ini"), "[ INDEX ] "));
}

TEST_F(WorldTest, LibraryFilesDownloadWithTheirBytes) {
    common::WriteLines(common::JoinPath(downloadDir(), "downfile.txt"), {"LIB002", "00001", "00005"});
    ASSERT_EQ(patrol(), kRunDone);
    int received = 0;
    for (const char* name : {"F00001", "F00005"}) {
        // Only the number is known here, not the full file name, so the service's folder is
        // searched for the name that begins with it.
        auto stored = std::filesystem::directory_iterator(common::JoinPath(serviceDir(), "library/LIB002/files"));
        for (const auto& entry : stored) {
            std::string file = entry.path().filename().string();
            if (!file.starts_with(name)) continue;
            EXPECT_EQ(readFile(common::JoinPath(downloadDir(), file)), readFile(entry.path().string())) << file;
            ++received;
        }
    }
    // A file not found in the service's folder would skip the comparison without a failure, so the
    // count has to show that both were compared.
    EXPECT_EQ(received, 2);
}

}  // namespace
}  // namespace standin
