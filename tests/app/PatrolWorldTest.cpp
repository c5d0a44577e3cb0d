// Whole patrols of a generated world with the stand-in terminal: one that the
// line drops at some place, then a clean one. Afterwards the store holds every
// message of the service that the member had not read exactly once and whole,
// under its own number, and `search` finds it once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>
#include <tuple>

#include "app/Commands.h"
#include "app/StandinAppSandbox.h"
#include "app/Startup.h"
#include "common/Path.h"
#include "common/Text.h"
#include "mailexport/StoredNotes.h"
#include "standin/DemoState.h"
#include "standin/Generator.h"
#include "standin/SectionFile.h"
#include "store/ForumRegistry.h"
#include "store/StoredMessageFiles.h"
#include "support/System.h"

namespace app {
namespace {

using Key = std::tuple<std::string, long long, long long>;  // forum ID, base note, response

class PatrolWorldTest : public testsupport::StandinAppSandbox, public ::testing::WithParamInterface<const char*> {
protected:
    PatrolWorldTest() {
        ConnectOpeners(app);
        const standin::ServiceState state(serviceDir());
        standin::GenerateState(state, {.seed = 5, .forums = 12, .notes = 600, .members = 30, .mails = 3,
                                       .bulletins = 2, .libraries = 1, .files = 2});
        std::map<std::pair<std::string, long long>, long long> readBefore;
        for (const auto& s : standin::ReadSections(state.path("reads.txt"))) {
            if (s.fields[0] == standin::kDemoMemberId && s.fields[1] != standin::kInfoArea)
                readBefore[{s.fields[1], std::stoll(s.fields[2])}] = std::stoll(s.fields[3]);
        }
        for (const standin::Forum& forum : state.forums()) {
            forums.push_back(forum.id);
            titles[forum.id] = forum.title;
            // As a member registers a forum before patrolling it; the title comes again with each header.
            store::RegisterForumFromIndex(app, forum.id, forum.title);
            for (const standin::Note& m : state.messages(forum)) {
                // " Note 1 9人の..." must not read as base note 19.
                digitTitle = digitTitle || (forum.title[0] >= '0' && forum.title[0] <= '9' && m.base < 100);
                const auto read = readBefore.find({forum.id, m.base});
                if (read != readBefore.end() && m.response <= read->second) continue;
                // As the store's reader gives it: each line ended by LF, no blank lines around.
                std::string body;
                for (const std::string& line : m.body) body += line + "\n";
                body.erase(body.find_last_not_of('\n') + 1);
                expected[{forum.id, m.base, m.response}] = body.substr(body.find_first_not_of('\n')) + "\n";
            }
        }
    }
    ~PatrolWorldTest() override { printTranscriptOnFailure(); }

    int patrol(const char* faults) {
        testsupport::SetEnvironment("QUILLBAY_STANDIN_FAULTS", faults);
        std::vector<std::string> args{"patrol"};
        for (const std::string& id : forums) {
            args.push_back("--forum");
            args.push_back(id);
        }
        std::ostringstream out, err;
        const int status = RunCommand(app, args, out, err);
        testsupport::UnsetEnvironment("QUILLBAY_STANDIN_FAULTS");
        return status;
    }

    // Every message of the past logs, or of the latest captures (copies of
    // messages of the past logs), with its body as stored.
    std::map<Key, std::vector<std::string>> stored(bool latest = false) const {
        std::map<Key, std::vector<std::string>> messages;
        for (const store::StoredFile& file : store::StoredMessageFiles(app)) {
            if (file.kind != store::StoredKind::Forum || file.latest != latest) continue;
            mailexport::ReadStoredNotes(file.path, file.key, [&](mailexport::StoredNote& note) {
                messages[{note.forumId, note.baseNote, note.response}].push_back(note.body);
            });
        }
        return messages;
    }

    std::vector<std::string> forums;
    std::map<std::string, std::string> titles;
    std::map<Key, std::string> expected;
    bool digitTitle = false;
};

TEST_P(PatrolWorldTest, EveryMessageComesHomeOnceWholeUnderItsOwnNumber) {
    EXPECT_TRUE(digitTitle) << "the world holds a forum whose title begins with a digit, base notes below 100";
    EXPECT_EQ(patrol(GetParam()), std::string(GetParam()).empty() ? 0 : 1);
    EXPECT_EQ(patrol(""), 0);

    const std::map<Key, std::vector<std::string>> messages = stored();
    for (const auto& [key, body] : expected) {
        const auto found = messages.find(key);
        const std::string name = std::get<0>(key) + " " + std::to_string(std::get<1>(key)) + "/" +
                                 std::to_string(std::get<2>(key));
        ASSERT_NE(found, messages.end()) << name;
        ASSERT_EQ(found->second.size(), 1u) << name << ": stored once";
        EXPECT_EQ(found->second[0], body) << name << ": whole";
    }
    for (const auto& [key, bodies] : messages)
        EXPECT_TRUE(expected.contains(key)) << std::get<0>(key) << " " << std::get<1>(key) << "/" << std::get<2>(key);

    // The latest captures, copies of what was filed, hold no message torn
    // (a capture's last message runs on to its prompts, as the capture does).
    const std::map<Key, std::vector<std::string>> latest = stored(true);
    for (const auto& [key, bodies] : latest) {
        const auto found = expected.find(key);
        ASSERT_NE(found, expected.end()) << std::get<0>(key) << " " << std::get<1>(key) << "/" << std::get<2>(key);
        for (std::string body : bodies) {
            body.erase(std::min(body.find("\nMENU>>"), body.size()));
            body.erase(body.find_last_not_of('\n') + 1);
            EXPECT_EQ(body + "\n", found->second) << std::get<0>(key);
        }
    }

    for (const store::ForumRecord& forum : store::ReadForums(app))
        EXPECT_EQ(forum.title, titles[forum.id]) << forum.id << ": registered under its own title";

    // The log view of each latest capture lists its messages under their own numbers.
    int viewed = 0;
    for (const store::StoredFile& file : store::StoredMessageFiles(app)) {
        if (file.kind != store::StoredKind::Forum || !file.latest) continue;
        std::ostringstream out, err;
        EXPECT_EQ(RunCommand(app, {"view", file.path, file.key}, out, err), 0) << file.path << err.str();
        std::istringstream rows(out.str());
        for (std::string row; std::getline(rows, row);) {
            std::istringstream fields(row);
            std::string kind, base, response = "0";
            std::getline(fields, kind, '\t');
            std::getline(fields, base, '\t');
            if (kind == "R") std::getline(fields, response, '\t');
            ++viewed;
            EXPECT_TRUE(expected.contains({file.key, std::stoll(base), std::stoll(response)})) << file.key << ": " << row;
        }
    }

    EXPECT_GT(viewed, 100);

    // The search finds a message's line once in the past logs (and perhaps
    // in the latest capture): one line of a message of each forum.
    for (const std::string& forum : forums) {
        const auto message = expected.lower_bound({forum, 0, 0});
        if (message == expected.end() || std::get<0>(message->first) != forum) continue;
        const std::string line = common::Trim(message->second.substr(0, message->second.find('\n')));
        if (line.empty()) continue;
        std::ostringstream out, err;
        RunCommand(app, {"search", line, "--forum", forum}, out, err);
        std::istringstream hits(out.str());
        int same = 0;
        for (std::string hit; std::getline(hits, hit);) {
            const std::string prefix = forum + "\t" + std::to_string(std::get<1>(message->first)) + "\t" +
                                       std::to_string(std::get<2>(message->first)) + "\t";
            same += hit.starts_with(prefix) && hit.ends_with("\t" + line);
        }
        EXPECT_GE(same, 1) << forum << ": " << line;
        EXPECT_LE(same, 1 + static_cast<int>(latest.count(message->first))) << forum << ": " << line << "\n"
                                                                             << out.str();
    }
}

// The line drops inside headers, bodies and between messages, in each of its ways.
INSTANTIATE_TEST_SUITE_P(Faults, PatrolWorldTest,
                         ::testing::Values("", "drop=5", "drop=40", "drop=133", "drop-in-line=3", "drop-in-line=58",
                                           "drop-in-line=211", "drop-in-char=2", "drop-in-char=77",
                                           "drop-in-char=302"));

}  // namespace
}  // namespace app
