/*
 * Writes the reader's sample files below the App's data path and supplies a matching list of
 * bulletins in memory. WriteSampleReader goes from the bulletin archive to the forum with its base
 * notes and logs, and ends with the list of new arrivals, which points to files by full path.
 * SampleBulletins reads none of these files, so a change to the bulletin text has to be made in
 * both places.
 */
#include "SampleHistories.h"

#include <filesystem>

#include "common/Record.h"
#include "common/TextFile.h"
#include "store/BaseNoteList.h"
#include "store/ForumRegistry.h"

namespace gallery {

void WriteSampleReader(context::App& app) {
    // Makes the parent folder first, so a name such as FPC/#97-02.log can be written without
    // preparing FPC beforehand.
    const auto write = [&app](const std::string& name, const common::Lines& lines) {
        std::filesystem::create_directories(std::filesystem::path(app.dataPath(name)).parent_path());
        common::WriteLines(app.dataPath(name), lines);
    };
    // Has the shape of a captured session: the echoed command, a Title and a Bytes line before
    // each text, and the prompt at the end. The same lines go into all three archive files.
    const common::Lines bulletins = {"MENU>> info",
                                     "Title:新しいアクセスポイントの開設",
                                     "Bytes:   112  Date: 04/01/97 10:00  No.2",
                                     "",
                                     "4月から札幌、仙台、福岡に28.8Kのアクセスポイントを開設しました。",
                                     "",
                                     "Title:料金改定のお知らせ",
                                     "Bytes:    90  Date: 04/10/97 10:00  No.3",
                                     "",
                                     "5月1日より、夜間の接続料金を改定いたします。",
                                     "",
                                     "MENU>> "};
    write("sysinfo/%97-03.log", bulletins);
    write("sysinfo/%97-04.log", bulletins);
    write("sysinfo/ascinfo.log", bulletins);
    store::RegisterForumFromIndex(app, "FPC", "パソコン通信フォーラム");
    // The numbers 1 and 12 agree with the log names below, where %001 and %012 are followed by
    // digits such as 9612 or 9704.
    store::AddBaseNoteEntry(app, "FPC", 1, "モデムの初期化について", "none", "QLB00001");
    store::AddBaseNoteEntry(app, "FPC", 12, "通信速度の話", "readonly", "QLB00002");
    // All six logs get the same short text, headed Note 1 even in %0129704.log, so their contents
    // do not tell them apart.
    for (const char* name : {"FPC/#97-02.log", "FPC/#97-03.log", "FPC/FPC.log", "FPC/%0019612.log", "FPC/%0019701.log",
                             "FPC/%0129704.log"})
        write(name, {" Note 1 モデムの初期化について", "初期化の文字列はどう書けばよいでしょうか。",
                     "ATZ のあとに何を続けるのか教えてください。"});
    // Each record pairs a name with the full path of its log. The mail record points to
    // mail/ascmail.log, which WriteSampleOutbox writes.
    write("newrept.dat", {common::FormatRecord({"FPC", app.dataPath("FPC/FPC.log")}),
                          common::FormatRecord({"mail", app.dataPath("mail/ascmail.log")}),
                          common::FormatRecord({"sysinfo", app.dataPath("sysinfo/ascinfo.log")})});
}

const std::vector<reader::InformationItem>& SampleBulletins() {
    // Titles stand apart from the bodies here. A body starts with a line break and uses CR LF
    // between lines, unlike the archive above, which is a list of lines.
    static const std::vector<reader::InformationItem> items = {
        {"新しいアクセスポイントの開設",
         "\r\nBytes:   112  Date: 04/01/97 10:00  No.2\r\n\r\n"
         "4月から札幌、仙台、福岡に28.8Kのアクセスポイントを開設しました。\r\n"
         "詳しくはアクセスポイント一覧をご覧ください。\r\n"},
        {"料金改定のお知らせ",
         "\r\nBytes:    90  Date: 04/10/97 10:00  No.3\r\n\r\n5月1日より、夜間の接続料金を改定いたします。"}};
    return items;
}

}  // namespace gallery
