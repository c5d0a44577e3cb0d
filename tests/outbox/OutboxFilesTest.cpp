// The outbox files after each operation, compared whole: one case per row.
#include <gtest/gtest.h>

#include <functional>

#include "OutboxSandbox.h"
#include "common/FileJournal.h"
#include "common/TextFile.h"
#include "outbox/MailQueue.h"
#include "outbox/NoteQueue.h"
#include "outbox/Registration.h"
#include "outbox/UnsentCount.h"
#include "outbox/UserIdTable.h"
#include "outbox/UserMailState.h"
#include "support/System.h"

namespace outbox {
namespace {

using testsupport::Crlf;
using testsupport::FileTexts;

// Runs the outbox operations that queue, delete, count and mark notes and mails on a sandbox of
// files, and compares the complete set of files afterwards, so a stray or missing file fails a
// case just as wrong content does. The rows of kCases are fed to one parameterised test, which
// writes the starting files, runs the operation, and then checks its result, the files and the
// messages. Small helpers turn a registration into a string for that comparison. A separate test
// kills a forked child while it queues a mail and checks that journal recovery restores the files.
constexpr const char* kAdvert = "              Presented by Quillbay ver1.00";

// One row of the table, filled by position, so the order of the fields matters to every row. An
// empty `before` starts with no files, and an empty `after` demands that none exist.
struct OutboxCase {
    const char* name;
    FileTexts before;
    // Runs the operation; what it returns is compared with `result`.
    std::function<std::string(settings::App&)> act;
    FileTexts after;  // every file of the program and terminal folders
    std::string result;
    // A row that omits this expects silence: the test compares the whole list, so an unexpected
    // message fails it.
    std::vector<ui::Message> messages = {};
};

// GoogleTest finds this function by argument type and prints the row's name; without it a failure
// would show the raw bytes of the struct.
void PrintTo(const OutboxCase& c, std::ostream* os) { *os << c.name; }

// The strings and records from here on must stay above kCases. Objects in one source file are
// initialised from top to bottom, and the table copies these while it is built.
const std::string kUsers = Crlf({R"("QLB00001","山田","none")", R"("QLB00002","鈴木","rcv")"});
const std::string kBaseRecord = R"("FPC","BASE","題名",0,"noup","1997-04-01","base1.txt","")";
// Response records differ from base notes in form: the state is in capitals, and the empty date
// and last field are stored as one quoted blank.
const std::string kResRecord = R"("FPC","RES","元の題",12,"NOUP"," ","res2.txt"," ")";
// The same records as the two lines above, in the form the delete functions take. Change a line
// and its struct together, or the deletion cases no longer describe a queued item.
const OutgoingNoteRecord kBase{"FPC", "BASE", "題名", 0, "noup", "1997-04-01", "base1.txt", ""};
const OutgoingNoteRecord kRes{"FPC", "RES", "元の題", 12, "NOUP", " ", "res2.txt", " "};
// The record holds the recipients without the blank that ends the list in sendmail.txt, where the
// text is kept as it was given.
const std::string kTwoUserMail = R"("QLB00001 QLB00002","mail1.txt","件名","nosend","1997-04-15")";
const MailRecord kMail{"QLB00001 QLB00002", "mail1.txt", "件名", "nosend", "1997-04-15"};
const ui::Message kNotFound{"削除対象のデータが発見できませんでした。処理を中止します。", "TOVからの疑惑の目",
                            ui::Icon::Exclamation};

// A registration gives the name of its body file, or nothing when it is refused. The word
// "refused" matches no file name, so a refusal shows up plainly in the comparison.
std::string Registered(const std::optional<std::string>& bodyFile) { return bodyFile.value_or("refused"); }

std::string BaseNote(settings::App& app, bool noComments, const std::string& attached = "") {
    BaseNoteDraft draft{{"FPC", "題名", noComments, attached}, "本文"};
    return Registered(RegisterBaseNote(app, draft));
}

// Without an order the response is one written along with a base note: it gets a body file, but no
// upload request and no record of its own. The base note then names it in both.
std::string Response(settings::App& app, std::optional<ResponseOrder> order) {
    ResponseDraft draft{std::move(order), "返事"};
    return Registered(RegisterResponse(app, draft));
}

std::string Mail(settings::App& app, const std::string& recipients) {
    MailDraft draft{recipients, "件名", "本文"};
    return Registered(RegisterMail(app, draft));
}

const OutboxCase kCases[] = {
    {"BaseNoteWithoutResponseEndsItsRequestWithAComma",
     {},
     [](settings::App& app) { return BaseNote(app, false); },
     {{"tov/comment/base1.txt", Crlf({"本文"})},
      {"tov/upload.txt", Crlf({R"(FPC,B,N,"題名",base1.txt,)"})},
      {"tov/comment.dat", Crlf({R"("FPC","BASE","題名",0,"noup","1997-04-15","base1.txt","")"})}},
     "base1.txt"},
    {"BaseNoteNamesTheResponseWrittenWithIt",
     {},
     [](settings::App& app) { return BaseNote(app, true, Response(app, std::nullopt)); },
     {{"tov/comment/res1.txt", Crlf({"返事", kAdvert})},
      {"tov/comment/base1.txt", Crlf({"本文"})},
      {"tov/upload.txt", Crlf({R"(FPC,B,Y,"題名",base1.txt,res1.txt)"})},
      {"tov/comment.dat", Crlf({R"("FPC","BASE","題名",0,"noup","1997-04-15","base1.txt","res1.txt")"})}},
     "base1.txt"},
    {"ResponseRecordHasQuotedBlanks",
     {},
     [](settings::App& app) {
         // The title is passed with blanks around it and must be recorded trimmed. The request
         // line carries only the number 12 and the body file. A response body also gets the
         // kAdvert line at its end, which a base note does not.
         return Response(app, ResponseOrder{"FPC", 12, " 元の題 "});
     },
     {{"tov/comment/res1.txt", Crlf({"返事", kAdvert})},
      {"tov/upload.txt", Crlf({"FPC,R,12,res1.txt"})},
      {"tov/comment.dat", Crlf({R"("FPC","RES","元の題",12,"NOUP"," ","res1.txt"," ")"})}},
     "res1.txt"},
    {"BaseCounterWrapsAfter9999",
     {},
     [](settings::App& app) {
         // 9999 is still used, for base9999.txt; then the counter goes back to 1 and one notice
         // warns that older files will be overwritten.
         app.settings.basecount = 9999;
         BaseNote(app, false);
         return std::to_string(app.settings.basecount);
     },
     {{"tov/comment/base9999.txt", Crlf({"本文"})},
      {"tov/upload.txt", Crlf({R"(FPC,B,N,"題名",base9999.txt,)"})},
      {"tov/comment.dat", Crlf({R"("FPC","BASE","題名",0,"noup","1997-04-15","base9999.txt","")"})}},
     "1",
     {{"ベースノートの作成ファイル数が累計で9999を越えました。\rこれからは過去の発言を書替えていくことになります。\r必要ならバックアップをしてください。",
       "TOVからの通告", ui::Icon::Exclamation}}},
    {"ResponseCounterWrapsAfter99999",
     {},
     [](settings::App& app) {
         // Responses have a wider range than notes and mails and wrap after 99999. As no order is
         // given, the body file is the only file written.
         app.settings.rescount = 99999;
         Response(app, std::nullopt);
         return std::to_string(app.settings.rescount);
     },
     {{"tov/comment/res99999.txt", Crlf({"返事", kAdvert})}},
     "1",
     {{"レスポンスの作成ファイル数が累計で99999を越えました。\rこれからは過去の発言を書替えていくことになります。\r必要ならバックアップをしてください。",
       "TOVからの通告", ui::Icon::Exclamation}}},
    {"MailCounterWrapsAfter9999",
     {{"tov/userid.dat", kUsers}},
     [](settings::App& app) {
         // The mail counter wraps like that of base notes. The recipient's state also goes from
         // rcv to nosend, while the other user of the table keeps his line.
         app.settings.mailcount = 9999;
         Mail(app, "QLB00002");
         return std::to_string(app.settings.mailcount);
     },
     {{"tov/userid.dat", Crlf({R"("QLB00001","山田","none")", R"("QLB00002","鈴木","nosend")"})},
      {"tov/comment/mail9999.txt", Crlf({"本文"})},
      {"tov/sendmail.txt", Crlf({"QLB00002", "件名", "mail9999.txt"})},
      {"tov/email.dat", Crlf({R"("QLB00002","mail9999.txt","件名","nosend","1997-04-15")"})}},
     "1",
     {{"電子メールの作成ファイル数が累計で9999を越えました。\rこれからは過去のメールを書替えていくことになります。\r必要ならバックアップをしてください。",
       "TOVからの通告", ui::Icon::Exclamation}}},
    {"CounterOutOfRangeStartsAtOne",
     {},
     [](settings::App& app) {
         // Zero lies below the first valid number. It is replaced by 1 before the name is formed,
         // so the note becomes base1.txt and the counter ends at 2, without the notice that a wrap
         // gives.
         app.settings.basecount = 0;
         // Registered in a statement of its own: the operands of + have no fixed order of
         // evaluation, so in one expression the counter could be read before the note moves it on.
         const std::string bodyFile = BaseNote(app, false);
         return bodyFile + " " + std::to_string(app.settings.basecount);
     },
     {{"tov/comment/base1.txt", Crlf({"本文"})},
      {"tov/upload.txt", Crlf({R"(FPC,B,N,"題名",base1.txt,)"})},
      {"tov/comment.dat", Crlf({R"("FPC","BASE","題名",0,"noup","1997-04-15","base1.txt","")"})}},
     "base1.txt 2"},
    {"DeletingTheOnlyQueuedNoteLeavesNoUploadFile",
     {{"tov/comment.dat", Crlf({kBaseRecord})},
      {"tov/upload.txt", Crlf({R"(FPC,B,N,"題名",base1.txt,)"})},
      {"tov/comment/base1.txt", Crlf({"本文"})}},
     [](settings::App& app) { return std::to_string(DeleteQueuedNote(app, kBase)); },
     {{"tov/comment.dat", ""}, {"tov/comment/base1.txt", Crlf({"本文"})}},
     "1"},
    {"DeletingAResponseWithDeleteflgRemovesOnlyItsBodyFile",
     {{"tov/comment.dat", Crlf({kBaseRecord, kResRecord})},
      {"tov/upload.txt", Crlf({R"(FPC,B,N,"題名",base1.txt,)", "FPC,R,12,res2.txt"})},
      {"tov/comment/base1.txt", Crlf({"本文"})},
      {"tov/comment/res2.txt", Crlf({"返事"})}},
     [](settings::App& app) {
         // With the flag set, deleting also removes the body file; the row before this one leaves
         // it unset and keeps the body. Only res2.txt may go here. The request that stays is
         // written anew, and its title loses the quotes.
         app.settings.deleteflg = 1;
         return std::to_string(DeleteQueuedNote(app, kRes));
     },
     {{"tov/comment.dat", Crlf({kBaseRecord})},
      {"tov/upload.txt", Crlf({"FPC,B,N,題名,base1.txt,"})},
      {"tov/comment/base1.txt", Crlf({"本文"})}},
     "1"},
    {"DeletingABaseNoteWithDeleteflgRemovesItsResponseToo",
     {{"tov/comment.dat", Crlf({R"("FPC","BASE","題名",0,"noup","1997-04-01","base1.txt","res1.txt")", kResRecord})},
      {"tov/upload.txt", Crlf({R"(FPC,B,N,"題名",base1.txt,res1.txt)", "FPC,R,12,res2.txt"})},
      {"tov/comment/base1.txt", Crlf({"本文"})},
      {"tov/comment/res1.txt", Crlf({"返事"})},
      {"tov/comment/res2.txt", Crlf({"返事"})}},
     [](settings::App& app) {
         // The flag now reaches two bodies, that of the note and that of the response attached to
         // it. The separately queued res2.txt must survive with its record and request.
         app.settings.deleteflg = 1;
         // kBase has no attached response, so the copy is given the res1.txt that the record in
         // comment.dat names.
         OutgoingNoteRecord chosen = kBase;
         chosen.attachedResponse = "res1.txt";
         return std::to_string(DeleteQueuedNote(app, chosen));
     },
     {{"tov/comment.dat", Crlf({kResRecord})},
      {"tov/upload.txt", Crlf({"FPC,R,12,res2.txt"})},
      {"tov/comment/res2.txt", Crlf({"返事"})}},
     "1"},
    {"DeletingANoteThatIsNotQueuedChangesNothing",
     {{"tov/comment.dat", Crlf({kResRecord})}, {"tov/upload.txt", Crlf({"FPC,R,12,res2.txt"})}},
     [](settings::App& app) { return std::to_string(DeleteQueuedNote(app, kBase)); },
     {{"tov/comment.dat", Crlf({kResRecord})}, {"tov/upload.txt", Crlf({"FPC,R,12,res2.txt"})}},
     "0",
     {kNotFound}},
    {"MailToTwoUsers",
     {{"tov/userid.dat", kUsers}},
     [](settings::App& app) { return Mail(app, "QLB00001 QLB00002 "); },
     {{"tov/userid.dat", Crlf({R"("QLB00001","山田","nosend")", R"("QLB00002","鈴木","nosend")"})},
      {"tov/comment/mail1.txt", Crlf({"本文"})},
      {"tov/sendmail.txt", Crlf({"QLB00001 QLB00002 ", "件名", "mail1.txt"})},
      {"tov/email.dat", Crlf({kTwoUserMail})}},
     "mail1.txt"},
    {"DeletingTheMailToTwoUsersResetsOnlyTheFirst",
     {{"tov/userid.dat", Crlf({R"("QLB00001","山田","nosend")", R"("QLB00002","鈴木","nosend")"})},
      {"tov/comment/mail1.txt", Crlf({"本文"})},
      {"tov/sendmail.txt", Crlf({"QLB00001 QLB00002 ", "件名", "mail1.txt"})},
      {"tov/email.dat", Crlf({kTwoUserMail})}},
     [](settings::App& app) { return std::to_string(DeleteQueuedMail(app, kMail)); },
     {{"tov/userid.dat", Crlf({R"("QLB00001","山田","none")", R"("QLB00002","鈴木","nosend")"})},
      {"tov/comment/mail1.txt", Crlf({"本文"})},
      {"tov/email.dat", ""}},
     "1"},
    {"DeletingOneOfTwoUnsentMailsKeepsTheUserWaiting",
     {{"tov/userid.dat", Crlf({R"("QLB00001","山田","nosend")"})},
      {"tov/sendmail.txt", Crlf({"QLB00001 ", "一", "mail1.txt", "QLB00001 ", "二", "mail2.txt"})},
      {"tov/email.dat", Crlf({R"("QLB00001","mail1.txt","一","nosend","1997-04-15")",
                              R"("QLB00001","mail2.txt","二","nosend","1997-04-15")"})}},
     [](settings::App& app) {
         // A mail takes three lines in sendmail.txt: recipients, title and body file. Deleting the
         // second mail removes the last three, and the user stays at nosend because mail1.txt is
         // still unsent.
         return std::to_string(DeleteQueuedMail(app, {"QLB00001", "mail2.txt", "二", "nosend", "1997-04-15"}));
     },
     {{"tov/userid.dat", Crlf({R"("QLB00001","山田","nosend")"})},
      {"tov/sendmail.txt", Crlf({"QLB00001 ", "一", "mail1.txt"})},
      {"tov/email.dat", Crlf({R"("QLB00001","mail1.txt","一","nosend","1997-04-15")"})}},
     "1"},
    {"DeletingAMailThatIsNotQueuedChangesNothing",
     {{"tov/userid.dat", Crlf({R"("QLB00001","山田","nosend")"})},
      {"tov/email.dat", Crlf({R"("QLB00001 QLB00002","mail2.txt","件名","nosend","1997-04-15")"})}},
     [](settings::App& app) { return std::to_string(DeleteQueuedMail(app, kMail)); },
     {{"tov/userid.dat", Crlf({R"("QLB00001","山田","nosend")"})},
      {"tov/email.dat", Crlf({R"("QLB00001 QLB00002","mail2.txt","件名","nosend","1997-04-15")"})}},
     "0",
     {kNotFound}},
    {"SecondMailToAWaitingUserIsQueuedAndReported",
     {{"tov/userid.dat", Crlf({R"("QLB00001","山田","nosend")"})},
      {"tov/sendmail.txt", Crlf({"QLB00001 ", "一", "mail1.txt"})},
      {"tov/email.dat", Crlf({R"("QLB00001","mail1.txt","一","nosend","1997-04-15")"})}},
     [](settings::App& app) {
         // mail1.txt is already queued by the starting files, so the counter is set to the next
         // number; at 1 the new mail would take over that name.
         app.settings.mailcount = 2;
         return Mail(app, "QLB00001");
     },
     {{"tov/userid.dat", Crlf({R"("QLB00001","山田","nosend")"})},
      {"tov/comment/mail2.txt", Crlf({"本文"})},
      {"tov/sendmail.txt", Crlf({"QLB00001 ", "一", "mail1.txt", "QLB00001", "件名", "mail2.txt"})},
      {"tov/email.dat", Crlf({R"("QLB00001","mail1.txt","一","nosend","1997-04-15")",
                              R"("QLB00001","mail2.txt","件名","nosend","1997-04-15")"})}},
     "mail2.txt",
     {{"QLB00001に対する複数のメールが存在しています。", "TOVからの報告", ui::Icon::Question}}},
    {"MailWithoutUserIdFileEndsTheProgramAndQueuesNothing",
     {},
     [](settings::App& app) {
         // The missing user table ends the program through an exception. It is caught here so that
         // the test can go on to check that neither a body nor a queue file was left behind.
         try {
             Mail(app, "QLB00001");
         } catch (const ui::ProgramEnd& end) {
             return "end " + std::to_string(end.exitCode);
         }
         // Reached only when the registration returns normally; the text then differs from "end 1"
         // and the row fails.
         return std::string("went on");
     },
     {},
     "end 1",
     {{"ユーザーID情報がありません。ファイル間の不整合が生じた可能性があるので、一度終了します。参照中のログからフォーラム設定を行ってから、もう一度メール編集を行って下さい。",
       "TOVの緊急停止報告", ui::Icon::Stop}}},
    {"NosendCountsInAnyLetterCase",
     {{"tov/comment.dat", Crlf({kBaseRecord, kResRecord, R"("FPC","BASE","済",0,"updt","1997-04-01","base3.txt","")"})},
      {"tov/email.dat", Crlf({R"("QLB00001","mail1.txt","一","NOSEND","1997-04-15")",
                              R"("QLB00001","mail2.txt","二","nosend","1997-04-15")",
                              R"("QLB00001","mail3.txt","三","send","1997-04-15")"})}},
     [](settings::App& app) { return UnsentCountText(CountUnsent(app)); },
     {{"tov/comment.dat", Crlf({kBaseRecord, kResRecord, R"("FPC","BASE","済",0,"updt","1997-04-01","base3.txt","")"})},
      {"tov/email.dat", Crlf({R"("QLB00001","mail1.txt","一","NOSEND","1997-04-15")",
                              R"("QLB00001","mail2.txt","二","nosend","1997-04-15")",
                              R"("QLB00001","mail3.txt","三","send","1997-04-15")"})}},
     "未送信数　2 発言 / 2 電子メール"},
    {"HandleWithADoubleQuoteIsNeverStored",
     {{"tov/userid.dat", kUsers}},
     [](settings::App& app) {
         // Fields are stored between double quotes, so a quote inside a handle would break the
         // record. The call is refused without a message, and the lookup afterwards finds no such
         // user.
         AddUserId(app, "QLB00009", "引用\"符", "none");
         // The same refusal for an ID already in the table: the stored handle must not be replaced
         // either.
         AddUserId(app, "QLB00001", "山\"田", "none");
         return HandleForId(app, "QLB00009");
     },
     {{"tov/userid.dat", kUsers}},
     "該当なし"},
    {"RemoveUserIdAndHandleForId",
     {{"tov/userid.dat", kUsers}},
     [](settings::App& app) {
         // Blanks around the ID are ignored, so this removes QLB00001.
         RemoveUserId(app, " QLB00001 ");
         // The first ID of the list was just removed, so the lookup goes past it and gives the
         // handle of the second.
         return HandleForId(app, "QLB00001 QLB00002 ");
     },
     {{"tov/userid.dat", Crlf({R"("QLB00002","鈴木","rcv")"})}},
     "鈴木"},
    {"NotesPostedByThePatrolAreMarkedSent",
     {{"tov/comment.dat", Crlf({kBaseRecord, kResRecord, R"("FPC","BASE","済",0,"updt","1997-04-01","base3.txt","")"})},
      {"tov/upload.txt", Crlf({"FPC,R,12,res2.txt"})}},
     [](settings::App& app) {
         // Both waiting notes, noup and NOUP, become updt with the current date 1997-04-15. The
         // third was updt already and keeps its old date. The upload.txt under tov/ does not hold
         // the marking back and is left as it is.
         MarkNotesSent(app);
         return std::string();
     },
     {{"tov/comment.dat", Crlf({R"("FPC","BASE","題名",0,"updt","1997-04-15","base1.txt","")",
                                R"("FPC","RES","元の題",12,"updt","1997-04-15","res2.txt"," ")",
                                R"("FPC","BASE","済",0,"updt","1997-04-01","base3.txt","")"})},
      {"tov/upload.txt", Crlf({"FPC,R,12,res2.txt"})}},
     ""},
    {"NotesStayWaitingWhileTheUploadFileWasNotConsumed",
     {{"tov/comment.dat", Crlf({kBaseRecord})}, {"hideterm/upload/upload.txt", Crlf({"FPC,R,12,res2.txt"})}},
     [](settings::App& app) {
         // An upload.txt still in the terminal's upload folder means that the notes were not
         // posted, so the record stays at noup. Compare the row before, where the file lies under
         // tov/ only.
         MarkNotesSent(app);
         // There is no email.dat or userid.dat here: the call must neither create them nor report
         // anything.
         MarkMailsSent(app);
         return std::string();
     },
     {{"tov/comment.dat", Crlf({kBaseRecord})}, {"hideterm/upload/upload.txt", Crlf({"FPC,R,12,res2.txt"})}},
     ""},
    {"MailsSentByThePatrolAreMarkedSent",
     {{"tov/userid.dat", Crlf({R"("QLB00001","山田","nosend")", R"("QLB00002","鈴木","rcv")"})},
      {"tov/email.dat", Crlf({kTwoUserMail, R"("QLB00002","mail0.txt","前","rcv","1997-04-01")"})}},
     [](settings::App& app) {
         // Only what was waiting changes: the nosend mail becomes send with the current date, and
         // so does the state of QLB00001. QLB00002 is a recipient of that mail too, but his state
         // is rcv and stays.
         MarkMailsSent(app);
         return std::string();
     },
     {{"tov/userid.dat", Crlf({R"("QLB00001","山田","send")", R"("QLB00002","鈴木","rcv")"})},
      {"tov/email.dat", Crlf({R"("QLB00001 QLB00002","mail1.txt","件名","send","1997-04-15")",
                              R"("QLB00002","mail0.txt","前","rcv","1997-04-01")"})}},
     ""},
    {"OpenReportMarksOpenedMails",
     {{"tov/userid.dat",
       Crlf({R"("QLB00001","山田","send")", R"("QLB00002","鈴木","send")", R"("QLB00003","佐藤","nosend")"})},
      {"tov/email.dat",
       Crlf({R"("QLB00001","mail1.txt","一","send","1997-04-10")", R"("QLB00002","mail2.txt","二","send","1997-04-10")",
             R"("QLB00001 QLB00002","mail3.txt","三","send","1997-04-10")",
             R"("QLB00003","mail4.txt","四","nosend","1997-04-14")"})},
      {"hideterm/log/rcvchk.log",
       Crlf({"QLB00002 鈴木 [04/10 12:00] [--/-- --:--]", "QLB00003 佐藤 [04/09 12:00] [--/-- --:--]",
             "QLB00001 山田 [04/10 12:00] [04/11 08:00]"})}},
     [](settings::App& app) {
         // A time in the second bracket of a report line marks the mail as opened; dashes mean it
         // was not. QLB00001 has one, so his sent mails become rcv, including the one shared with
         // QLB00002, who has opened nothing. The dates of the mails stay, QLB00003 keeps nosend,
         // and the report file is gone afterwards.
         ApplyOpenConfirmation(app);
         return std::string();
     },
     {{"tov/userid.dat",
       Crlf({R"("QLB00001","山田","rcv")", R"("QLB00002","鈴木","send")", R"("QLB00003","佐藤","nosend")"})},
      {"tov/email.dat",
       Crlf({R"("QLB00001","mail1.txt","一","rcv","1997-04-10")", R"("QLB00002","mail2.txt","二","send","1997-04-10")",
             R"("QLB00001 QLB00002","mail3.txt","三","rcv","1997-04-10")",
             R"("QLB00003","mail4.txt","四","nosend","1997-04-14")"})}},
     ""},
};

class OutboxFilesTest : public testsupport::OutboxSandbox, public ::testing::WithParamInterface<OutboxCase> {};

TEST_P(OutboxFilesTest, FilesAfterTheOperation) {
    const OutboxCase& c = GetParam();
    writeFiles(c.before);
    // The operation runs inside this comparison, so it has to come after the starting files are
    // written and before the files and messages are read.
    EXPECT_EQ(c.act(app), c.result);
    EXPECT_EQ(files(), c.after);
    EXPECT_EQ(host.messages(), c.messages);
}

// The row names become test names, so they must be unique and made of letters and digits only.
INSTANTIATE_TEST_SUITE_P(Cases, OutboxFilesTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Ends the process when a message holding `text` is shown: nothing after that instant runs, as on SIGKILL.
class DyingHost : public ui::ScriptedHost {
public:
    // Any part of the message is enough, so the user ID in front of it can be left out. An empty
    // text would match the first message of any kind.
    explicit DyingHost(std::string text) : m_text(std::move(text)) {}

protected:
    ui::Answer showMessage(const ui::Message& message) override {
        // The child ends before the message is recorded or answered, with the status 9 that the
        // parent waits for.
        if (message.text.find(m_text) != std::string::npos) testsupport::EndChild(9);
        return ScriptedHost::showMessage(message);
    }

private:
    std::string m_text;
};

class OutboxKillTest : public testsupport::OutboxSandbox {};

// Killed after the mail's records were written, before its number moved on:
// the next start undoes it, and the next mail cannot take over its body file.
TEST_F(OutboxKillTest, AMailKilledWhileQueuedIsUndoneByTheNextStart) {
    writeFiles({{"tov/userid.dat", kUsers}});
    // This mail sets up the kill: it puts QLB00001 at nosend and moves the counter to 2, so that a
    // second mail to the same user brings up the message on which the child dies.
    ASSERT_EQ(Mail(app, "QLB00001"), "mail1.txt");
    // Taken after the first mail, as this is the state that recovery has to bring back.
    const FileTexts before = files();
    if (!testsupport::CanFork()) GTEST_SKIP() << testsupport::kNoFork;
    const long pid = testsupport::Fork();
    if (pid == 0) {
        DyingHost dying("に対する複数のメールが存在しています。");
        // A second App on the same folder, since the one of the fixture reports to the ordinary
        // host and would not die.
        settings::App killed(dying, systemDir());
        // Carries the counter over, so the child works on mail2.txt as the parent would.
        killed.settings = app.settings;
        Mail(killed, "QLB00001");
        // Reached only if the message never came. The child must end here rather than run on into
        // the parent's checks, and its 0 fails the comparison with 9.
        testsupport::EndChild(0);
    }
    ASSERT_EQ(testsupport::WaitChild(pid), 9);

    common::FileJournal::Recover(app.journalPath());  // as the next start does
    // The whole set is compared, so the second mail's body, its lines in sendmail.txt and its
    // record must all be gone.
    EXPECT_EQ(files(), before);
    // The child changed only its own copy of the counter, so the parent still has 2 and the number
    // is used again without touching mail1.txt.
    EXPECT_EQ(Mail(app, "QLB00001"), "mail2.txt");
    EXPECT_EQ(files().at("tov/comment/mail1.txt"), before.at("tov/comment/mail1.txt"));
}

}  // namespace
}  // namespace outbox
