#include "search/Search.h"

#include <gtest/gtest.h>

#include "common/Cp932.h"
#include "common/TextFile.h"
#include "search/FileScan.h"
#include "search/SearchSandbox.h"

namespace search {
namespace {

using testsupport::Header;
using testsupport::Join;
using Lines = std::vector<std::string>;
using namespace std::string_literals;

// Chains query settings in one expression, as in Q("atz").forum("FCOMM").loose(). A setter
// assigns, then returns the object through the comma operator; a field not set keeps the default
// of Query.
struct Q {
    Query query;
    explicit Q(std::string text) { query.text = std::move(text); }
    Q& forum(std::string id) { return query.forum = std::move(id), *this; }
    Q& author(std::string id) { return query.author = std::move(id), *this; }
    Q& since(int y, int m, int d) { return query.since = common::Date{y, m, d}, *this; }
    Q& until(int y, int m, int d) { return query.until = common::Date{y, m, d}, *this; }
    Q& loose() { return query.loose = true, *this; }
};

class SearchTest : public testsupport::SearchSandbox {
protected:
    // Searches twice, once for hits and once for text, and returns the hits tab-separated. The
    // report of the first search stays in `report` for the caller.
    Lines run(const Q& q) {
        Lines hits;
        report = SearchStore(app, q.query, [&](const Hit& hit) {
            hits.push_back(TabSeparated(hit));
            return true;
        });
        // The lines as text come from the same hits.
        std::string text, expected;
        const SearchReport lines = SearchStoreLines(app, q.query, [&](std::string_view part) {
            text += part;
            return true;
        });
        for (const std::string& hit : hits) expected += hit + "\n";
        EXPECT_EQ(text, expected);
        EXPECT_EQ(lines.hits, report.hits);
        EXPECT_EQ(lines.failedPath, report.failedPath);
        return hits;
    }

    SearchReport report;
};

TEST_F(SearchTest, SearchesEveryKindOfStoredMessage) {
    const std::string comm = "FCOMM\t3\t1\tQLB00001\tさくら\t1997-04-12\t";
    const std::string book = "FBOOK\t1\t0\tQLB00002\tたろう\t1997-03-20\t";
    const std::string mail = "mail\t0\t0\tQLB00003\tみどり\t1997-04-14\t";
    const std::string info = "sysinfo\t0\t0\t\t\t1997-04-01\t";
    // The until date is inclusive: 1997-04-12 still finds the reply of that day, while 1997-04-11
    // drops it and keeps the bulletin of 1997-04-01.
    const struct {
        Q query;
        Lines hits;
    } cases[] = {
        // Trail bytes: ソ, 表 and ゼ hold "\" and "[" as their second byte.
        {Q("\\"), {book + "[注] と \\ の記号"}},
        {Q("[注"), {book + "[注] と \\ の記号"}},
        // A past log and a mail; the latest capture is not searched twice.
        {Q("モデム"),
         {comm + "モデムは ATZ で初期化します。", mail + "Subject: モデムの件", mail + "新しいモデムはどうですか。"}},
        {Q("モデム").author("QLB00003"), {mail + "Subject: モデムの件", mail + "新しいモデムはどうですか。"}},
        {Q("モデム").author("qlb00001"), {comm + "モデムは ATZ で初期化します。"}},
        {Q("モデム").forum("mail"), {mail + "Subject: モデムの件", mail + "新しいモデムはどうですか。"}},
        {Q("初期化").since(1997, 4, 2).until(1997, 4, 12), {comm + "モデムは ATZ で初期化します。"}},
        {Q("初期化").until(1997, 4, 11), {info + "ＡＴＺ で初期化してください。"}},
        {Q("記号").since(1997, 3, 21), {}},
        // Loose: case and full-width letters.
        {Q("atz"), {}},
        {Q("atz").loose(), {comm + "モデムは ATZ で初期化します。", info + "ＡＴＺ で初期化してください。"}},
        {Q("ＡＴＺ").forum("FCOMM").loose(), {comm + "モデムは ATZ で初期化します。"}},
        // A header line is a line of its message.
        {Q("Re:文字"), {comm + "Title: Re:文字化け"}},
        {Q("化け").forum("FCOMM"),
         {"FCOMM\t3\t0\tQLB00005\tゆうこ\t1997-04-10\tTitle: 文字化け",
          "FCOMM\t3\t0\tQLB00005\tゆうこ\t1997-04-10\tソフトの表示が化けます。", comm + "Title: Re:文字化け"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.query), c.hits) << c.query.query.text;
        EXPECT_EQ(report.hits, static_cast<long long>(c.hits.size()));
    }
}

TEST_F(SearchTest, HeaderBookkeepingIsNoHitAndTheTitleIsSearchedAsTheTitle) {
    const std::string base = "FCOMM\t3\t0\tQLB00005\tゆうこ\t1997-04-10\t";
    const std::string response = "FCOMM\t3\t1\tQLB00001\tさくら\t1997-04-12\t";
    const struct {
        Q query;
        Lines hits;
    } cases[] = {
        // The " Note" line: number, forum title and ID; the kind line; the "Bytes:" line.
        {Q("通信ソフト"), {}},
        {Q("(FCOMM)"), {}},
        {Q("Note 3"), {}},
        {Q("RESPONSE"), {}},
        {Q("BASENOTE").loose(), {}},
        {Q("Bytes:"), {}},
        {Q("QLB00005"), {}},
        {Q("ゆうこ"), {}},
        {Q("12:00"), {}},
        // The title line holds the title from its seventh character.
        {Q("Title"), {}},
        {Q(": 文字"), {}},
        {Q("文字化け"), {base + "Title: 文字化け", response + "Title: Re:文字化け"}},
        {Q("re:文字").loose(), {response + "Title: Re:文字化け"}},
    };
    for (auto c : cases) {
        c.query.forum("FCOMM");  // the note header; mail has a header of its own
        EXPECT_EQ(run(c.query), c.hits) << c.query.query.text;
        EXPECT_EQ(report.hits, static_cast<long long>(c.hits.size())) << c.query.query.text;
    }
    // A bulletin's header: its title and its "Bytes:" line.
    const std::string bulletin = "sysinfo\t0\t0\t\t\t1997-04-01\t";
    EXPECT_EQ(run(Q("Bytes").forum("sysinfo")), Lines{});
    EXPECT_EQ(run(Q("No.2").forum("sysinfo")), Lines{});
    EXPECT_EQ(run(Q("Title").forum("sysinfo")), Lines{});
    EXPECT_EQ(run(Q("ポイント").forum("sysinfo")), Lines{bulletin + "Title:アクセスポイント"});
}

TEST_F(SearchTest, AMessageStoredAgainIsFoundOnce) {
    // A later patrol stored base note 3 again, in the next month's file and
    // twice in one file, with a new response; FBOOK has a base note 3 of its own.
    const Lines base = Join({Header("FCOMM", "通信ソフト", 3, 0, "04/10/97", "QLB00005", "ゆうこ", "文字化け"),
                             {"", "ソフトの表示が化けます。", ""}});
    writeLines(data("FCOMM/%0039705.log"),
               Join({{""},
                     base,
                     Header("FCOMM", "通信ソフト", 3, 2, "05/02/97", "QLB00006", "まこと", "Re:文字化け"),
                     {"", "表示の設定を見てください。", ""},
                     base}));
    writeLines(data("FBOOK/%0039705.log"),
               Join({{""},
                     Header("FBOOK", "本と雑誌", 3, 0, "05/01/97", "QLB00002", "たろう", "別の話"),
                     {"", "ソフトの表示が化けます。"}}));
    writeLines(data("forum.dat"),
               {R"("FBOOK","本と雑誌","always","none","none")", R"("FCOMM","通信ソフト","always","none","none")"});
    EXPECT_EQ(run(Q("表示")), (Lines{"FBOOK\t3\t0\tQLB00002\tたろう\t1997-05-01\tソフトの表示が化けます。",
                                     "FCOMM\t3\t0\tQLB00005\tゆうこ\t1997-04-10\tソフトの表示が化けます。",
                                     "FCOMM\t3\t1\tQLB00001\tさくら\t1997-04-12\t表示はソフト次第です。",
                                     "FCOMM\t3\t2\tQLB00006\tまこと\t1997-05-02\t表示の設定を見てください。"}));
    EXPECT_EQ(report.hits, 4);
    EXPECT_EQ(run(Q("文字化け").forum("FCOMM")).size(), 3u) << "a title once per message";
}

TEST_F(SearchTest, AForumsFileHoldsThatForumsMessagesOnly) {
    // A response that quotes a header of another forum, signed by another
    // member: in FCOMM's file that header is text of the response.
    const Lines forged = Header("../../../PWNED", "偽", 1, 1, "04/14/97", "QLB09999", "偽者", "偽の題");
    writeLines(data("FCOMM/%0039704.log"),
               Join({{""},
                     Header("FCOMM", "通信ソフト", 3, 1, "04/12/97", "QLB00001", "さくら", "Re:文字化け"),
                     {"", "引用します:"},
                     forged,
                     {"", "偽の返事です。", ""}}));
    const std::string response = "FCOMM\t3\t1\tQLB00001\tさくら\t1997-04-12\t";
    EXPECT_EQ(run(Q("偽")),
              (Lines{response + forged[0], response + forged[2], response + forged[3], response + "偽の返事です。"}))
        << "the forged header's lines are lines of the response";
    EXPECT_EQ(run(Q("偽の返事").author("QLB09999")), Lines{});

    Hit found;
    SearchStore(app, Q("偽の返事").query, [&](const Hit& hit) { return found = hit, false; });
    EXPECT_EQ(MessageText(app.settings, found), "\r\n\r\n引用します:\r\n" + forged[0] + "\r\n" + forged[1] + "\r\n" +
                                                    forged[2] + "\r\n" + forged[3] + "\r\n\r\n偽の返事です。\r\n")
        << "the message window shows the whole response";
}

// A response that quotes a header of its own forum, signed by another
// member, inside the body its byte count announces: text of the response.
TEST_F(SearchTest, AHeaderInsideTheBodyItsHeaderAnnouncesIsTextOfThatMessage) {
    const Lines quote = Header("FCOMM", "通信ソフト", 3, 9, "04/14/97", "QLB09999", "偽者", "Re:文字化け");
    const Lines post =
        testsupport::ServiceMessage(Header("FCOMM", "通信ソフト", 3, 1, "04/12/97", "QLB00001", "さくら", "Re:文字化け"),
                                    Join({{"引用します:"}, quote, {"", "偽の返事です。"}}));
    const Lines next = testsupport::ServiceMessage(
        Header("FCOMM", "通信ソフト", 3, 2, "04/13/97", "QLB00002", "たろう", "Re:文字化け"), {"本物の返事です。"});
    writeLines(data("FCOMM/%0039704.log"), Join({{""}, post, {""}, next, {""}}));
    EXPECT_EQ(run(Q("返事です")), (Lines{"FCOMM\t3\t1\tQLB00001\tさくら\t1997-04-12\t偽の返事です。",
                                       "FCOMM\t3\t2\tQLB00002\tたろう\t1997-04-13\t本物の返事です。"}));
    EXPECT_EQ(run(Q("返事").author("QLB09999")), Lines{});

    Hit found;
    SearchStore(app, Q("偽の返事").query, [&](const Hit& hit) { return found = hit, false; });
    std::string text;
    for (auto line = post.begin() + 4; line != post.end(); ++line) text += "\r\n" + *line;
    EXPECT_EQ(MessageText(app.settings, found), text + "\r\n") << "the message window shows the whole response";
}

TEST_F(SearchTest, OnlyBulletinsAreBulletinText) {
    // Patrols with no new information before and after one with a bulletin.
    const Lines none{"MENU>> info", "新しいインフォメーションはありません。", "MENU>> "};
    writeLines(data("sysinfo/%97-05.log"),
               Join({none,
                     {"MENU>> info", "Title:料金改定", "Bytes:    52  Date: 05/10/97 10:00  No.3", "",
                      "夜間の料金を改定します。", "新しいインフォメーションは毎月出ます。", "", "MENU>> "},
                     none}));
    const std::string bulletin = "sysinfo\t0\t0\t\t\t1997-05-10\t";
    EXPECT_EQ(run(Q("インフォメーション")), Lines{bulletin + "新しいインフォメーションは毎月出ます。"});
    EXPECT_EQ(run(Q("MENU")), Lines{});
    EXPECT_EQ(run(Q("info")), Lines{});

    Hit found;
    SearchStore(app, Q("夜間").query, [&](const Hit& hit) { return found = hit, false; });
    EXPECT_EQ(MessageText(app.settings, found),
              "\r\nTitle:料金改定\r\nBytes:    52  Date: 05/10/97 10:00  No.3\r\n\r\n夜間の料金を改定します。\r\n"
              "新しいインフォメーションは毎月出ます。\r\n")
        << "the message window shows the bulletin up to its prompt";

    // A bulletin longer than a block: its end is kept from block to block.
    Lines body(FileScan::kBlockBytes / 20, "長い本文の一行です。");
    writeLines(data("sysinfo/%97-05.log"),
               Join({{"MENU>> info", "Title:長文", "Bytes:    52  Date: 05/11/97 10:00  No.4", ""},
                     body,
                     {"", "MENU>> "},
                     body,
                     none,
                     {"Title:次", "Bytes:    52  Date: 05/12/97 10:00  No.5", "", "長い本文の一行です。", ""}}));
    EXPECT_EQ(run(Q("長い本文").forum("sysinfo")).size(), body.size() + 1);
    EXPECT_EQ(run(Q("インフォメーション")), Lines{});
}

TEST_F(SearchTest, DamagedBytesHideNoLaterHit) {
    // A lone lead byte at a line end, bytes CP932 does not have, a NUL, and a
    // header torn by line noise: the hits after them are all found.
    std::string bytes = "\r\n";
    for (const std::string& line : Header("FBOOK", "本と雑誌", 2, 0, "04/01/97", "QLB00002", "たろう", "壊れた"))
        bytes += common::EncodeCp932(line) + "\r\n";
    bytes += "\x83\r\n\\ one\r\n\x80\xff\xfd\x00\\ two\r\n\x85\\ three\r\n"s;
    bytes += " Note 9 \x83\r\n[ RESP\xfe\r\n\\ four";
    writeFile(data("FBOOK/%0029704.log"), bytes);
    const std::string base = "FBOOK\t2\t0\tQLB00002\tたろう\t1997-04-01\t";
    EXPECT_EQ(run(Q("\\").forum("FBOOK")),
              (Lines{"FBOOK\t1\t0\tQLB00002\tたろう\t1997-03-20\t[注] と \\ の記号", base + "\\ one",
                     base + common::DecodeCp932("\x80\xff\xfd\x00\\ two"s), base + common::DecodeCp932("\x85\\ three"),
                     base + "\\ four"}));
}

TEST_F(SearchTest, HitsAcrossBlocksKeepTheirMessages) {
    // Messages of varying length over several blocks: every hit names its own.
    Lines lines;
    int expected = 0;
    // The bound counts lines, at a rough 40 bytes each; a filler line is 21 characters of two
    // bytes in CP932, so 42 before its line end.
    for (int n = 1; lines.size() < 3 * FileScan::kBlockBytes / 40; ++n) {
        const Lines header = Header("FCOMM", "通信ソフト", 5, n, "04/10/97", "QLB" + std::to_string(10000 + n), "x");
        lines.insert(lines.end(), header.begin(), header.end());
        lines.push_back("");
        // n % 7 gives 0 to 6 filler lines, so the headers fall at shifting places relative to the
        // block edges.
        for (int i = 0; i < n % 7; ++i) lines.push_back("本文の行です。本文の行です。本文の行です。");
        lines.push_back("検索 " + std::to_string(n));
        expected = n;
    }
    writeLines(data("FCOMM/%0059704.log"), lines);
    int n = 0;
    // Message n holds the text once and hits arrive in file order, so the hit count doubles as the
    // message number and a hit credited to the wrong message shows up at once.
    SearchStore(app, Q("検索 ").query, [&](const Hit& hit) {
        ++n;
        EXPECT_EQ(hit.response, std::to_string(n));
        EXPECT_EQ(hit.authorId, "QLB" + std::to_string(10000 + n));
        EXPECT_EQ(hit.line, "検索 " + std::to_string(n));
        return true;
    });
    // Catches hits missing at the end, which the callback cannot notice.
    EXPECT_EQ(n, expected);
}

TEST_F(SearchTest, LinesLongerThanABlockAreSearchedWhole) {
    // Sizes are in UTF-8 bytes: 検索 adds 6 to the three blocks of x, and "検索 短い" is 3+3+1+3+3 = 13.
    const std::string longLine = std::string(3 * FileScan::kBlockBytes, 'x') + "検索";
    writeLines(data("FCOMM/%0069704.log"), Join({Header("FCOMM", "通信ソフト", 6, 1, "04/10/97", "QLB00011", "x"),
                                                 {longLine},
                                                 Header("FCOMM", "通信ソフト", 6, 2, "04/11/97", "QLB00012", "y"),
                                                 {"検索 短い"}}));
    Lines authors;
    SearchStore(app, Q("検索").query, [&](const Hit& hit) {
        authors.push_back(hit.authorId + " " + std::to_string(hit.line.size()));
        return true;
    });
    EXPECT_EQ(authors, (Lines{"QLB00011 " + std::to_string(longLine.size()), "QLB00012 13"}));
}

TEST_F(SearchTest, ALineLongerThanTheBufferIsSearchedInPiecesOfItsSize) {
    // Damaged data: a line of more than three pieces; its hit shows one piece.
    const std::string piece(FileScan::kMaxBufferBytes, 'x');
    writeLines(data("FCOMM/%0069704.log"), Join({Header("FCOMM", "通信ソフト", 6, 1, "04/10/97", "QLB00011", "x"),
                                                 {"", piece + piece + "検索" + piece + piece}}));
    std::vector<Hit> hits;
    SearchStore(app, Q("検索").query, [&](const Hit& hit) {
        hits.push_back(hit);
        return true;
    });
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].authorId, "QLB00011");
    EXPECT_NE(hits[0].line.find("検索"), std::string::npos);
    EXPECT_LE(hits[0].line.size(), FileScan::kMaxBufferBytes + 2);  // "検索" is 4 bytes in CP932, 6 in UTF-8
}

TEST_F(SearchTest, AFileWithMoreHitsThanItMayHoldIsHandedOnInPartsInStoreOrder) {
    // A line of several pieces, a hit in each, in a message that a later
    // file stores again; the parts keep each message's fields and repeats.
    const std::string longLine(3 * FileScan::kMaxBufferBytes + 100, 'x');
    const Lines longNote = Join({Header("FCOMM", "通信ソフト", 3, 0, "04/10/97", "QLB00011", "x"), {"", longLine, ""}});
    writeLines(data("FCOMM/%0039704.log"),
               Join({longNote, Header("FCOMM", "通信ソフト", 3, 1, "04/11/97", "QLB00012", "y"), {"", "xxx 1", ""}}));
    writeLines(data("FCOMM/%0039705.log"),
               Join({longNote, Header("FCOMM", "通信ソフト", 3, 2, "05/02/97", "QLB00013", "z"), {"", "xxx 2", ""}}));
    const Lines hits = run(Q("xxx"));
    Lines authors;
    for (const std::string& hit : hits) authors.push_back(hit.substr(0, hit.find('\t', hit.find("QLB"))));
    const std::string first = "FCOMM\t3\t0\tQLB00011";
    EXPECT_EQ(authors, (Lines{first, first, first, first, "FCOMM\t3\t1\tQLB00012", "FCOMM\t3\t2\tQLB00013"}));
    std::size_t largest = 0;
    SearchStoreLines(app, Q("xxx").query, [&](std::string_view part) {
        largest = std::max(largest, part.size());
        return true;
    });
    EXPECT_LT(largest, 2 * FileScan::kMaxBufferBytes);
}

// Many small files, as a store of years holds, go to the threads in runs.
class ManyFilesTest : public SearchTest {
protected:
    static constexpr int kFiles = 900;
    static std::string Name(int i) {
        const std::string number = std::to_string(1000 + i);
        return "%" + number + "9704.log";
    }
    // File i holds base note i; a hit in two of three files; files 300 to 309 are empty.
    void SetUp() override {
        SearchTest::SetUp();
        writeLines(data("forum.dat"), {R"("FCOMM","通信ソフト","always","none","none")",
                                       R"("FNONE","空の会議室","always","none","none")",
                                       R"("FBOOK","本と雑誌","always","none","none")"});
        common::CreateFolder(data("FNONE"));
        for (int i = 0; i < kFiles; ++i) {
            if (i >= 300 && i < 310) {
                writeLines(data("FCOMM/" + Name(i)), Lines{});
                continue;
            }
            writeLines(data("FCOMM/" + Name(i)),
                       Join({Header("FCOMM", "通信ソフト", i + 1, 0, "04/10/97", "QLB00001", "x"),
                             {"", i % 3 == 0 ? "本文" : "検索 " + std::to_string(i), ""}}));
        }
    }
    static Lines Expected(const std::function<bool(int)>& kept) {
        Lines hits;
        for (int i = 0; i < kFiles; ++i)
            if (i % 3 != 0 && (i < 300 || i >= 310) && kept(i))
                hits.push_back("FCOMM\t" + std::to_string(i + 1) + "\t0\tQLB00001\tx\t1997-04-10\t検索 " +
                               std::to_string(i));
        return hits;
    }
};

TEST_F(ManyFilesTest, HitsComeInStoreOrderAsOneFileAtATimeGivesThem) {
    EXPECT_EQ(run(Q("検索 ")), Expected([](int) { return true; }));
    EXPECT_EQ(report.hits, static_cast<long long>(Expected([](int) { return true; }).size()));
    EXPECT_TRUE(report.failure.empty());
    // The window stops early; what it got is the start of the same hits.
    Lines first;
    SearchStore(app, Q("検索 ").query, [&](const Hit& hit) {
        first.push_back(TabSeparated(hit));
        return first.size() < 250;
    });
    const Lines all = Expected([](int) { return true; });
    EXPECT_EQ(first, Lines(all.begin(), all.begin() + 250));
}

TEST_F(ManyFilesTest, AFileThatVanishesMidRunIsNamedOrSearchedNeverLostUnseen) {
    // Removed while the hits of the first file are taken: the threads may
    // have read it before or not.
    const std::string gone = data("FCOMM/" + Name(kFiles - 2));
    Lines hits;
    report = SearchStore(app, Q("検索 ").query, [&](const Hit& hit) {
        if (hits.empty()) common::RemoveFile(gone);
        hits.push_back(TabSeparated(hit));
        return true;
    });
    if (report.failure.empty()) {
        EXPECT_EQ(hits, Expected([](int) { return true; }));
    } else {
        EXPECT_EQ(report.failedPath, gone);
        EXPECT_EQ(hits, Expected([](int i) { return i != kFiles - 2; }));
    }
}

TEST_F(SearchTest, UnreadableFileIsReportedAndTheOthersSearched) {
    // Some accounts can read a file despite its permissions, and then there is no failure to test.
    if (!makeUnreadable(data("FBOOK/%0019703.log"))) GTEST_SKIP() << "files stay readable";
    // The one hit lies in FCOMM, so the failure in FBOOK did not end the search.
    EXPECT_EQ(run(Q("モデム").author("QLB00001")).size(), 1u);
    EXPECT_EQ(report.failedPath, data("FBOOK/%0019703.log"));
    EXPECT_FALSE(report.failure.empty());
}

}  // namespace
}  // namespace search
