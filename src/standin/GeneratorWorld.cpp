#include "standin/GeneratorWorld.h"

#include "common/Text.h"
#include "standin/DemoState.h"
#include "standin/Folders.h"
#include "standin/Secret.h"
#include "standin/Session.h"

#include <array>
#include <string>

namespace standin {

namespace {

constexpr std::array<const char*, 12> kPhrases{"今日は久しぶりに雨が降りました。",
                                               "新しいソフトを試してみました。",
                                               "皆さんのご意見をお聞かせください。",
                                               "ログを読むのが毎晩の楽しみです。",
                                               "設定を変えたら速くなりました(14.4Kです)。",
                                               "週末はゆっくり休めそうです。",
                                               "この件については前にも話題になりましたね。",
                                               "詳しい方がいらしたら教えてください。",
                                               "ライブラリに資料を登録しておきます。",
                                               "ｵﾌ会でお会いしましょう。",
                                               "もう少し調べてから報告します、\"たぶん\"来週に。",
                                               "ありがとうございました、助かりました。"};

// The remainder keeps n to five digits, so the padding count cannot go below zero: 42 gives
// "00042" and 100001 gives "00001". Expects n not to be negative.
std::string Digits5(int n) {
    std::string digits = std::to_string(n % 100000);
    return std::string(5 - digits.size(), '0') + digits;
}

// Handles as members choose them: most plain, some with parentheses, a comma,
// a double quote, half-width katakana, or very long.
std::string Handle(int n) {
    std::string number = std::to_string(n);
    // The remainders 0, 6 and 7 fall through to the plain form.
    switch (n % 8) {
        case 1:
            return "ﾀﾛｳ" + number;
        case 2:
            return "まさ(仮)" + number;
        case 3:
            return "すず,りん" + number;
        case 4:
            return "\"ねこ\"" + number;
        case 5:
            return "とても長いハンドルネームを名乗っている会員の" + number + "番目";
        default:
            return "会員" + number;
    }
}

const Account& Someone(Sequence& seq, const std::vector<Account>& members) {
    return members[members.size() == 1 ? 0 : 1 + seq.pick(members.size() - 1)];
}

}  // namespace

// Whole days go to the date and the rest to the clock: 1500 minutes are one day and 60 minutes, so
// 2 July 1996, 01:00.
common::DateTime WorldTime(long minutes) {
    common::Date day = common::AddDays({1996, 7, 1}, minutes / (24 * 60));
    return {day, static_cast<int>(minutes / 60 % 24), static_cast<int>(minutes % 60), 0};
}

common::Lines WorldBody(Sequence& seq) {
    common::Lines body;
    for (std::size_t n = 1 + seq.pick(5); n > 0; --n) body.push_back(kPhrases[seq.pick(kPhrases.size())]);
    // One body in ten on average gets a blank second line. The loop above has put in at least one
    // phrase, so begin() + 1 is valid; in a one-phrase body the blank line ends up last.
    if (seq.pick(10) == 0) body.insert(body.begin() + 1, "");
    return body;
}

std::vector<Account> WorldMembers(Sequence& seq, int count) {
    std::vector<Account> members{{kDemoMemberId, "ひろし", PasswordCheck(kDemoMemberId, kDemoPassword)}};
    for (int i = 1; i <= count; ++i) {
        std::string id = "QLM" + Digits5(i);
        members.push_back(
            {id, Handle(i + static_cast<int>(seq.pick(2)) * 8), PasswordCheck(id, "guest" + Digits5(i).substr(2))});
    }
    return members;
}

std::vector<Profile> WorldProfiles(Sequence& seq, const std::vector<Account>& members) {
    std::vector<Profile> profiles;
    for (std::size_t i = 0; i < members.size(); i += 3) {
        const Account& m = members[i];
        Profile p{m.id,
                  {"名前" + std::to_string(i), "なまえ", m.handle, seq.pick(2) ? "m" : "f",
                   "19" + std::to_string(60 + seq.pick(20)) + "0101", "会社員", "読書、散歩", "PC-9801", "1000001",
                   "東京都", "千代田区", "", ""},
                  {},
                  {"よろしくお願いします。", kPhrases[seq.pick(kPhrases.size())]}};
        for (auto& shown : p.shown) shown = seq.pick(3) != 0;
        profiles.push_back(std::move(p));
    }
    return profiles;
}

std::vector<Bulletin> WorldBulletins(Sequence& seq, int count) {
    std::vector<Bulletin> bulletins;
    // One bulletin a day at 10:00: the first is 1440 + 600 minutes in, on 2 July.
    for (int i = 1; i <= count; ++i)
        bulletins.push_back({i, WorldTime(i * 24L * 60 + 600), "お知らせ(" + std::to_string(i) + ")", WorldBody(seq)});
    return bulletins;
}

std::vector<Mail> WorldMail(Sequence& seq, const std::vector<Account>& members, int count) {
    std::vector<Mail> mail;
    int number = 0;
    for (int i = 1; i <= count; ++i) {
        common::DateTime sent = WorldTime(i * 90L);
        std::optional<common::DateTime> opened;
        if (i % 5 == 0) opened = WorldTime(i * 90L + 30);
        if (i % 7 == 3) {
            mail.push_back({++number,
                            kServiceId,
                            kDemoMemberId,
                            sent,
                            opened,
                            "受け付けできませんでした",
                            {"ベースノート 1 へのレスポンス(FGEN0001)", "ベースノート 1 にはレスポンスできません。"}});
            continue;
        }
        const Account& from = Someone(seq, members);
        Mail m{++number, from.id, kDemoMemberId, sent, opened, "連絡その" + std::to_string(i), WorldBody(seq)};
        if (i % 4 == 2 && members.size() > 2) {
            // One copy per recipient, each naming the others.
            const Account& other = Someone(seq, members);
            if (other.id != from.id) {
                m.alsoTo = {other.id};
                Mail copy = m;
                copy.number = ++number;
                copy.to = other.id;
                copy.alsoTo = {kDemoMemberId};
                mail.push_back(std::move(copy));
            }
        }
        mail.push_back(std::move(m));
    }
    // What the member at the terminal sent: half of it opened.
    for (int i = 1; i <= count / 4 && members.size() > 1; ++i) {
        const Account& to = Someone(seq, members);
        std::optional<common::DateTime> opened;
        if (i % 2 == 0) opened = WorldTime(i * 120L + 60);
        mail.push_back({++number, kDemoMemberId, to.id, WorldTime(i * 120L), opened, "お返事" + std::to_string(i),
                        WorldBody(seq)});
    }
    return mail;
}

void WriteWorldLibraries(const ServiceState& state, Sequence& seq, const std::vector<Account>& members, int count,
                         int files) {
    const std::vector<FileKind> kinds{{1, "COMT", "Communication"}, {2, "UTL ", "Utilities"}, {3, "DOC ", "Documents"},
                                      {4, "SRC ", "Source code"},   {5, "GAME", "Games"},     {6, "PIC ", "Pictures"}};
    std::vector<Library> libraries;
    for (int l = 1; l <= count; ++l) {
        Library library{"LIB" + Digits5(l).substr(2),
                        "ライブラリ(" + std::to_string(l) + ")",
                        {"ライブラリ " + std::to_string(l) + " の案内", "", kPhrases[seq.pick(kPhrases.size())]},
                        kinds,
                        {}};
        for (int f = 1; f <= files; ++f) {
            bool text = seq.pick(2) == 0;
            const FileKind& kind = kinds[seq.pick(kinds.size())];
            library.files.push_back({f, "F" + Digits5(f) + (text ? ".TXT" : ".LZH"), text ? 'T' : 'B',
                                     Someone(seq, members).id, WorldTime(f * 600L).date,
                                     static_cast<int>(seq.pick(500)), kind.code,
                                     kind.description + "の資料 " + std::to_string(f), 0});
        }
        libraries.push_back(std::move(library));
    }
    state.saveLibraries(libraries);
    for (const auto& library : libraries) {
        for (const auto& file : library.files) {
            std::string bytes;
            for (std::size_t n = 64 + seq.pick(2000); n > 0; --n)
                bytes += file.type == 'T' ? static_cast<char>('A' + seq.pick(26)) : static_cast<char>(seq.next());
            WriteBytes(state.libraryFilePath(library, file), bytes);
        }
    }
}

}  // namespace standin
