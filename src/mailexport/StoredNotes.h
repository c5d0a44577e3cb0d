#pragma once
// The messages of a stored forum log (a past-log file, or a capture), read
// with the note split's header patterns: each message runs from its header
// to the line before the next header. A message the split stored in several
// blocks keeps the line end between them.
#include <functional>
#include <string>

#include "common/Clock.h"
#include "mailexport/MailMessage.h"

namespace mailexport {

struct StoredNote {
    std::string forumId;
    long long baseNote = 0;
    long long response = 0;  // 0 for the base note itself
    std::string title, authorId, handle;
    std::string date, time;  // mm/dd/yy and hh:mm as the header gives them
    std::string body;        // UTF-8, each line ended by LF, without the blank lines around it
};

// Calls `onNote` for every message of the log of the forum `forumId`, in log
// order: a header of another forum in it is text of a message (every forum's
// headers count when `forumId` is empty). Throws common::FileError when the
// log cannot be read.
void ReadStoredNotes(const std::string& path, const std::string& forumId,
                     const std::function<void(StoredNote&)>& onNote);

// The same with each body handed on in pieces, so that a body of any length
// costs no more memory than a piece: `onPiece` gets the message once its
// body holds `pieceBytes` or more (the piece in `body`, which is then
// emptied; a piece ends at a character) and may stop the reading by
// returning false; `onNote` gets it at its end, with the rest of its body.
struct NotePieces {
    std::size_t pieceBytes;
    std::function<bool(StoredNote&)> onPiece;
    std::function<void(StoredNote&)> onNote;
};
void ReadStoredNotes(const std::string& path, const std::string& forumId, const NotePieces& pieces);

// "3.1.FCOMM@forum.invalid": response 1 of base note 3 of the forum FCOMM
// (response 0 the base note itself).
std::string NoteMessageId(const std::string& forumId, long long baseNote, long long response);

// The note as a mail message, which takes over its texts; its date when the
// header's does not read is `fallback`.
MailMessage NoteMessage(StoredNote& note, const common::Date& fallback);

// The date and time of a header (mm/dd/yy, hh:mm); `fallback` at midnight
// when the date does not read, midnight when the time does not.
common::DateTime MessageTime(const std::string& date, const std::string& time, const common::Date& fallback);

}  // namespace mailexport
