/*
 * Counts the notes and mails still waiting and words the result for display; a list that is absent
 * counts as 0.
 */
#include "outbox/UnsentCount.h"

#include "common/TextFile.h"
#include "outbox/MailQueue.h"
#include "outbox/NoteQueue.h"

namespace outbox {

UnsentCount CountUnsent(const context::App& app) {
    try {
        const auto notes = ListUnsentNotes(app);
        const auto mails = ListUnsentMails(app);
        return {notes ? static_cast<int>(notes->size()) : 0, mails ? static_cast<int>(mails->size()) : 0};
    } catch (const common::FileError&) {
        return {};  // an unreadable outbox counts as empty; the outbox windows report it
    }
}

std::string UnsentCountText(const UnsentCount& count) {
    // Having nothing to send gets its own wording; 0 notes and 2 mails still show both numbers.
    if (count.notes + count.mails <= 0) return "未送信数　なし";
    return "未送信数　" + std::to_string(count.notes) + " 発言 / " + std::to_string(count.mails) + " 電子メール";
}

}  // namespace outbox
