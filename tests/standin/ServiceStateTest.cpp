/*
 * Checks the service state kept on disk: how a folder is first filled, how a generated state comes
 * out and how damaged records are read. The tests use the sandbox's service folder or new folders
 * below its root, so several states can lie side by side. A state is no more than the files in its
 * folder, so a test can compare them directly or write them by hand and read them back through
 * ServiceState.
 */
#include <gtest/gtest.h>

#include "common/Path.h"
#include "standin/DemoState.h"
#include "standin/Generator.h"
#include "standin/Session.h"
#include "standin/StandinSandbox.h"
#include "standin/TerminalProgram.h"

#include <filesystem>

namespace standin {
namespace {

class ServiceStateTest : public StandinSandbox {};

TEST_F(ServiceStateTest, AnEmptyServiceFolderGetsTheDemoStateOnFirstUse) {
    // The sandbox has already seeded this folder, so it has to go before a first use can be seen.
    std::filesystem::remove_all(serviceDir());
    upload("tovforum.txt", {"FGAME,FGAME.log", "bye"});
    ASSERT_EQ(patrol(), kRunDone);
    EXPECT_TRUE(state().exists());
    EXPECT_EQ(state().forums().size(), 6u);
    EXPECT_TRUE(captured("FGAME.log"));

    ServiceState again = OpenService(serviceDir());
    EXPECT_EQ(again.readMarks().size(), state().readMarks().size()) << "an existing state is not seeded again";
}

TEST_F(ServiceStateTest, GeneratedStatesAreTheSameForTheSameSeed) {
    GeneratorSizes sizes{.forums = 3, .notes = 40, .members = 9, .libraries = 1, .files = 2};
    // sizes is captured by reference and only its seed changes, so a difference between the
    // folders can come only from the seed.
    auto generate = [&](const char* name, int seed) {
        sizes.seed = seed;
        std::string dir = common::JoinPath(root(), name);
        GenerateState(ServiceState(dir), sizes);
        return dir;
    };
    const std::string first = generate("big1", 7), second = generate("big2", 7), other = generate("big3", 8);
    for (const char* file : {"members.txt", "forums.txt", "forum-fgen0002.txt", "mail.txt", "reads.txt",
                             "library/LIB001/files.txt", "library/LIB001/files/F00001.TXT"}) {
        EXPECT_EQ(readFile(common::JoinPath(first, file)), readFile(common::JoinPath(second, file))) << file;
    }
    EXPECT_NE(readFile(common::JoinPath(first, "forum-fgen0002.txt")),
              readFile(common::JoinPath(other, "forum-fgen0002.txt")));

    ServiceState big(first);
    ASSERT_EQ(big.forums().size(), 3u);
    EXPECT_EQ(big.forums()[1].id, "FGEN0002");
    // The generator puts one member on top of the nine asked for.
    EXPECT_EQ(big.members().size(), 10u);
    std::size_t messages = 0;
    for (const auto& forum : big.forums()) messages += big.messages(forum).size();
    // The 40 notes are the total over the three forums, not a number for each.
    EXPECT_EQ(messages, 40u);
}

TEST_F(ServiceStateTest, RecordsThatDoNotParseOrNameOtherFoldersAreLeftOut) {
    const std::string dir = common::JoinPath(root(), "odd");
    ServiceState odd(dir);
    odd.saveMembers({{"QLB00001", "さくら", "#0"}});
    // FOK alone is kept: the others name a file outside the folder, have a path for an id, or lack
    // a field.
    common::WriteLines(odd.path("forums.txt"), {"\"FOK\",\"良い\",\"ok.txt\"", "\"FBAD\",\"外\",\"../outside.txt\"",
                                                "\"../F\",\"名前\",\"f.txt\"", "\"FSHORT\",\"欠け\""});
    // Only the first record holds; the others have month 13, a base number of x and a member id
    // that is too short. The body line under the bad date must go with its record, for if it were
    // added to the note before, that body would have two lines.
    common::WriteLines(odd.path("ok.txt"),
                       {"1,0,\"QLB00001\",\"さくら\",\"1997-04-01\",\"21:05\",\"題\",\"open\"", "|本文",
                        "2,0,\"QLB00001\",\"さくら\",\"1997-13-01\",\"21:05\",\"日付が変\",\"open\"", "|捨てられる",
                        "x,1,\"QLB00001\",\"さくら\",\"1997-04-01\",\"21:05\",\"\",\"open\"",
                        "1,1,\"QLB1\",\"さくら\",\"1997-04-02\",\"08:00\",\"\",\"open\""});
    auto forums = odd.forums();
    ASSERT_EQ(forums.size(), 1u);
    EXPECT_EQ(forums[0].id, "FOK");
    auto messages = odd.messages(forums[0]);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].body, common::Lines{"本文"});
}

}  // namespace
}  // namespace standin
