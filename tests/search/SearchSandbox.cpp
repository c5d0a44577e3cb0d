/*
 * Writes the store that the search tests share, using the helpers of StoreSandbox, before a test
 * body runs. Join strings blocks of lines together so that headers and bodies can be listed in
 * reading order. The tests expect these exact texts, dates and authors, so a change here alters
 * their hits.
 */
#include "search/SearchSandbox.h"

namespace testsupport {

using Lines = std::vector<std::string>;

Lines Join(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

SearchSandbox::SearchSandbox() {
    writeLines(data("forum.dat"),
               {R"("FCOMM","通信ソフト","always","none","none")", R"("FBOOK","本と雑誌","always","none","none")"});
    const Lines comm = Join({{""},
                             Header("FCOMM", "通信ソフト", 3, 0, "04/10/97", "QLB00005", "ゆうこ", "文字化け"),
                             {"", "ソフトの表示が化けます。", ""},
                             Header("FCOMM", "通信ソフト", 3, 1, "04/12/97", "QLB00001", "さくら", "Re:文字化け"),
                             {"", "モデムは ATZ で初期化します。", "表示はソフト次第です。"}});
    writeLines(data("FCOMM/%0039704.log"), comm);
    writeLines(data("FCOMM/FCOMM.log"), comm);  // the latest capture, a copy
    // The last line is bait: its bytes, taken from the second byte of ゼ on, equal "[注", so a
    // search by bare bytes would find two lines instead of one.
    writeLines(data("FBOOK/%0019703.log"),
               Join({{""},
                     Header("FBOOK", "本と雑誌", 1, 0, "03/20/97", "QLB00002", "たろう", "記号"),
                     {"", "[注] と \\ の記号", "ゼ注意の話"}}));
    writeLines(data("mail/%97-04.log"),
               {"Mail 1/1 From: QLB00003", "From: QLB00003 (みどり)  To: QLB12345 (ひろし)", "Date: 04/14/97 21:05",
                "Subject: モデムの件", "", "新しいモデムはどうですか。", ""});
    writeLines(data("sysinfo/%97-04.log"), {"Title:アクセスポイント", "Bytes:   112  Date: 04/01/97 10:00  No.2", "",
                                            "ＡＴＺ で初期化してください。", ""});
}

}  // namespace testsupport
