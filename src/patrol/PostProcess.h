#pragma once
// What is done with the results of a patrol connection: the captures of the
// log directory filed into the store and listed in newrept.dat, mail,
// information and profiles taken over, the outbox states moved on, the
// consumed instruction files removed, the fetched base-note indexes
// registered and the past logs archived.
#include <functional>
#include <string>
#include <vector>

#include "context/App.h"
#include "store/NoteSplit.h"

namespace patrol {

// What came home and was filed.
struct PatrolReport {
    std::vector<store::ForumSplitCount> forums;  // new base notes and responses per forum
    long mails = 0;
    long bulletins = 0;
    std::vector<std::string> profiles;  // files taken into the profile folder
    std::vector<std::string> indexes;   // forums whose base-note index was registered
    std::vector<std::string> unfiled;   // captures left in the log directory
    std::vector<std::string> unreadable;  // forum captures among them without a readable note header
};

// Shown for each step, as the progress window's label does.
using Progress = std::function<void(const std::string& step)>;

// The whole post-processing in its order. Captures that a dropped line may
// have cut are split and filed as Cut: their last message or mail is filed
// only when it came whole, else read again next time.
// Each step is one transaction (a capture with its filing, the mail, the
// information, the profiles), and the run is marked in the program directory
// until it has ended: a step stopped half-way by a kill is rolled back and,
// its inputs still in place, done again by the next start.
PatrolReport PostProcess(context::App& app, store::CaptureEnd end, const Progress& progress);

// A post-processing that was stopped half-way (the program killed): its mark is still there.
bool PostProcessInterrupted(const context::App& app);
// Runs such a post-processing again from its start, skipping the steps it had
// done. A patrol killed during its connection is marked too: its captures are
// filed as after a dropped line. A connection marker that no running terminal
// holds is removed first. False, with nothing done, while a running terminal
// holds the marker: it may still be writing the captures. Mail and
// information captures that a connection other than a patrol left are filed
// too, as after a dropped line, when they hold a mail or a bulletin.
bool FinishInterruptedPostProcess(context::App& app);

}  // namespace patrol
