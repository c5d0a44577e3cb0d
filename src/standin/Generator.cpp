#include "standin/Generator.h"

#include "common/TextFile.h"
#include "standin/DemoState.h"
#include "standin/GeneratorWorld.h"
#include "standin/Secret.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>

namespace standin {

namespace {

constexpr std::array<const char*, 12> kTopics{"通信ソフト",     "モデム",       "パソコン(PC-98)", "Macintosh",
                                              "プログラミング", "ゲーム",       "本と雑誌",        "音楽",
                                              "旅行",           "写真(カメラ)", "将棋・囲碁",      "雑談"};

// Forum titles as the service has them: some hold parentheses, end in a
// number in parentheses or begin with a digit.
std::string ForumTitle(Sequence& seq, int number) {
    std::string topic = kTopics[seq.pick(kTopics.size())];
    // Forum 11 gets a title ending in "(11)", and the title of forum 12 begins with 12 % 9 + 1 =
    // 4.
    switch (number % 5) {
        case 1:
            return topic + "フォーラム(" + std::to_string(number) + ")";
        case 2:
            return std::to_string(number % 9 + 1) + "人の" + topic + "フォーラム";
        case 3:
            return topic + "フォーラム (会議室" + std::to_string(number) + ")";
        default:
            return topic + "フォーラム" + std::to_string(number);
    }
}

std::string ForumId(int number) {
    std::string digits = std::to_string(number);
    // Forum 12 becomes FGEN.B0012 and forum 7 FGEN0007. Longer numbers stay unpadded; without the
    // size test the unsigned subtraction would wrap to a huge count.
    std::string id = number % 4 == 0 ? "FGEN.B" : "FGEN";
    return id + std::string(digits.size() < 4 ? 4 - digits.size() : 0, '0') + digits;
}

// The first base-note number of a forum: old base notes are gone from some,
// so their numbers run above 999 or above 3,600.
int FirstBase(int number) {
    switch (number % 6) {
        case 1:
            return 990;
        case 2:
            return 3595;
        default:
            return 1;
    }
}

// The forum's share of `notes` messages, at least one.
int Share(int notes, int forums, int number) {
    // 1000 notes in 3 forums give 334, 333 and 333. With fewer notes than forums the minimum of
    // one lifts the total above `notes`, but ForumMessages divides by the count and AddReadMarks
    // needs a message.
    int share = notes / forums + (number <= notes % forums ? 1 : 0);
    return std::max(share, 1);
}

std::vector<Note> ForumMessages(Sequence& seq, const std::vector<Account>& members, int count, int firstBase) {
    std::vector<Note> messages;
    const auto gap = static_cast<std::size_t>(2 * kWorldSpanMinutes / count);
    long minutes = 0;
    std::vector<int> responses;  // per base note since firstBase
    for (int i = 0; i < count; ++i) {
        const Account& author = members[seq.pick(members.size())];
        minutes = std::min(minutes + 1 + static_cast<long>(seq.pick(gap)), kWorldEndMinutes);
        bool base = responses.empty() || seq.pick(4) == 0;
        int index = base ? static_cast<int>(responses.size()) : static_cast<int>(seq.pick(responses.size()));
        if (base) responses.push_back(0);
        int response = base ? 0 : ++responses[static_cast<std::size_t>(index)];
        bool closed = base && seq.pick(20) == 0;
        std::string title = base ? "話題その" + std::to_string(firstBase + index) : "";
        messages.push_back(
            {firstBase + index, response, author.id, author.handle, WorldTime(minutes), title, closed, WorldBody(seq)});
    }
    std::stable_sort(messages.begin(), messages.end(), [](const Note& a, const Note& b) {
        return std::tie(a.base, a.response) < std::tie(b.base, b.response);
    });
    return messages;
}

// The member at the terminal has read the first half of the base notes of
// every third forum.
void AddReadMarks(std::vector<ReadMark>& marks, const Forum& forum, const std::vector<Note>& messages, int number) {
    if (number % 3 != 0) return;
    int last = messages.back().base;
    int half = messages.front().base + (last - messages.front().base) / 2;
    std::map<int, int> read;
    for (const auto& m : messages) {
        if (m.base <= half) read[m.base] = std::max(read[m.base], m.response);
    }
    for (const auto& [base, response] : read) marks.push_back({kDemoMemberId, forum.id, base, response});
}

}  // namespace

void GenerateState(const ServiceState& state, const GeneratorSizes& sizes) {
    Sequence seq(static_cast<unsigned>(sizes.seed));
    std::vector<Account> members = WorldMembers(seq, sizes.members);
    state.saveMembers(members);
    state.saveSignUp({kDemoMemberId, kDemoPassword});
    state.saveProfiles(WorldProfiles(seq, members));

    std::vector<Forum> forums;
    std::vector<ReadMark> marks;
    for (int f = 1; f <= sizes.forums; ++f) {
        std::string id = ForumId(f);
        Forum forum{id, ForumTitle(seq, f), ForumFileName(id)};
        auto messages = ForumMessages(seq, members, Share(sizes.notes, sizes.forums, f), FirstBase(f));
        state.saveMessages(forum, messages);
        AddReadMarks(marks, forum, messages, f);
        forums.push_back(forum);
    }
    state.saveForums(forums);

    auto bulletins = WorldBulletins(seq, sizes.bulletins);
    if (bulletins.size() > 1) marks.push_back({kDemoMemberId, kInfoArea, 0, bulletins[bulletins.size() / 2].number});
    state.saveReadMarks(marks);
    state.saveBulletins(bulletins);
    state.saveMail(WorldMail(seq, members, sizes.mails));
    WriteWorldLibraries(state, seq, members, std::clamp(sizes.libraries, 0, 100), std::clamp(sizes.files, 0, 600));
}

}  // namespace standin
