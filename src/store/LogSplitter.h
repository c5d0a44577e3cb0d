#pragma once
// The log splitter as the patrol's post-processing runs it on each capture.
#include <optional>
#include <string>

#include "context/App.h"
#include "store/NoteSplit.h"

namespace store {

// What splitting a capture did: what the note split stored, and whether the
// capture held a note header at all; one without is not taken for split.
struct CaptureSplit : SplitResult {
    bool foundHeader = false;
};

// The registration pass and the note split on one capture, with the
// hourglass shown.
// Of a capture that ended Cut, the last message is stored only when it came
// whole, and a header completed by a last line that the drop tore is none.
// A capture of one forum's reading (`forumId` not empty) holds that forum's
// messages only: a header naming another forum is text of the message.
// Returns what the split did, or nothing after a file error, which went to the
// common error report. The split is one transaction; within an open
// FileJournal it is part of that journal's, which a file error rolls back.
std::optional<CaptureSplit> SplitCapturedLog(context::App& app, const std::string& path,
                                             CaptureEnd end = CaptureEnd::Whole, const std::string& forumId = {});

// Whether a capture without a note header is the service's answer for a forum
// with nothing new ("該当する発言はありません。"), which holds nothing to keep.
bool SaysNothingNew(const std::string& path);

// Rolls back, or finishes, a split that a kill stopped half-way, so that the
// store is as before it or as after it.
void RecoverInterruptedSplit(context::App& app);

}  // namespace store
