#pragma once
// The instruction files a patrol leaves in the upload directory for the patrol
// script, written just before the terminal starts:
//   tovforum.txt   one line per forum or chosen base note, then "bye":
//                    FPC,FPC.log                        a forum, all unread
//                    -o "03/05/96" FPC,FPC.log          unread since a date
//                     -s 12 -e 12 -n FPC,FPC.log        one base note
//                     -o "12/01/95"  -s 12 ...          the same, with its read record
//   tovinit.txt    FPC,FPC.ini   forums whose base-note index is fetched first
//   rcvchk.txt     "メール開封確認"   asks for the open check of sent mail
// and the outbox (upload.txt, sendmail.txt with their body files, getprof.txt).
#include <functional>
#include <string>
#include <vector>

#include "common/Clock.h"
#include "context/App.h"
#include "store/ForumRegistry.h"

namespace patrol {

inline constexpr const char* kForumInstructions = "tovforum.txt";
inline constexpr const char* kIndexInstructions = "tovinit.txt";
inline constexpr const char* kOpenCheckInstructions = "rcvchk.txt";
inline constexpr const char* kProfileRequests = "getprof.txt";

struct PatrolForum {
    std::string id;
    std::string title;
    std::string unreadDate;  // mm/dd/yy; empty: everything unread
    bool operator==(const PatrolForum&) const = default;
};

struct PatrolChoice {
    std::vector<PatrolForum> oneStep;  // read whole
    std::vector<PatrolForum> twoStep;  // index first
    bool openCheck = false;            // the open check of sent mail
    bool empty() const { return oneStep.empty() && twoStep.empty(); }
};

enum class PatrolSteps { None, One, Two };
// The schedule value's sign: positive reads the forum whole, negative fetches
// its index first, 0 (or a word) is no patrol.
PatrolSteps StepsOf(const store::ForumRecord& forum);

// Whether a forum is due today. The schedule decides; until it is wired in,
// DueByNextDate.
using DueRule = std::function<bool(const store::ForumRecord&, const common::Date& today)>;
// Due when the next patrol date is today or earlier; "none" never is.
bool DueByNextDate(const store::ForumRecord& forum, const common::Date& today);

// The due forums of forum.dat in file order: a positive schedule value reads
// the forum whole, a negative one fetches its index first. A forum read whole
// for the first time gets the unread date FirstPatrolUnreadDate gives.
PatrolChoice DueForums(const context::App& app, const DueRule& due = DueByNextDate);

// The tovforum.txt line of a forum read whole.
std::string ForumLine(const context::App& app, const PatrolForum& forum);
// The tovforum.txt line of one chosen base note, with the date of its read
// record in the forum's nnncheck.dat when there is one.
std::string BaseNoteLine(const context::App& app, const std::string& forumId, long long number);

// Writes tovforum.txt, tovinit.txt and rcvchk.txt for the choice; a list left
// empty leaves no file. Every forum of the choice has a log name of its own
// first: one that has no base-note list yet, and whose name another forum
// already has (FGEN.B0004 and FGEN.B0008 are both FGENB000), gets a unique
// one through forum.chg, which later patrols and its registration keep.
void WriteInstructionFiles(context::App& app, const PatrolChoice& choice);

struct ChosenBaseNotes {
    std::string forumId;
    std::vector<long long> numbers;
};
// The second step of a two-step patrol: tovforum.txt for the chosen base
// notes, and tovinit.txt and tovscrpt.scr gone. False, with no tovforum.txt,
// when nothing was chosen.
bool WriteChosenBaseNotes(const context::App& app, const std::vector<ChosenBaseNotes>& chosen);

// Carries the outbox into the upload directory: upload.txt and sendmail.txt
// moved there, added to what an earlier patrol left, the body files they
// name copied, and getprof.txt copied over the one there.
void CarryOutbox(const context::App& app);

}  // namespace patrol
