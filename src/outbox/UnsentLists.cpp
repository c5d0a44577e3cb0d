/*
 * Builds the one-line texts that the unsent lists display.
 */
#include "outbox/UnsentLists.h"

#include "common/Text.h"

namespace outbox {

std::string UnsentNoteEntry(const OutgoingNoteRecord& note) {
    // Padding before the cut keeps the width at three: 12 becomes " 12" and 1234 becomes "234".
    const std::string label =
        note.isBase() ? "ﾍﾞｰｽﾉｰﾄ    " : "ﾚｽﾎﾟﾝｽ " + common::Right("   " + std::to_string(note.baseNumber), 3);
    return note.forumId + " " + label + " " + note.title;
}

std::string UnsentMailEntry(const MailRecord& mail) { return mail.recipients + " " + mail.title; }

}  // namespace outbox
