#pragma once
// The posts written offline: comment.dat keeps one record per base note or
// response, upload.txt the post requests the next patrol carries out.
//
// comment.dat, eight fields:
//   "FPC","BASE","題",0,"noup","1997-04-15","base3.txt","res7.txt"
//   "FPC","RES","題",12,"NOUP"," ","res8.txt"," "
//   1 forum ID   2 kind "BASE" or "RES"   3 title (of the base note answered, for a response)
//   4 base note number, bare (0 for a base note)   5 send state: "noup"/"NOUP" waiting, "updt" posted
//   6 state date (" " for a response until posted)   7 body file, which identifies the record
//   8 body file of the response written with a base note, "" when none (" " for a response)
// upload.txt, one line per post, plain text:
//   FPC,B,N,"題",base3.txt,res7.txt   base note: comment flag (Y: others may not respond),
//                                     title, body file, attached response (may be empty)
//   FPC,R,12,res8.txt                 response: base note number, body file
#include <optional>
#include <string>
#include <vector>

#include "common/TextFile.h"
#include "context/App.h"

namespace outbox {

inline constexpr const char* kCommentFile = "comment.dat";
inline constexpr const char* kUploadFile = "upload.txt";

struct OutgoingNoteRecord {
    std::string forumId;
    std::string kind;
    std::string title;
    long long baseNumber = 0;
    std::string state;
    std::string stateDate;
    std::string bodyFile;
    std::string attachedResponse;

    bool isBase() const;
    bool operator==(const OutgoingNoteRecord&) const = default;
};

struct BaseNoteOrder {
    std::string forumId;
    std::string title;
    bool noComments = false;       // others may not respond
    std::string attachedResponse;  // body file of the response written with it, or empty
};

struct ResponseOrder {
    std::string forumId;
    long long baseNumber = 0;
    std::string baseTitle;
};

// Appends the request line to upload.txt and the record to comment.dat.
void AppendOutgoingNote(context::App& app, const OutgoingNoteRecord& record, const std::string& requestLine);

// Writes baseN.txt with the body, queues the base note and advances basecount=.
// Returns the body file's name.
std::string QueueBaseNote(context::App& app, const BaseNoteOrder& note, const common::Lines& body);
// Writes resN.txt with the body and advances rescount=; queues the response
// only with an order (a response written with a base note travels as its attachment).
std::string QueueResponse(context::App& app, const std::optional<ResponseOrder>& order, const common::Lines& body);

// The records waiting to be posted, in file order; nullopt when comment.dat is missing.
std::optional<std::vector<OutgoingNoteRecord>> ListUnsentNotes(const context::App& app);
// Every record of comment.dat, waiting or sent; nullopt when the file is missing.
std::optional<std::vector<OutgoingNoteRecord>> ReadNotes(const context::App& app);
// Removes the records and the upload.txt line of the chosen record's body file
// (and with deleteflg= its body files). False, after the message, when no record had it.
bool DeleteQueuedNote(context::App& app, const OutgoingNoteRecord& chosen);
// After a patrol that consumed upload.txt: every waiting record becomes "updt" of today.
void MarkNotesSent(context::App& app);

}  // namespace outbox
