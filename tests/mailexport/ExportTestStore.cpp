/*
 * Fills a sandbox store by feeding captured session text to the program's own splitter and mail
 * registration, so the export tests read files the program itself laid out. The constructor splits
 * one capture into notes of FCOMM and FBOOK, then writes two mail listings to the mail log and
 * registers each. Both halves share the store's app and its log folder.
 */
#include "mailexport/ExportTestStore.h"

#include "outbox/MailLog.h"
#include "store/LogSplitter.h"
#include "support/ServiceExamples.h"

namespace mailexport {

// Six characters of three UTF-8 bytes, a hundred times over, make 1800 bytes without a line end,
// well past the 998 that a line of 8bit mail may hold.
std::string LongLine() {
    std::string line;
    for (int i = 0; i < 100; ++i) line += "長い行です。";
    return line;
}

namespace {

std::vector<std::string> Capture() {
    return {
        "MENU>> read FCOMM",
        " Note 3 通信ソフトとモデムのフォーラム (FCOMM)",
        "[ BASENOTE ]",
        "Title:ログの文字化け",
        "Bytes:    62  Date : Thu Apr 04/10/97 20:00  Author:QLB00005 (ゆうこ)",
        "",
        "ときどきログに文字化けが混じります。",
        "",
        "回線の雑音\U0010FF80でしょうか。",
        "",
        " Note 3 通信ソフトとモデムのフォーラム (FCOMM)",
        "[ RESPONSE: 1 of 2 ]",
        "Title:ログの文字化け",
        "Bytes:    92  Date : Fri Apr 04/11/97 12:34  Author:QLB00002 (た\"ろ\"う)",
        "",
        "From the start: 電話線のそばに電源ケーブルがあると雑音を拾うことがあります。",
        ">From a quote",
        "",
        " Note 3 通信ソフトとモデムのフォーラム (FCOMM)",
        "[ RESPONSE: 2 of 2 ]",
        "Title:ログの文字化け",
        "Bytes:    58  Date : Sat Apr 04/12/05 09:05  Author:QLB00006 (ま(こ)と)",
        "",
        "誤り訂正(MNP/V.42)が有効になっているかも確かめてみては。",
        "",
        " Note 1204 本と雑誌のフォーラム (FBOOK)",
        "[ BASENOTE ]",
        "Title:A long title of plain words about the books we read this spring and summer",
        "Bytes:    54  Date : Sun Apr 04/13/97 20:20  Author:QLB00002 (たろう)",
        "",
        "図書館の予約をパソコン通信でできるとうれしいですね。",
        // 髙 and ∵ as machines of the time wrote them (0xEEE0, 0x879A)
        "\U000FEEE0橋さん\U000F879A",
        LongLine(),
        kCrLine,
        "",
        "MENU>> ",
    };
}

}  // namespace

ExportTestStore::ExportTestStore() {
    splitAgain();
    const auto examples = testsupport::DocumentedExamples();
    // Both listings go to the same log path, so the first has to be registered before the second
    // is written there.
    writeLines(log(outbox::kMailCapture), examples.at("mail-listing"));
    outbox::RegisterCapturedMail(app);
    writeLines(log(outbox::kMailCapture), examples.at("mail-other-forms"));
    outbox::RegisterCapturedMail(app);
}

void ExportTestStore::splitAgain() {
    writeLines(log("FCOMM.log"), Capture());
    store::SplitCapturedLog(app, log("FCOMM.log"));
}

}  // namespace mailexport
