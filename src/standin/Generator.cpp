#include "standin/Generator.h"

#include "common/TextFile.h"
#include "standin/DemoState.h"
#include "standin/Secret.h"

#include <array>
#include <string>

namespace standin {

namespace {

constexpr std::array<const char*, 12> kPhrases{"今日は久しぶりに雨が降りました。",
                                               "新しいソフトを試してみました。",
                                               "皆さんのご意見をお聞かせください。",
                                               "ログを読むのが毎晩の楽しみです。",
                                               "設定を変えたら速くなりました。",
                                               "週末はゆっくり休めそうです。",
                                               "この件については前にも話題になりましたね。",
                                               "詳しい方がいらしたら教えてください。",
                                               "ライブラリに資料を登録しておきます。",
                                               "オフ会でお会いしましょう。",
                                               "もう少し調べてから報告します。",
                                               "ありがとうございました、助かりました。"};

// A linear congruential generator: the same texts on every machine.
class Sequence {
public:
    unsigned next() {
        m_state = m_state * 1664525u + 1013904223u;
        return m_state >> 8;
    }

private:
    unsigned m_state = 12345u;
};

common::Lines Body(Sequence& seq) {
    common::Lines body;
    for (unsigned n = 2 + seq.next() % 4; n > 0; --n) body.push_back(kPhrases[seq.next() % kPhrases.size()]);
    return body;
}

std::string MemberId(int n) {
    std::string digits = std::to_string(n);
    return "QLB" + std::string(5 - std::min<std::size_t>(digits.size(), 5), '0') + digits;
}

// Minutes after the first day of 1997, as a time of the service.
common::DateTime At(long minutes) {
    common::Date day = common::AddDays({1997, 1, 1}, minutes / (24 * 60));
    return {day, static_cast<int>(minutes / 60 % 24), static_cast<int>(minutes % 60), 0};
}

}  // namespace

void GenerateState(const ServiceState& state, const GeneratorSizes& sizes) {
    Sequence seq;
    std::vector<Member> members{{kDemoMemberId, "ひろし", PasswordCheck(kDemoMemberId, kDemoPassword)}};
    for (int i = 1; i <= sizes.members; ++i) {
        std::string id = MemberId(i);
        members.push_back({id, "会員" + std::to_string(i), PasswordCheck(id, "guest" + std::to_string(100 + i % 900))});
    }
    state.saveMembers(members);
    state.saveSignUp({kDemoMemberId, kDemoPassword});

    std::vector<Forum> forums;
    for (int f = 1; f <= sizes.forums; ++f) {
        std::string number = std::to_string(f);
        std::string id = "FBENCH" + std::string(4 - std::min<std::size_t>(number.size(), 4), '0') + number;
        Forum forum{id, "ベンチマーク用フォーラム" + number, ForumFileName(id)};
        long minutes = 0;
        common::RewriteFile(state.path(forum.file), [&](common::LineWriter& out) {
            for (int base = 1; base <= sizes.notes; ++base) {
                for (int response = 0; response <= sizes.responses; ++response) {
                    const Member& author = members[seq.next() % members.size()];
                    minutes += 1 + seq.next() % 90;
                    Message m{base,          response,    author.id,
                              author.handle, At(minutes), response == 0 ? "話題その" + std::to_string(base) : "",
                              false,         Body(seq)};
                    WriteMessage(out, m);
                }
            }
        });
        forums.push_back(forum);
    }
    state.saveForums(forums);

    std::vector<Mail> mail;
    for (int i = 1; i <= sizes.mails; ++i) {
        const Member& from = members[members.size() == 1 ? 0 : 1 + seq.next() % (members.size() - 1)];
        mail.push_back(
            {i, from.id, kDemoMemberId, At(i * 60L), std::nullopt, "お知らせその" + std::to_string(i), Body(seq)});
    }
    state.saveMail(mail);
}

}  // namespace standin
