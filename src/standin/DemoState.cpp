/*
 * Builds a complete starting state from tables in the source and stores it through ServiceState.
 * SeedDemoState drives everything: it turns the member, forum and note tables into records, and
 * takes profiles, mail, bulletins and libraries from the builder functions. The tables refer to
 * each other by member id and forum id, so an id changed in one place has to be changed in the
 * others. Library texts travel beside the library records and are written as separate files at the
 * end.
 */
#include "standin/DemoState.h"

#include "common/Text.h"
#include "standin/DemoNotes.h"
#include "standin/Secret.h"

#include <map>

namespace standin {

namespace {

// Text "yyyy-mm-dd hh:mm" as a time of the service.
common::DateTime DemoTime(const char* text) {
    std::string t = text;
    auto date = common::ParseDateText(t.substr(0, 10));
    // The parts are taken by position: "1997-03-30 21:00" gives hour 21 from position 11 and
    // minute 0 from position 14. A date that does not parse becomes 1 January 1997, but a text too
    // short to reach these positions makes substr throw, so an empty text must not be passed.
    return {date.value_or(common::Date{1997, 1, 1}), static_cast<int>(common::NumericValue(t.substr(11, 2))),
            static_cast<int>(common::NumericValue(t.substr(14, 2))), 0};
}

// A text with "\n" between its lines.
common::Lines DemoLines(const char* text) {
    // Starting with one line means that an empty text gives one empty line, and a text ending in
    // "\n" gives a last empty line. "a\n\nb" becomes three lines, the middle one empty.
    common::Lines lines(1);
    for (const char* c = text; *c; ++c) {
        if (*c == '\n')
            lines.emplace_back();
        else
            lines.back() += *c;
    }
    return lines;
}

struct DemoMember {
    const char* id;
    const char* handle;
    const char* password;
};

// Authors in the note table need an entry here, because their handles are looked up from this
// list.
const DemoMember kMembers[] = {
    {"QLB12345", "ひろし", kDemoPassword}, {"QLB00001", "さくら", "guest001"}, {"QLB00002", "たろう", "guest002"},
    {"QLB00003", "みどり", "guest003"},    {"QLB00004", "けんじ", "guest004"}, {"QLB00005", "ゆうこ", "guest005"},
    {"QLB00006", "まこと", "guest006"},
};

// The file name is left empty in this table; SeedDemoState fills it in on a copy of each entry.
const Forum kForums[] = {
    {"FCOMM", "通信ソフトとモデムのフォーラム", ""},
    {"FPC.MAC", "パソコン Macintoshフォーラム", ""},
    {"FPROG.C", "プログラミング C言語フォーラム", ""},
    {"FGAME", "ゲームフォーラム", ""},
    {"FBOOK", "本と雑誌のフォーラム", ""},
    {"FCHAT", "なんでも雑談フォーラム", ""},
};

std::vector<Profile> Profiles() {
    auto profile = [](const char* id, std::array<std::string, kProfileItems> items, const char* shown,
                      const char* introduction) {
        Profile p{id, std::move(items), {}, DemoLines(introduction)};
        // The string holds one letter per item in the same order, and only 'y' shows the item.
        // "nnyyynyynynnn" hides the first two items and shows the third. It needs at least
        // kProfileItems letters, or the loop reads past its end.
        for (std::size_t i = 0; i < kProfileItems; ++i) p.shown[i] = shown[i] == 'y';
        return p;
    };
    return {
        profile("QLB12345",
                {"広瀬 博", "ひろせ ひろし", "ひろし", "m", "19650412", "会社員", "読書、散歩", "PC-9821", "1500001",
                 "東京都", "渋谷区", "神宮前1-1-1", "03-0000-0000"},
                "nnyyynyynynnn", "パソコン通信歴3年です。\nよろしくお願いします。"),
        profile("QLB00001",
                {"佐倉 花子", "さくら はなこ", "さくら", "f", "19700301", "デザイナー", "写真、旅行", "Macintosh",
                 "2200001", "神奈川県", "横浜市", "", ""},
                "nnyyynyyyyynn", "写真が好きです。\n旅先の写真をライブラリに登録しています。"),
        profile("QLB00003",
                {"緑川 みどり", "みどりかわ みどり", "みどり", "f", "19721115", "学生", "将棋、ゲーム", "DOS/V",
                 "5300001", "大阪府", "大阪市", "", ""},
                "nnyynnyyynynn", "オフ会の幹事をしています。"),
    };
}

// The set covers both directions for the demo member: of the mails received one is opened and two
// are not, and of the mails sent one is opened and one is not.
std::vector<Mail> Mails() {
    auto mail = [](int number, const char* from, const char* to, const char* sent, const char* opened,
                   const char* subject, const char* body) {
        return Mail{number,
                    from,
                    to,
                    DemoTime(sent),
                    *opened ? std::optional<common::DateTime>(DemoTime(opened)) : std::nullopt,
                    subject,
                    DemoLines(body)};
    };
    return {
        mail(1, "QLB00002", "QLB12345", "1997-03-30 21:00", "1997-03-31 07:30", "先月の資料",
             "先月の勉強会の資料をお送りします。\nライブラリにも登録しておきました。"),
        mail(2, "QLB12345", "QLB00004", "1997-04-12 20:00", "1997-04-13 07:45", "将棋の対戦",
             "今週末の夜、通信対戦をしませんか。"),
        mail(3, "QLB12345", "QLB00005", "1997-04-12 20:00", "", "オフ会の場所",
             "オフ会の場所は駅前の喫茶店でどうでしょう。"),
        mail(4, "QLB00001", "QLB12345", "1997-04-13 22:10", "", "モデムの件ありがとう",
             "フォーラムでの助言、ありがとうございました。\nおかげで快適につながっています。"),
        mail(5, "QLB00003", "QLB12345", "1997-04-14 21:05", "", "オフ会の件",
             "今月末のオフ会、参加されますか。\n人数を数えているので、お返事をお願いします。"),
    };
}

std::vector<Bulletin> Bulletins() {
    auto bulletin = [](int number, const char* at, const char* title, const char* body) {
        return Bulletin{number, DemoTime(at), title, DemoLines(body)};
    };
    return {
        bulletin(1, "1997-03-15 10:00", "システムメンテナンスのお知らせ",
                 "3月20日の午前2時から5時まで、システムのメンテナンスを行います。\nこの間は接続できません。"),
        bulletin(
            2, "1997-04-01 10:00", "新しいアクセスポイントの開設",
            "4月から札幌、仙台、福岡に28.8Kのアクセスポイントを開設しました。\n詳しくはアクセスポイント一覧をご覧ください。"),
        bulletin(3, "1997-04-10 10:00", "料金改定のお知らせ",
                 "5月1日より、夜間の接続料金を改定いたします。\n詳しくはオンラインサポートをご覧ください。"),
        bulletin(4, "1997-04-14 10:00", "ライブラリの整理について",
                 "古いライブラリファイルを整理しました。\n必要なファイルはお早めにダウンロードしてください。"),
    };
}

// Keeps a file's catalogue entry together with its text, since the entry goes into the library
// record and the text into a file of its own.
struct DemoFile {
    LibraryFile file;
    const char* content;
};

// Returns the libraries and fills contents in parallel: contents[i] holds the files of the library
// at index i. The caller relies on this to write each text under the right library.
std::vector<Library> Libraries(std::vector<std::vector<DemoFile>>& contents) {
    auto file = [](int number, const char* name, const char* author, const char* date, int access, const char* kind,
                   const char* description, const char* content) {
        // The parsed date is used without a check, so each date given below must be a valid one.
        LibraryFile entry{number, name, 'T', author, *common::ParseDateText(date), access, kind, description, 0};
        return DemoFile{entry, content};
    };
    // File numbers start again at 1 in each library. The kind codes are padded with blanks to four
    // characters, as in "DOC ", and match the codes in the category list of the library concerned.
    contents = {
        {file(1, "README.TXT", "QLB00002", "1997-02-01", 231, "DOC ", "PCSOFTライブラリの使い方",
              "PCSOFT ライブラリの使い方\n\n読みたいファイルの番号を指定してダウンロードしてください。"),
         file(2, "MODEMINI.TXT", "QLB00004", "1997-03-22", 88, "COMT", "モデム初期化コマンド集",
              "モデム初期化コマンド集\n\nAT&F&K3  ハードウェアフロー制御\nATX3     ダイヤルトーンを待たない"),
         file(3, "ATCMD.DOC", "QLB00001", "1997-04-02", 45, "DOC ", "ATコマンドの解説",
              "ATコマンドの解説\n\nATD  ダイヤル\nATH  回線を切る\nATZ  設定の初期化"),
         file(4, "HELLO.C", "QLB00006", "1997-04-12", 12, "SRC ", "C言語のサンプルプログラム",
              "#include <stdio.h>\n\nint main(void)\n{\n    printf(\"hello, ASCII net\\n\");\n    return 0;\n}")},
        {file(1, "SHOGI.TXT", "QLB00003", "1997-03-05", 150, "DOC ", "通信将棋の手順",
              "通信将棋の手順\n\n1. メールで日時を決める\n2. 指し手を交互に送る"),
         file(2, "PUZZLE.TXT", "QLB00005", "1997-04-09", 37, "GAME", "パズル問題集",
              "パズル問題集\n\n問1 3本のマッチで三角形を4つ作りなさい。")},
    };
    Library pcsoft{
        "PCSOFT",
        "パソコンソフトライブラリ",
        // The library's introduction screen, line by line.
        common::Lines{"パソコンソフトライブラリ", "", "このライブラリには、通信ソフト、ユーティリティ、",
                      "文書、プログラムのソースなどを登録しています。", "", "登録のお願い",
                      "  ファイルは LHA で圧縮してから登録してください。",
                      "  説明には内容がわかる言葉を入れてください。", "  著作権に注意してください。", "",
                      "ダウンロードのしかた", "  dir で一覧を表示し、get と番号で受信します。",
                      "  受信には Zmodem を使います。", "", "問い合わせはライブラリ管理者 QLB00002 まで。"},
        {{1, "COMT", "Communication"}, {2, "UTL ", "Utilities"}, {3, "DOC ", "Documents"}, {4, "SRC ", "Source code"}},
        {}};
    Library games{"GAMES",
                  "ゲームライブラリ",
                  DemoLines("ゲームライブラリ\n\nゲームの遊び方やパズルの問題を集めています。"),
                  {{1, "GAME", "Games"}, {2, "DOC ", "Documents"}},
                  {}};
    // This order must follow that of contents: the PCSOFT files come first there, then those of
    // GAMES.
    std::vector<Library> libraries{pcsoft, games};
    for (std::size_t i = 0; i < libraries.size(); ++i) {
        for (const auto& f : contents[i]) libraries[i].files.push_back(f.file);
    }
    return libraries;
}

}  // namespace

// "FPC.MAC" becomes "forum-fpc_mac.txt". Ids that differ only in letter case, or in "." against
// "_", would share one file.
std::string ForumFileName(const std::string& forumId) {
    std::string name = common::ToLowerAscii(forumId);
    for (char& c : name) {
        if (c == '.') c = '_';
    }
    return "forum-" + name + ".txt";
}

void SeedDemoState(const ServiceState& state) {
    std::vector<Account> members;
    std::map<std::string, std::string> handles;
    for (const auto& m : kMembers) {
        // The account gets the result of PasswordCheck for the id and password together, not the
        // password from the table.
        members.push_back({m.id, m.handle, PasswordCheck(m.id, m.password)});
        handles[m.id] = m.handle;
    }
    state.saveMembers(members);
    state.saveSignUp({kDemoMemberId, kDemoPassword});
    state.saveProfiles(Profiles());

    std::vector<Forum> forums;
    // Taken by value because the table is constant and the file name has to be set. It is set
    // before saveMessages receives the forum.
    for (auto forum : kForums) {
        forum.file = ForumFileName(forum.id);
        std::vector<Note> messages;
        // The whole note table is searched once per forum, so the notes keep their table order
        // within it. A note whose forum is not in kForums is not stored anywhere.
        for (const auto& n : DemoNotes()) {
            if (forum.id == n.forum)
                messages.push_back({n.base, n.response, n.author, handles[n.author], DemoTime(n.at), n.title, false,
                                    DemoLines(n.body)});
        }
        state.saveMessages(forum, messages);
        forums.push_back(forum);
    }
    // Saved after the loop, when each collected forum carries its file name.
    state.saveForums(forums);
    // The demo member has read the older notes of two forums and the first bulletin.
    state.saveReadMarks({{kDemoMemberId, "FCOMM", 1, 3},
                         {kDemoMemberId, "FCOMM", 2, 1},
                         {kDemoMemberId, "FPROG.C", 1, 1},
                         {kDemoMemberId, kInfoArea, 0, 1}});
    state.saveMail(Mails());
    state.saveBulletins(Bulletins());

    std::vector<std::vector<DemoFile>> contents;
    auto libraries = Libraries(contents);
    state.saveLibraries(libraries);
    // The same index addresses a library and its texts, as Libraries arranged them.
    for (std::size_t i = 0; i < libraries.size(); ++i) {
        for (const auto& f : contents[i])
            common::WriteLines(state.libraryFilePath(libraries[i], f.file), DemoLines(f.content));
    }
}

}  // namespace standin
