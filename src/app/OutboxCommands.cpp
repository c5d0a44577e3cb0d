/*
 * Queues notes and mails from the command line, lists or deletes what waits, and lists received
 * mail. RunQueue, RunOutbox and RunMail check the argument count and pass the work on. The queue
 * commands check the draft and read its body before registering it, since their refusals tell the
 * user that nothing was registered. Results go to out, complaints to err or to a message of the
 * host, and the exit code tells success, refusal and wrong usage apart.
 */
#include "app/OutboxCommands.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>

#include "common/Cp932.h"
#include "common/FileJournal.h"
#include "common/Path.h"
#include "common/Text.h"
#include "outbox/MailLog.h"
#include "outbox/MailQueue.h"
#include "outbox/NoteQueue.h"
#include "outbox/RecordLines.h"
#include "outbox/Registration.h"
#include "outbox/UserIdTable.h"
#include "settings/Settings.h"
#include "store/Arrivals.h"
#include "store/BaseNoteList.h"
#include "store/ForumRegistry.h"
#include "store/StoreCommands.h"
#include "terminal/Terminal.h"

namespace app {

namespace {

using Args = std::vector<std::string>;

constexpr int kRefused = 1;
constexpr int kUsageError = 2;
// The message in QueueMail states this number in words of its own, so the two have to be changed
// together.
constexpr std::size_t kMostRecipients = 16;

// Returns the exit code so that a caller can report and leave in one statement.
int Usage(std::ostream& err, const char* synopsis) {
    err << "usage: quillbay " << synopsis << '\n';
    return kUsageError;
}

// A title is one field of one line in the upload lists: no comma, no line break.
bool CheckTitle(const std::string& title, std::ostream& err) {
    // Both refusals say that nothing was registered, so this has to run before any registration.
    if (title.find(',') != std::string::npos) {
        err << title << ": タイトルにコンマ(,)は使えません。何も登録していません。\n";
        return false;
    }
    if (title.find_first_of("\r\n") != std::string::npos) {
        err << title << ": タイトルに改行は使えません。何も登録していません。\n";
        return false;
    }
    return true;
}

// What a waiting item is, as a person reads it.
std::string BaseNoteText(const std::string& forumId, const std::string& title) {
    return forumId + " のベースノート「" + title + "」";
}
std::string ResponseText(const std::string& forumId, long long baseNumber, const std::string& baseTitle) {
    return forumId + " のベースノート " + std::to_string(baseNumber) + "「" + baseTitle + "」へのレスポンス";
}
std::string MailText(const std::string& recipients, const std::string& title) {
    return common::Trim(recipients) + " へのメール「" + title + "」";
}

// One line for what was queued: the body file, what it is and when it goes;
// false when the registration refused the draft.
bool Queued(const std::optional<std::string>& bodyFile, const std::string& what, std::ostream& out) {
    // The registration's result is passed in directly: a body file name means queued, an empty
    // optional means refused. In that case nothing is printed here.
    if (bodyFile) out << *bodyFile << ": " << what << "を送信待ちにしました。次の巡回(quillbay patrol)で送ります。\n";
    return bodyFile.has_value();
}

// Queues a base note, with a response attached to it if one is given. The three required values
// are at indexes 2 to 4, the options after them in any order.
int QueueBase(context::App& app, const Args& args, std::istream& in, std::ostream& out, std::ostream& err) {
    const char* synopsis = "queue base FORUM-ID TITLE BODY [--no-comments] [--response RESBODY]";
    if (args.size() < 5) return Usage(err, synopsis);
    outbox::BaseNoteDraft base{{args[2], args[3], false, ""}, ""};
    std::optional<std::string> responsePath;
    // An option that takes a value moves the index past it. --response as the last word has no
    // value and ends in the usage line; given twice, the later path counts.
    for (std::size_t i = 5; i < args.size(); ++i) {
        if (args[i] == "--no-comments")
            base.order.noComments = true;
        else if (args[i] == "--response" && i + 1 < args.size())
            responsePath = args[++i];
        else
            return Usage(err, synopsis);
    }
    // The cheap checks come first, so the body is not read for an unknown forum or an unusable
    // title.
    if (!store::CheckRegistered(app, base.order.forumId, err) || !CheckTitle(base.order.title, err)) return kRefused;
    std::optional<std::string> body = ReadBodyText(args[4], in, err);
    if (!body) return kRefused;
    base.body = *body;
    if (!outbox::CheckBaseNote(app, base)) return kRefused;
    if (responsePath) {
        std::optional<std::string> responseBody = ReadBodyText(*responsePath, in, err);
        if (!responseBody) return kRefused;
        // The response has no order of its own, because the base note it answers has no number
        // yet; it travels with the base note's record.
        outbox::ResponseDraft response{std::nullopt, *responseBody};
        if (!outbox::CheckResponse(app, response)) return kRefused;
        // Registered before the base note, whose record has to carry the name of the response's
        // body file. Both drafts have been checked by now, so a faulty response stops the command
        // before either is registered.
        base.order.attachedResponse = *outbox::RegisterResponse(app, response);
    }
    const std::string attached =
        responsePath ? "(レスポンス " + base.order.attachedResponse + " を添えて)" : std::string();
    return Queued(outbox::RegisterBaseNote(app, base), BaseNoteText(base.order.forumId, base.order.title) + attached,
                  out)
               ? 0
               : kRefused;
}

int QueueResponse(context::App& app, const Args& args, std::istream& in, std::ostream& out, std::ostream& err) {
    // Only digits pass, so "-3" and "12a" give the usage line. The empty text is tested separately
    // because the search for a non-digit finds nothing in it.
    if (args.size() != 5 || args[3].empty() || args[3].find_first_not_of("0123456789") != std::string::npos)
        return Usage(err, "queue res FORUM-ID BASE-NO BODY");
    outbox::ResponseOrder order{args[2], common::NumericValue(args[3]), ""};
    if (!store::CheckRegistered(app, order.forumId, err)) return kRefused;
    // The lookup does two jobs: it supplies the title for the record, and an empty title means
    // that the base note is not stored here.
    order.baseTitle = store::BaseNoteTitle(app, order.forumId, order.baseNumber);
    if (order.baseTitle.empty()) {
        err << order.forumId << ": ベースノート " << order.baseNumber
            << " が保存されていません(quillbay view で番号を確かめられます)。何も登録していません。\n";
        return kRefused;
    }
    std::optional<std::string> body = ReadBodyText(args[4], in, err);
    if (!body) return kRefused;
    outbox::ResponseDraft draft{order, *body};
    return Queued(outbox::RegisterResponse(app, draft),
                  ResponseText(order.forumId, order.baseNumber, common::Trim(order.baseTitle)), out)
               ? 0
               : kRefused;
}

int QueueMail(context::App& app, const Args& args, std::istream& in, std::ostream& out, std::ostream& err) {
    if (args.size() != 5) return Usage(err, "queue mail \"ID1 ID2 ...\" TITLE BODY");
    // Splits at white space, so several blanks between two IDs count as one.
    std::istringstream ids(args[2]);
    outbox::MailDraft draft{"", args[3], ""};
    std::size_t count = 0;
    // Tests the recipients as typed, before they are split.
    if (!outbox::CheckWritable(app, outbox::Field::Recipients, args[2])) return kRefused;
    // Counts the IDs as it checks them. An invalid ID ends the command at once, so it is reported
    // ahead of too many recipients.
    for (std::string id; ids >> id; ++count) {
        if (!outbox::IsUserId(id)) {
            app.host.message("ユーザーIDが不正です。", "TOVからの文句", ui::Icon::Exclamation);
            return kRefused;
        }
        // Each ID is followed by one blank, the last included: "A  B" becomes "A B ". MailText
        // trims that blank for display.
        draft.recipients += id + " ";
    }
    // Reached with zero when the argument holds nothing but white space.
    if (count == 0) return Usage(err, "queue mail \"ID1 ID2 ...\" TITLE BODY");
    // Sixteen pass, the seventeenth is refused.
    if (count > kMostRecipients) {
        app.host.message("同時に送信できるユーザーID数は16までです。", "TOVからのお願い", ui::Icon::Exclamation);
        return kRefused;
    }
    if (!CheckTitle(draft.title, err)) return kRefused;
    std::optional<std::string> body = ReadBodyText(args[4], in, err);
    if (!body) return kRefused;
    draft.body = *body;
    return Queued(outbox::RegisterMail(app, draft), MailText(draft.recipients, draft.title), out) ? 0 : kRefused;
}

std::vector<outbox::OutgoingNoteRecord> WaitingNotes(const context::App& app) {
    // No list at all is treated like an empty one, so the callers can loop over the result without
    // a test.
    return outbox::ListUnsentNotes(app).value_or(std::vector<outbox::OutgoingNoteRecord>{});
}

std::vector<outbox::MailRecord> WaitingMails(const context::App& app) {
    // The same treatment of a missing list as for the notes.
    return outbox::ListUnsentMails(app).value_or(std::vector<outbox::MailRecord>{});
}

std::string NoteText(const outbox::OutgoingNoteRecord& note) {
    // The title field of a response holds the title of the base note it answers, which is why it
    // goes to ResponseText as such.
    return note.isBase() ? BaseNoteText(note.forumId, note.title)
                         : ResponseText(note.forumId, note.baseNumber, note.title);
}

// Deletes the waiting item with this body file, searching the notes and then the mails. The first
// match ends the search, and a name found nowhere is reported by the host.
int DeleteWaiting(context::App& app, const std::string& bodyFile, std::ostream& out, std::ostream& err) {
    // A connected terminal posts from the upload directory: what it has taken goes whatever is deleted now.
    if (terminal::ConnectionMarkerHeld(app)) {
        err << bodyFile
            << ": 秀termがASCII netに接続して送信しているところなので、削除しませんでした。接続が終わってから、もう一度削除してください。\n";
        return kRefused;
    }
    // Turns the outcome of a deletion into the exit code and confirms it on out only if it took
    // place.
    const auto deleted = [&](bool done, const std::string& what) {
        if (done) out << bodyFile << ": " << what << "を送信待ちから削除しました。\n";
        return done ? 0 : kRefused;
    };
    for (const outbox::OutgoingNoteRecord& note : WaitingNotes(app)) {
        if (note.bodyFile == bodyFile) return deleted(outbox::DeleteQueuedNote(app, note), NoteText(note));
        // An attached response is a field in the base note's record and cannot go alone, so the
        // user is told the name that deletes both.
        if (note.isBase() && note.attachedResponse == bodyFile) {
            err << bodyFile << ": " << NoteText(note)
                << "に添えたレスポンスです。ベースノートと一緒に quillbay outbox delete " << note.bodyFile
                << " で削除します。\n";
            return kRefused;
        }
    }
    for (const outbox::MailRecord& mail : WaitingMails(app)) {
        if (mail.bodyFile == bodyFile)
            return deleted(outbox::DeleteQueuedMail(app, mail), MailText(mail.recipients, mail.title));
    }
    // Reached only when neither list holds the name.
    outbox::ReportNothingToDelete(app.host);
    return kRefused;
}

// A base note's response written with it waits in the same record: the field after the body file.
bool HasAttachedResponse(const outbox::OutgoingNoteRecord& note) {
    // A field of blanks counts as no response, hence the trimming. For anything but a base note
    // the field is not considered.
    return note.isBase() && !common::Trim(note.attachedResponse).empty();
}

}  // namespace

// Gives the text of a body, or nothing once the reason is written to err. The path "-" stands for
// the input stream.
std::optional<std::string> ReadBodyText(const std::string& path, std::istream& in, std::ostream& err) {
    std::string text;
    if (path == "-") {
        // Stream buffer iterators take over the characters unchanged, white space and line breaks
        // included.
        text.assign(std::istreambuf_iterator<char>(in), {});
    } else {
        // Binary mode keeps the line ends as they are in the file, on which the trimming at the
        // end relies.
        std::ifstream file(common::FsPath(path), std::ios::binary);
        if (!file) {
            // Opening can fail for two reasons, and the existence test picks the message that
            // fits.
            err << path
                << (common::FileExists(path) ? ": 本文のファイルを読めません。" : ": 本文のファイルがありません。")
                << "何も登録していません。\n";
            return std::nullopt;
        }
        text.assign(std::istreambuf_iterator<char>(file), {});
    }
    // The whole text is checked, before its last line end is dropped, and the first character that
    // cannot be written is reported with its line and column.
    if (const std::optional<common::UnwritableCharacter> at = common::FirstUnwritable(text)) {
        err << path << ": " << at->line << "行目、" << at->column << "文字目";
        // The replacement character stands for bytes that are not UTF-8, so the advice concerns
        // the encoding of the file and not a single character.
        if (at->cp == U'\uFFFD') {
            err << "にUTF-8として読めないバイトがあります。本文のファイルはUTF-8で書きます。";
        } else {
            std::string character;
            common::AppendUtf8(character, common::ShownCodePoint(at->cp));
            char code[16];
            // Four digits are the minimum, not the limit: a code point such as 1F600 gives
            // U+1F600. Even eight digits fit the buffer with the prefix and the terminator.
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(common::ShownCodePoint(at->cp)));
            err << "の「" << character << "」(" << code << ")はシフトJISで書けない文字です。別の文字に直してください。";
        }
        err << "何も登録していません。\n";
        return std::nullopt;
    }
    // Drops one final line end, LF or CR LF, and no more: a text ending in an empty line keeps the
    // break before it. The LF has to go first, since the CR stands in front of it.
    if (!text.empty() && text.back() == '\n') text.pop_back();
    if (!text.empty() && text.back() == '\r') text.pop_back();
    return text;
}

int RunQueue(context::App& app, const Args& args, std::istream& in, std::ostream& out, std::ostream& err) {
    // Without a second word the kind is empty, matches none of the three and leads to the usage
    // line.
    const std::string kind = args.size() > 1 ? args[1] : "";
    if (kind == "base") return QueueBase(app, args, in, out, err);
    if (kind == "res") return QueueResponse(app, args, in, out, err);
    if (kind == "mail") return QueueMail(app, args, in, out, err);
    return Usage(err, "queue base|res|mail ...");
}

int RunOutbox(context::App& app, const Args& args, std::ostream& out, std::ostream& err) {
    // The deletion needs exactly three words; any other count except the bare command ends in the
    // usage line below.
    if (args.size() == 3 && args[1] == "delete") return DeleteWaiting(app, args[2], out, err);
    if (args.size() != 1) return Usage(err, "outbox [delete BODYFILE]");
    const std::vector<outbox::OutgoingNoteRecord> notes = WaitingNotes(app);
    const std::vector<outbox::MailRecord> mails = WaitingMails(app);
    for (const outbox::OutgoingNoteRecord& note : notes) {
        // Tab-separated columns with the body file last, the name that the delete command takes.
        out << (note.isBase() ? "base" : "res") << '\t' << note.forumId << '\t' << note.title << '\t' << note.bodyFile
            << '\n';
        // The attached response gets a line of its own although it shares the base note's record.
        // Deleting by its name is refused with a hint at the base note.
        if (HasAttachedResponse(note))
            out << "res" << '\t' << note.forumId << '\t' << note.title << "(ベースノートに添えて)" << '\t'
                << note.attachedResponse << '\n';
    }
    for (const outbox::MailRecord& mail : mails)
        out << "mail" << '\t' << mail.recipients << '\t' << mail.title << '\t' << mail.bodyFile << '\n';
    // Printed in place of an empty list; the exit code is 0 all the same.
    if (notes.empty() && mails.empty()) out << "送信待ちのものはありません。\n";
    return 0;
}

// Lists the mails of the named log or, without a name, of the latest one, after first taking in a
// capture that still waits in the log directory.
int RunMail(context::App& app, const Args& args, std::ostream& out, std::ostream& err) {
    if (args.size() > 2) return Usage(err, "mail [LOG]");
    const std::string latest = common::JoinPath(app.dataPath("mail"), outbox::kMailCapture);
    const std::string capture = common::JoinPath(app.settings.logdir, outbox::kMailCapture);
    // A log named by the user is only read; the waiting capture is left alone then.
    if (args.size() == 1 && common::FileExists(capture)) {
        // As after a patrol: the capture goes into the month's log and becomes the latest mail log.
        common::AsOneTransaction(app.journalPath(), [&] {
            outbox::RegisterCapturedMail(app);
            store::StoreArrival(app, "mail", capture, latest);
        });
    }
    // Chosen after the capture has been taken in, so the default log already contains the new
    // mails.
    const std::string log = args.size() == 2 ? args[1] : latest;
    const auto mails = outbox::ReadMailList(app, log);
    // An empty optional means that the log is not there, an empty list that it holds no mail. Both
    // count as a refusal, each with its own message.
    if (!mails || mails->empty()) {
        err << log << (mails ? ": メールが一つもありません。\n" : ": このファイルがありません。\n");
        return kRefused;
    }
    for (const outbox::ReceivedMail& mail : *mails)
        out << mail.userId << '\t' << mail.handle << '\t' << common::Trim(mail.title) << '\t' << mail.date << '\n';
    return 0;
}

}  // namespace app
