#pragma once
// The log view: the base notes and responses of one forum that a log holds,
// built in two passes over the log. The first counts the forum's messages,
// lists its base notes in order of first appearance and reads the headers;
// the second collects each message's text (cut into chunks of logmaxline=
// characters, at most 100) and fills the tables. Limits: lowspeedrescount= responses, or highspeedrescount=
// in the fast mode (logmemorycheck= 1), where the texts stay in memory.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "context/App.h"
#include "reader/MessageBuffer.h"
#include "reader/MessageTexts.h"
#include "reader/ResponseSummary.h"
#include "store/NoteHeader.h"

namespace reader {

struct ViewBaseNote {
    long long number = 0;
    std::string title, authorId, handle;
    std::string text;  // the shown text; "" when the log holds only responses to it
    long responses = 0;
    bool titled = false;  // title, author and handle are set
};

struct ViewResponse {
    std::size_t baseNote = 0;  // index into LogView::baseNotes
    std::string number;        // as line 2 of its header gives it
    std::string authorId, handle, date;
    long long bytes = 0;
    ResponseSummary summary;
};

struct LogView {
    LogView(context::App& app, std::string forumId, std::string forumTitle, std::string logPath);

    std::string forumId, forumTitle, logPath;
    // The log is one of the forum's stored files, in its store folder: those
    // hold that forum's messages only, and a header of another forum in one
    // is text of a message. In any other log it begins another forum's message.
    bool forumFile = false;
    std::vector<ViewBaseNote> baseNotes;
    std::vector<ViewResponse> responses;
    MessageTexts texts;  // response i is message i + 1
    long counted = 0;    // messages of the forum counted by the first pass
    bool limitReached = false;

    // The forum title followed by "(" ID ")".
    std::string forumCaption() const;
};

// The byte count of header line 4, as the splitter reads it.
using store::HeaderBytes;

struct BuildProgress {
    std::function<void(long built, long counted)> onResponse;
};

// Both passes. False, with the user told, when the log holds no message of
// the forum. Reaching the limit tells the user and keeps what was built.
bool BuildView(context::App& app, LogView& view, const BuildProgress& progress = {});

}  // namespace reader
