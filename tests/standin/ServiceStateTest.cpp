#include <gtest/gtest.h>

#include "common/Path.h"
#include "standin/DemoState.h"
#include "standin/Generator.h"
#include "standin/Session.h"
#include "standin/StandinSandbox.h"
#include "standin/Terminal.h"

#include <filesystem>

namespace standin {
namespace {

class ServiceStateTest : public StandinSandbox {};

TEST_F(ServiceStateTest, AnEmptyServiceFolderGetsTheDemoStateOnFirstUse) {
    std::filesystem::remove_all(serviceDir());
    upload("tovforum.txt", {"FGAME,FGAME.log", "bye"});
    ASSERT_EQ(patrol(), kRunDone);
    EXPECT_TRUE(state().exists());
    EXPECT_EQ(state().forums().size(), 6u);
    EXPECT_TRUE(captured("FGAME.log"));

    ServiceState again = OpenService(serviceDir());
    EXPECT_EQ(again.readMarks().size(), state().readMarks().size()) << "an existing state is not seeded again";
}

TEST_F(ServiceStateTest, GeneratedStatesAreTheSameForTheSameSizes) {
    const GeneratorSizes sizes{2, 3, 2, 4, 2};
    const std::string first = common::JoinPath(root(), "big1"), second = common::JoinPath(root(), "big2");
    GenerateState(ServiceState(first), sizes);
    GenerateState(ServiceState(second), sizes);
    for (const char* file : {"members.txt", "forums.txt", "forum-fbench0002.txt", "mail.txt"})
        EXPECT_EQ(readFile(common::JoinPath(first, file)), readFile(common::JoinPath(second, file))) << file;

    ServiceState big(first);
    ASSERT_EQ(big.forums().size(), 2u);
    EXPECT_EQ(big.forums()[1].id, "FBENCH0002");
    EXPECT_EQ(big.members().size(), 5u);
    Session session(big, common::Clock::Fixed({{1997, 6, 1}, 0, 0, 0}));
    ASSERT_TRUE(session.login(kDemoMemberId, kDemoPassword));
    auto reply = session.send("read FBENCH0001");
    EXPECT_EQ(std::count_if(reply.begin(), reply.end(), [](const std::string& l) { return l.starts_with(" Note "); }),
              9);
    EXPECT_EQ(session.send("mail")[0], "Mail 1/2 From: " + big.mail()[0].from);
}

TEST_F(ServiceStateTest, RecordsThatDoNotParseOrNameOtherFoldersAreLeftOut) {
    const std::string dir = common::JoinPath(root(), "odd");
    ServiceState odd(dir);
    odd.saveMembers({{"QLB00001", "さくら", "#0"}});
    common::WriteLines(odd.path("forums.txt"), {"\"FOK\",\"良い\",\"ok.txt\"", "\"FBAD\",\"外\",\"../outside.txt\"",
                                                "\"../F\",\"名前\",\"f.txt\"", "\"FSHORT\",\"欠け\""});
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
