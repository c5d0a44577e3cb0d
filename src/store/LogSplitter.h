#pragma once
// The log splitter as the patrol's post-processing runs it on each capture.
#include <optional>
#include <string>

#include "settings/App.h"
#include "store/NoteSplit.h"

namespace store {

// The shared error flag after a split that did not succeed.
inline constexpr int kNoNoteHeader = 1;
inline constexpr int kSplitFileError = 2;  // reported through the common error report

// The registration pass and the note split on one capture, with the
// hourglass shown. The shared error flag is 0 when a note header was found;
// otherwise one of the values above, so that the capture is not taken for split.
// Of a capture that ended Cut, the last message is stored only when it came
// whole, and a header completed by a last line that the drop tore is none.
// A capture of one forum's reading (`forumId` not empty) holds that forum's
// messages only: a header naming another forum is text of the message.
// Returns what the note split stored, or nothing after a file error. The
// split is one transaction; within an open FileJournal it is part of that
// journal's, which a file error rolls back.
std::optional<SplitResult> SplitCapturedLog(settings::App& app, const std::string& path,
                                            CaptureEnd end = CaptureEnd::Whole, const std::string& forumId = {});

// Whether a capture without a note header is the service's answer for a forum
// with nothing new ("該当する発言はありません。"), which holds nothing to keep.
bool SaysNothingNew(const std::string& path);

// Rolls back, or finishes, a split that a kill stopped half-way, so that the
// store is as before it or as after it.
void RecoverInterruptedSplit(settings::App& app);

}  // namespace store
