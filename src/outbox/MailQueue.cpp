/*
 * Keeps outgoing mail consistent across the send list, email.dat, the body files and the users'
 * mail states. QueueMail enters a mail as "nosend", MarkMailsSent turns it into "send" after a
 * patrol, and ApplyOpenConfirmation moves it between "send" and "rcv" by the service's report.
 * DeleteQueuedMail takes a mail out of all these places together. The body file's name ties a
 * record to its request in the send list.
 */
#include "outbox/MailQueue.h"

#include <algorithm>
#include <functional>
#include <unordered_set>

#include "common/FileJournal.h"
#include "common/Path.h"
#include "common/Record.h"
#include "common/Text.h"
#include "outbox/BodyFile.h"
#include "outbox/RecordLines.h"
#include "outbox/UserIdTable.h"
#include "outbox/UserMailState.h"
#include "settings/Settings.h"

namespace outbox {

namespace {

// ParseMail indexes five fields without a check, so records must be read with this count.
constexpr std::size_t kMailFields = 5;

// Every field is trimmed here, so other code can compare fields exactly once it has trimmed its
// own side.
MailRecord ParseMail(const common::Fields& f) {
    return {common::Trim(f[0]), common::Trim(f[1]), common::Trim(f[2]), common::Trim(f[3]), common::Trim(f[4])};
}

std::string FormatMail(const MailRecord& r) {
    return common::FormatRecord({common::Trim(r.recipients), common::Trim(r.bodyFile), common::Trim(r.title),
                                 common::Trim(r.state), common::Trim(r.stateDate)});
}

bool IsWaiting(const MailRecord& r) { return common::SameText(r.state, "nosend"); }

// Rewrites email.dat with `change` applied to every record; the records it
// leaves alone keep their lines as they were.
void ChangeMails(const std::string& path, const std::function<void(MailRecord&)>& change) {
    std::vector<RecordLine> lines = ReadRecordLines(path, kMailFields);
    for (RecordLine& line : lines) {
        // A line that did not parse as a record is written back unchanged.
        if (!line.fields) continue;
        const MailRecord before = ParseMail(*line.fields);
        MailRecord record = before;
        change(record);
        if (!(record == before)) line.text = FormatMail(record);
    }
    RewriteRecordLines(path, lines);
}

// An empty path, as UploadCopyPath gives without an upload directory, means there is no list to
// change.
void RemoveSendRequest(const std::string& path, const std::string& bodyFile) {
    if (path.empty() || !common::FileExists(path)) return;
    const common::Lines lines = common::ReadLines(path);
    common::Lines kept;
    // A request takes three lines: recipients, title, body file. An incomplete group at the end is
    // kept: with 7 lines, the last step starts at 6 and copies that one line.
    for (std::size_t i = 0; i < lines.size(); i += 3) {
        const bool chosen = i + 2 < lines.size() && common::Trim(lines[i + 2]) == bodyFile;
        if (!chosen) kept.insert(kept.end(), lines.begin() + i, lines.begin() + std::min(i + 3, lines.size()));
    }
    // An emptied list must not stay as an empty file, because MarkMailsSent takes a send list in
    // the upload directory as a sign that mail is still unsent.
    if (kept.empty())
        common::RemoveFile(path);
    else
        common::RewriteLines(path, kept);
}

}  // namespace

// Cuts the text by position, with one character between IDs that is skipped unchecked. A text
// shorter than one ID gives none.
std::vector<std::string> RecipientIds(std::string_view recipients) {
    std::vector<std::string> ids;
    std::string rest(recipients);
    while (common::CharLength(rest) >= kUserIdLength) {
        ids.push_back(common::Left(rest, kUserIdLength));
        // Another full ID needs at least 2 * kUserIdLength + 1 characters. With IDs of 8,
        // "QLB00001 QLB00002" has 17 and goes on from character 10; 16 or fewer end the loop.
        if (common::CharLength(rest) <= 2 * kUserIdLength) break;
        rest = common::Mid(rest, kUserIdLength + 2);
    }
    return ids;
}

std::vector<std::string> AppendMail(context::App& app, std::string_view recipients, std::string_view title,
                                    std::string_view bodyFile) {
    // The order here is recipients, title, body file; the email.dat record puts the body file
    // before the title.
    AppendAtomically(app.dataPath(kSendMailFile), {std::string(recipients), std::string(title), std::string(bodyFile)});
    const MailRecord record{std::string(recipients), std::string(bodyFile), std::string(title), "nosend",
                            common::DateText(app.clock.today())};
    AppendAtomically(app.dataPath(kEmailFile), {FormatMail(record)});
    std::vector<std::string> already;
    for (const std::string& id : RecipientIds(recipients)) {
        // The state is set for every recipient, including those reported back as already waiting.
        if (SetUserMailState(app, id, "nosend")) already.push_back(id);
    }
    return already;
}

// NextBodyFile only reads the counter, and AdvanceCounter moves it at the end, so a failure in
// between leaves the number to be used again. alreadyWaiting runs after the mail is queued and
// cannot stop it. It must not queue mail itself, since the counter would still give the same file
// name.
std::string QueueMail(context::App& app, std::string_view recipients, std::string_view title, const common::Lines& body,
                      const std::function<void(const std::string& id)>& alreadyWaiting) {
    // Checked first: a mail half queued would leave its body file to be overwritten by the next one.
    RequireUserIdFile(app);
    const std::string bodyFile = NextBodyFile(app, BodyKind::Mail);
    // Written before the request and the record, so neither names a body file that is not there
    // yet.
    WriteBodyFile(app, bodyFile, body);
    for (const std::string& id : AppendMail(app, recipients, title, bodyFile)) alreadyWaiting(id);
    AdvanceCounter(app, BodyKind::Mail);
    return bodyFile;
}

// nullopt means there is no email.dat; a file without readable records gives an empty list.
std::optional<std::vector<MailRecord>> ReadMails(const context::App& app) {
    const std::string path = app.dataPath(kEmailFile);
    if (!common::FileExists(path)) return std::nullopt;
    std::vector<MailRecord> mails;
    for (const RecordLine& line : ReadRecordLines(path, kMailFields))
        if (line.fields) mails.push_back(ParseMail(*line.fields));
    return mails;
}

std::optional<std::vector<MailRecord>> ListUnsentMails(const context::App& app) {
    std::optional<std::vector<MailRecord>> mails = ReadMails(app);
    if (mails) std::erase_if(*mails, [](const MailRecord& r) { return !IsWaiting(r); });
    return mails;
}

// Works out the remaining lines and the count of waiting mails first, and writes only once the
// record is found.
bool DeleteQueuedMail(context::App& app, const MailRecord& chosen) {
    const std::string path = app.dataPath(kEmailFile);
    const std::string bodyFile = common::Trim(chosen.bodyFile);
    const std::string recipients = common::Trim(chosen.recipients);
    std::vector<RecordLine> kept;
    bool found = false;
    int waitingToThem = 0;
    for (RecordLine& line : ReadRecordLines(path, kMailFields)) {
        if (line.fields) {
            const MailRecord record = ParseMail(*line.fields);
            // Counted before the record is dropped, so a waiting mail that is being deleted counts
            // too. With a second one waiting for the same recipients the count is 2, and the
            // user's state stays.
            if (record.recipients == recipients && IsWaiting(record)) ++waitingToThem;
            if (record.bodyFile == bodyFile) {
                found = true;
                continue;
            }
        }
        kept.push_back(std::move(line));
    }
    if (!found) {
        ReportNothingToDelete(app.host);
        return false;
    }
    // All or nothing: a request left in a send list would be sent after the record is gone.
    common::AsOneTransaction(app.journalPath(), [&] {
        RewriteRecordLines(path, kept);
        // Also from the copy an unfinished patrol left in the upload directory, which the next connection would send.
        for (const std::string& list : {app.dataPath(kSendMailFile), UploadCopyPath(app, kSendMailFile)})
            RemoveSendRequest(list, bodyFile);
        // Only the first recipient: the others of a mail to several users keep their state.
        if (waitingToThem == 1) SetUserMailState(app, common::Left(recipients, kUserIdLength), "none");
        // Without deleteflg the body file stays on disk until the counter comes round to its
        // number again.
        if (app.settings.deleteflg) RemoveBodyFile(app, bodyFile);
    });
    return true;
}

// Marks every waiting mail, without looking at which requests were sent. The only evidence is that
// the send list is gone from the upload directory, so call this only after a patrol has carried
// the list there.
void MarkMailsSent(context::App& app) {
    const std::string path = app.dataPath(kEmailFile);
    if (common::FileExists(common::JoinPath(app.settings.uploaddir, kSendMailFile)) || !common::FileExists(path))
        return;
    const std::string today = common::DateText(app.clock.today());
    ChangeMails(path, [&](MailRecord& record) {
        if (!IsWaiting(record)) return;
        record.state = "send";
        record.stateDate = today;
    });
    MarkUsersSent(app);
}

void ApplyOpenConfirmation(context::App& app) {
    const std::string report = common::JoinPath(app.settings.logdir, kOpenReportFile);
    if (!common::FileExists(report)) return;
    std::unordered_set<std::string> unopened;
    for (const std::string& line : common::ReadLines(report)) {
        // The blank date and time mark a mail not yet opened; the line begins with the recipient's
        // ID.
        if (line.find("] [--/-- --:--]") != std::string::npos) unopened.insert(common::Left(line, kUserIdLength));
    }
    const std::string path = app.dataPath(kEmailFile);
    if (common::FileExists(path)) {
        ChangeMails(path, [&](MailRecord& record) {
            // A mail still waiting to be sent has not been sent, whatever the report says.
            if (IsWaiting(record)) return;
            // An unopened mail goes to "send" even from "rcv", while one missing from the report
            // moves on only from "send". The state date is left alone.
            if (unopened.count(record.recipients) > 0)
                record.state = "send";
            else if (common::SameText(record.state, "send"))
                record.state = "rcv";
        });
    }
    ApplyUserOpenConfirmation(app, unopened);
    // Removed last, so an exception above leaves the report for another try. It must go in the
    // end: applied again later, it would turn mails sent since then, which it does not list, into
    // "rcv".
    common::RemoveFile(report);
}

}  // namespace outbox
