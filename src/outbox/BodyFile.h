#pragma once
// The body files of the outbox, in the folder "comment" of the program directory:
//   baseN.txt   a base note   counter basecount=   N from 1 to 9999
//   resN.txt    a response    counter rescount=    N from 1 to 99999
//   mailN.txt   a mail        counter mailcount=   N from 1 to 9999
// N is the counter's value in plain decimal. After its last number a counter
// starts again at 1 (the user is told), so old files of the kind are overwritten.
#include <string>
#include <string_view>

#include "common/TextFile.h"
#include "context/App.h"
#include "outbox/BodyKind.h"

namespace outbox {

std::string BodyPath(const context::App& app, std::string_view fileName);
// The name the next body file of the kind takes, as "base12.txt". A counter
// outside its range counts as 1.
std::string NextBodyFile(const context::App& app, BodyKind kind);
// The text of a body file: its lines joined with CR LF.
std::string ReadBodyText(const context::App& app, std::string_view fileName);
// Writes the lines over any body file of that name, through its companion.
void WriteBodyFile(const context::App& app, std::string_view fileName, const common::Lines& lines);
// Removes a body file; nothing for a blank name or one that is no plain file name.
void RemoveBodyFile(const context::App& app, std::string_view fileName);
// An outbox file's copy in the upload directory (upload.txt, sendmail.txt, a
// body file), where a patrol carried it for the terminal; what the terminal
// did not send stays there for the next connection. "" without an upload
// directory or for a name that is no plain file name.
std::string UploadCopyPath(const context::App& app, std::string_view fileName);
// Moves the kind's counter on, past its last number back to 1 with the
// message, and saves the settings.
void AdvanceCounter(context::App& app, BodyKind kind);

}  // namespace outbox
