#pragma once
// One patrol from start to end: the instruction files written, the terminal
// started and followed through its marker, and what came home filed.
#include "context/App.h"
#include "patrol/Instructions.h"
#include "patrol/PostProcess.h"
#include "platform/Process.h"
#include "terminal/StallWatch.h"

namespace patrol {

enum class PatrolEnd {
    Completed,   // the connection ended normally
    NotStarted,  // the terminal could not be started
    Dropped,     // the line dropped or the terminal ended abnormally
    Stopped,     // the member stopped the wait, or the terminal stopped answering
};

struct PatrolResult {
    PatrolEnd end = PatrolEnd::NotStarted;
    PatrolReport report;
};

// What shows the wait's steps, how long a silent terminal is waited for, and
// the member's stop.
using PatrolRunOptions = terminal::WatchOptions;

// The choice written into the upload directory with the outbox carried along.
// A FileError, and nothing prepared, when the program directory could not
// take what the patrol brings home (read-only, or a stopped run that cannot be finished).
// False, after the message, and nothing prepared while a terminal is still
// connected: a new connection would add to captures not filed yet.
bool PreparePatrol(context::App& app, const PatrolChoice& choice);

// Starts the terminal for the instruction files in place, follows the
// connection and files what came home, also after a dropped line or a stop.
PatrolResult RunPreparedPatrol(context::App& app, const PatrolRunOptions& options);
// The same for a terminal already started.
PatrolResult FollowPatrol(context::App& app, platform::Process& terminal, const PatrolRunOptions& options);

}  // namespace patrol
