#pragma once
// What the 登録 buttons of the composition windows do with the typed text,
// without the windows: the checks with their messages, the formatting by
// editseikei=, the body file with footer and advertisement line, the queue
// and the counter. The command line's queue commands run the same.
// File errors throw common::FileError for the caller to report.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "context/App.h"
#include "outbox/BodyKind.h"
#include "outbox/NoteQueue.h"

namespace outbox {

struct BaseNoteDraft {
    BaseNoteOrder order;
    std::string body;
};

struct ResponseDraft {
    std::optional<ResponseOrder> order;  // none for a response written with a base note
    std::string body;
};

struct MailDraft {
    std::string recipients;  // 8-character IDs, each followed by one blank, or one ID
    std::string title;
    std::string body;
};

// The fields of a draft, as a message names them.
enum class Field { Title, Recipients, Body };

// A message naming the character and where it is, and false, when the text
// holds a character Shift-JIS cannot hold: what is typed is never changed
// unseen (into "?") on its way into a file.
bool CheckWritable(context::App& app, Field field, std::string_view text);

// The checks alone: a message and false when the title or the body is blank,
// or holds a character Shift-JIS cannot hold.
bool CheckBaseNote(context::App& app, const BaseNoteDraft& draft);
bool CheckResponse(context::App& app, const ResponseDraft& draft);
bool CheckMail(context::App& app, const MailDraft& draft);

// The whole 登録: nullopt when a check refused the draft; otherwise the body
// file written. With editseikei= 1 the draft's body is formatted first, for
// the window to show.
std::optional<std::string> RegisterBaseNote(context::App& app, BaseNoteDraft& draft);
std::optional<std::string> RegisterResponse(context::App& app, ResponseDraft& draft);
// Tells of every recipient who already had an unsent mail; the mail is queued all the same.
std::optional<std::string> RegisterMail(context::App& app, MailDraft& draft);

// The 登録 of a change window: false, after the message, for a blank body or
// one with a character Shift-JIS cannot hold;
// otherwise the body, formatted by editseikei=, is written over the body file.
// The file already ends with its footer, which is not added again.
bool RewriteBody(context::App& app, BodyKind kind, const std::string& bodyFile, std::string& body);

}  // namespace outbox
