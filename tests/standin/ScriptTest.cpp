/*
 * Checks how the host script and the fault switches are read from text. ParseScript and
 * ParseFaults take plain lines and return what they understood together with what they could not
 * use, so the tests compare both halves without running a patrol. The script tests read the two
 * shipped scripts as well as invented lines. The fault tests go from bare switches to switches
 * with values, and then to those that share one line count.
 */
#include <gtest/gtest.h>

#include "common/Path.h"
#include "standin/Faults.h"
#include "standin/Script.h"

namespace standin {
namespace {

// Keeps each command with its first argument and leaves the errors out, so callers check those
// separately.
std::vector<std::string> Words(const Script& script) {
    std::vector<std::string> words;
    for (const auto& line : script.lines)
        words.push_back(line.arguments.empty() ? line.word : line.word + " " + line.arguments[0]);
    return words;
}

TEST(Script, TheShippedVariantsDifferOnlyInTheRelayNetwork) {
    Script direct = ParseScript(common::ReadLines(common::JoinPath(QUILLBAY_RELEASE_DIR, "quilbay1.scr")));
    Script relayed = ParseScript(common::ReadLines(common::JoinPath(QUILLBAY_RELEASE_DIR, "quilbay2.scr")));
    EXPECT_TRUE(direct.errors.empty());
    EXPECT_TRUE(relayed.errors.empty());
    auto words = Words(relayed);
    ASSERT_GT(words.size(), 2u);
    EXPECT_EQ(words[1], "network ASCIINET");
    // Without its second command the relayed script must equal the direct one, order included.
    words.erase(words.begin() + 1);
    EXPECT_EQ(words, Words(direct));
    EXPECT_EQ(words.front(), "dial");
    EXPECT_EQ(words[1], "marker create") << "the marker appears once the line is up";
    EXPECT_EQ(words.back(), "marker remove");
}

TEST(Script, ReadsOneDutyPerLineAndNamesTheLinesItCannot) {
    Script script =
        ParseScript({"; 注釈だけの行", "", "  DIAL   ; 行末の注釈", "read-mail ascmail.log", "marker create",
                     "fly away", "login now", "read-mail", "read-info ../info.log", "marker later"});
    EXPECT_EQ(Words(script), (std::vector<std::string>{"dial", "read-mail ascmail.log", "marker create"}));
    EXPECT_EQ(script.errors, (std::vector<std::string>{"line 6: unknown command fly", "line 7: login takes no argument",
                                                       "line 8: read-mail takes one argument",
                                                       "line 9: ../info.log is not a plain file name",
                                                       "line 10: marker takes create or remove"}));
}

TEST(Faults, SwitchesComeFromTheFileAndTheEnvironment) {
    Faults none = ParseFaults({"", "; comment"});
    EXPECT_FALSE(!none.noise.empty() || none.dropAfter || none.noMarker || none.crashAt || none.hangAt || none.full ||
                 none.slowMs);

    // Bare switches take defaults: noise applies to * and the drop comes after 10 lines.
    Faults plain = ParseFaults({"garble", "drop", "no-marker", "crash", "hang", "eat-line-end"});
    using Hit = std::pair<Noise, std::string>;
    EXPECT_EQ(plain.noise, (std::vector<Hit>{{Noise::Garble, "*"}, {Noise::EatLineEnd, "*"}}));
    EXPECT_EQ(plain.dropAfter, 10);
    EXPECT_EQ(plain.dropPoint, DropPoint::BetweenLines);
    EXPECT_TRUE(plain.noMarker);
    EXPECT_EQ(plain.crashAt, "");
    EXPECT_EQ(plain.hangAt, "");

    // The file does not exist, so the switches come from the second argument alone, split at
    // semicolons and commas. drop=x has no number and leaves the 25 already set; drop-in-line
    // needs a count, while a bare drop does not.
    Faults valued = ReadFaults("/nonexistent/faults.txt",
                               "garble=FCOMM.log; drop-in-char=25,crash=Read-Forums,drop=x,fly,slow=40,full=log,"
                               "full=disk,double-cr=a.log,stray-lead,drop-in-line");
    EXPECT_EQ(valued.noise,
              (std::vector<Hit>{{Noise::Garble, "FCOMM.log"}, {Noise::DoubleCr, "a.log"}, {Noise::StrayLead, "*"}}));
    EXPECT_EQ(valued.dropAfter, 25);
    EXPECT_EQ(valued.dropPoint, DropPoint::InCharacter);
    EXPECT_FALSE(valued.noMarker);
    EXPECT_EQ(valued.crashAt, "read-forums");
    EXPECT_EQ(valued.slowMs, 40);
    EXPECT_EQ(valued.full, "log");
    EXPECT_EQ(valued.unknown, (std::vector<std::string>{"drop=x", "fly", "full=disk", "drop-in-line"}));
    EXPECT_EQ(valued.strike, Strike::Drop);

    // After so many capture lines: the same count as a drop, another strike.
    for (const auto& [word, strike] : {std::pair{"crash=30", Strike::Crash}, {"hang=30", Strike::Hang},
                                       {"full=30", Strike::Full}, {"drop=30", Strike::Drop}}) {
        // The later switch wins: 30 replaces 9, and the drop point goes back to between lines. A
        // number after crash counts lines where a word names a command, so crashAt stays unset
        // here.
        Faults after = ParseFaults({"drop-in-line=9", word});
        EXPECT_EQ(after.dropAfter, 30) << word;
        EXPECT_EQ(after.dropPoint, DropPoint::BetweenLines) << word;
        EXPECT_EQ(after.strike, strike) << word;
        EXPECT_FALSE(after.crashAt || after.hangAt || after.full) << word;
    }
}

}  // namespace
}  // namespace standin
