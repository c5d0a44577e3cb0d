/*
 * Fills the sample installation with posts and mails in their several files, and supplies two
 * received mails in memory. The same post or mail appears in a table, in an upload list and as a
 * text file under comment, tied together by file name. Whoever changes one of these has to change
 * the others with it. SampleMails builds its list on first use without reading the files.
 */
#include "SampleOutbox.h"

#include <filesystem>

#include "common/Path.h"
#include "common/TextFile.h"

namespace gallery {

void WriteSampleOutbox(context::App& app) {
    // Both folders must exist before the writes below, since the helper makes none itself.
    std::filesystem::create_directories(app.dataPath("comment"));
    std::filesystem::create_directories(app.dataPath("mail"));
    const auto write = [&app](const char* name, const common::Lines& lines) {
        common::WriteLines(app.dataPath(name), lines);
    };
    // Replaces the comment.dat that SampleApp installed. The base note names two texts, base1.txt
    // and res1.txt, the response only res2.txt, and upload.txt repeats the same names.
    write("comment.dat", {R"("FPC","BASE","モデムの初期化について",0,"noup","1997-04-14","base1.txt","res1.txt")",
                          R"("FPC","RES","通信速度の話",12,"NOUP"," ","res2.txt"," ")"});
    write("upload.txt", {R"(FPC,B,N,"モデムの初期化について",base1.txt,res1.txt)", "FPC,R,12,res2.txt"});
    write("comment/base1.txt",
          {"初期化の文字列はどう書けばよいでしょうか。", "ATZ のあとに何を続けるのか教えてください。"});
    write("comment/res1.txt", {"自分でも調べてみます。"});
    write("comment/res2.txt", {"山田さん、こんにちは", "19200bps で安定しています。"});
    // The mail marked nosend also stands in sendmail.txt, while the one marked rcv does not.
    // userid.dat below gives the same marks to the members addressed: nosend for QLB00001 and
    // QLB00002, rcv for QLB00003.
    write("email.dat", {R"("QLB00001 QLB00002","mail1.txt","オフ会のお知らせ","nosend","1997-04-14")",
                        R"("QLB00003","mail2.txt","先日のお礼","rcv","1997-04-10")"});
    write("sendmail.txt", {"QLB00001 QLB00002 ", "オフ会のお知らせ", "mail1.txt"});
    write("comment/mail1.txt", {"さくらさん、こんにちは", "来月のオフ会は秋葉原で開きます。"});
    write("comment/mail2.txt", {"みどりさん、先日はありがとうございました。"});
    write("userid.dat", {R"("QLB00001","さくら","nosend")", R"("QLB00002","ひろし","nosend")",
                         R"("QLB00003","みどり","rcv")", R"("QLB00004","たろうくん","none")"});
    // An empty list gives a log without any mail, so March is an empty month beside April with its
    // one mail.
    write("mail/%97-03.log", {});
    write("mail/%97-04.log",
          {"Mail 1/1 From: QLB00001", "From: QLB00001 (さくら)  To: QLB12345 (ひろし)", "Date: 04/13/97 22:10",
           "Subject: モデムの件ありがとう", "", "フォーラムでの助言、ありがとうございました。", "", "MENU>> "});
    write("mail/ascmail.log", {});
}

const std::vector<outbox::ReceivedMail>& SampleMails() {
    // The first mail repeats the one in the April log. The second has a body without Date and
    // Subject lines, so both forms occur.
    static const std::vector<outbox::ReceivedMail> mails = {
        {"モデムの件ありがとう", "QLB00001", "さくら", "04/13/97",
         "\r\nDate: 04/13/97 22:10\r\nSubject: モデムの件ありがとう\r\n\r\nフォーラムでの助言、ありがとうございました。"},
        {"オフ会の件", "QLB00003", "みどり", "04/14/97", "\r\nお返事をお願いします。"}};
    return mails;
}

}  // namespace gallery
