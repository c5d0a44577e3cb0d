#include "outbox/NoteQueue.h"

#include "common/FileJournal.h"
#include "common/Path.h"
#include "common/Record.h"
#include "common/Text.h"
#include "outbox/BodyFile.h"
#include "outbox/RecordLines.h"
#include "settings/Settings.h"

namespace outbox {

namespace {

constexpr std::size_t kNoteFields = 8;

// Reads f[0] to f[7] unchecked, so it needs a line to which ReadRecordLines gave fields.
OutgoingNoteRecord ParseNote(const common::Fields& f) {
    return {f[0], f[1], f[2], common::NumericValue(f[3]), f[4], f[5], f[6], f[7]};
}

std::string FormatNote(const OutgoingNoteRecord& r) {
    return common::FormatRecord(
        {r.forumId, r.kind, r.title, r.baseNumber, r.state, r.stateDate, r.bodyFile, r.attachedResponse});
}

bool IsWaiting(const OutgoingNoteRecord& r) { return common::SameText(r.state, "noup"); }

std::string Today(const context::App& app) { return common::DateText(app.clock.today()); }

// The body file an upload.txt line posts: field 5 of a base note line, field 4 of a response line.
std::string RequestBodyFile(const common::Fields& f) {
    // FPC,B,N,題,base3.txt,res7.txt takes index 4 and gives base3.txt; FPC,R,12,res8.txt takes
    // index 3 and gives res8.txt. A line too short for its index gives an empty name instead of
    // reading past the end.
    const bool base = f.size() > 1 && common::SameText(common::Trim(f[1]), "B");
    const std::size_t index = base ? 4 : 3;
    return index < f.size() ? common::Trim(f[index]) : std::string();
}

// A kept request line is written with its fields joined by commas, titles
// unquoted; a field holding a comma keeps quotes so that the line still splits.
std::string JoinRequest(const common::Fields& f) {
    std::string line;
    for (std::size_t i = 0; i < f.size(); ++i) {
        if (i > 0) line += ',';
        line += f[i].find(',') == std::string::npos ? f[i] : common::QuoteText(f[i]);
    }
    return line;
}

void RemoveUploadRequest(const std::string& path, const std::string& bodyFile) {
    if (path.empty() || !common::FileExists(path)) return;
    common::Lines kept;
    for (const std::string& line : common::ReadLines(path)) {
        common::Fields fields = common::SplitRecord(line);
        if (RequestBodyFile(fields) != bodyFile) kept.push_back(JoinRequest(fields));
    }
    if (kept.empty())
        common::RemoveFile(path);
    else
        common::RewriteLines(path, kept);
}

}  // namespace

bool OutgoingNoteRecord::isBase() const { return common::SameText(kind, "BASE"); }

void AppendOutgoingNote(context::App& app, const OutgoingNoteRecord& record, const std::string& requestLine) {
    AppendAtomically(app.dataPath(kUploadFile), {requestLine});
    AppendAtomically(app.dataPath(kCommentFile), {FormatNote(record)});
}

std::string QueueBaseNote(context::App& app, const BaseNoteOrder& note, const common::Lines& body) {
    const std::string bodyFile = NextBodyFile(app, BodyKind::Base);
    WriteBodyFile(app, bodyFile, body);
    const std::string request = note.forumId + ",B," + (note.noComments ? "Y" : "N") + "," +
                                common::QuoteText(note.title) + "," + bodyFile + "," + note.attachedResponse;
    AppendOutgoingNote(app, {note.forumId, "BASE", note.title, 0, "noup", Today(app), bodyFile, note.attachedResponse},
                       request);
    AdvanceCounter(app, BodyKind::Base);
    return bodyFile;
}

std::string QueueResponse(context::App& app, const std::optional<ResponseOrder>& order, const common::Lines& body) {
    const std::string bodyFile = NextBodyFile(app, BodyKind::Response);
    WriteBodyFile(app, bodyFile, body);
    if (order) {
        const std::string request = order->forumId + ",R," + std::to_string(order->baseNumber) + "," + bodyFile;
        AppendOutgoingNote(
            app, {order->forumId, "RES", common::Trim(order->baseTitle), order->baseNumber, "NOUP", " ", bodyFile, " "},
            request);
    }
    AdvanceCounter(app, BodyKind::Response);
    return bodyFile;
}

std::optional<std::vector<OutgoingNoteRecord>> ReadNotes(const context::App& app) {
    const std::string path = app.dataPath(kCommentFile);
    if (!common::FileExists(path)) return std::nullopt;
    std::vector<OutgoingNoteRecord> notes;
    for (const RecordLine& line : ReadRecordLines(path, kNoteFields))
        if (line.fields) notes.push_back(ParseNote(*line.fields));
    return notes;
}

std::optional<std::vector<OutgoingNoteRecord>> ListUnsentNotes(const context::App& app) {
    std::optional<std::vector<OutgoingNoteRecord>> notes = ReadNotes(app);
    if (notes) std::erase_if(*notes, [](const OutgoingNoteRecord& r) { return !IsWaiting(r); });
    return notes;
}

bool DeleteQueuedNote(context::App& app, const OutgoingNoteRecord& chosen) {
    const std::string path = app.dataPath(kCommentFile);
    std::vector<RecordLine> kept;
    bool found = false;
    for (RecordLine& line : ReadRecordLines(path, kNoteFields)) {
        if (line.fields && (*line.fields)[6] == chosen.bodyFile)
            found = true;
        else
            kept.push_back(std::move(line));
    }
    if (!found) {
        ReportNothingToDelete(app.host);
        return false;
    }
    // All or nothing: a request left in an upload list would be posted after the record is gone.
    common::AsOneTransaction(app.journalPath(), [&] {
        RewriteRecordLines(path, kept);
        // Also from the copy an unfinished patrol left in the upload directory, which the next connection would post.
        for (const std::string& list : {app.dataPath(kUploadFile), UploadCopyPath(app, kUploadFile)})
            RemoveUploadRequest(list, common::Trim(chosen.bodyFile));
        if (app.settings.deleteflg) {
            RemoveBodyFile(app, chosen.bodyFile);
            RemoveBodyFile(app, chosen.attachedResponse);
        }
    });
    return true;
}

void MarkNotesSent(context::App& app) {
    const std::string path = app.dataPath(kCommentFile);
    if (common::FileExists(common::JoinPath(app.settings.uploaddir, kUploadFile)) || !common::FileExists(path)) return;
    std::vector<RecordLine> lines = ReadRecordLines(path, kNoteFields);
    for (RecordLine& line : lines) {
        if (!line.fields) continue;
        OutgoingNoteRecord record = ParseNote(*line.fields);
        if (!IsWaiting(record)) continue;
        record.state = "updt";
        record.stateDate = Today(app);
        line.text = FormatNote(record);
    }
    RewriteRecordLines(path, lines);
}

}  // namespace outbox
