#pragma once
// Starting the terminal program, alone or on the service's host, and following
// a connection through the marker file the patrol script keeps in the log
// directory while it is connected.
#include <functional>
#include <string>

#include "context/App.h"
#include "platform/Process.h"
#include "ui/Host.h"

namespace terminal {

// The terminal program's file in its program directory.
std::string TerminalProgramPath(const context::App& app);
bool TerminalProgramPresent(const context::App& app);

// Starts the terminal alone, in a normal window, for the user to work in.
void StartTerminalAlone(context::App& app);

// What the patrol tells the user when the terminal cannot be started; the
// other callers each have their own text.
const ui::Message& ConnectionStartFailure();

// Starts the terminal minimised on the service's host, in its own folder,
// once what an earlier connection brought is filed (app.open.fileEarlierConnection).
// When it cannot be started, shows `failure` and returns a process that is not started().
platform::Process StartConnection(context::App& app, const ui::Message& failure = ConnectionStartFailure());

std::string ConnectionMarkerPath(const context::App& app);
// Whether a running terminal holds the marker (platform::FileLock): it is
// still connected. A marker that none holds is stale, left by a terminal
// that was killed or crashed.
bool ConnectionMarkerHeld(const context::App& app);

enum class ConnectionPhase { Connecting, Connected };  // before and after the marker appeared
enum class ConnectionEnd { Normal, EndedAbnormally, Cancelled };

// Called on every poll of the wait with the phase reached; returning false
// stops waiting (a progress window's cancel button).
using ConnectionPoll = std::function<bool(ConnectionPhase)>;

// Waits until the marker has appeared and gone again, running pending window
// events on every poll. When the terminal ends first, a marker it left is
// removed and the user is told that the connection ended abnormally, so a
// terminal that dies never leaves the program waiting. A terminal that ends
// with a failure status, before or just after removing its marker, dropped
// the line: an abnormal end, and the user is told so; its captures end cut. A cancelled wait leaves
// the terminal and its marker alone.
ConnectionEnd WaitForConnection(context::App& app, platform::Process& terminal, const ConnectionPoll& poll = {});

struct WatchOptions;

// A whole connection that is no patrol: starts the terminal as StartConnection
// does, waits for the connection under the watch of `watch` (a terminal that
// stops answering is ended, as in a patrol) and then files what it brought
// (app.open.fileEarlierConnection). False when it could not be started.
// RunConnection watches with the patrol's defaults.
bool RunConnection(context::App& app, const ui::Message& startFailure);
bool RunWatchedConnection(context::App& app, const ui::Message& startFailure, const WatchOptions& watch);

}  // namespace terminal
