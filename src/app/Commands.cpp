/*
 * Turns the first word of a command line into a call and an exit status. One table holds each
 * command's name, usage text and handler; RunCommand searches it and PrintUsage prints it, so a
 * row added there is both callable and documented. The handlers share one signature. Rows wrapped
 * in WithSettings get the settings loaded before their handler runs, and Archive and Patrol then
 * probe the archiver, in that order. A handler's return value goes back to the caller unchanged,
 * while an unknown or absent command prints the usage and gives kUsageExit.
 */
#include "app/Commands.h"

#include <iostream>

#include "app/InstallCommand.h"
#include "app/LibraryCommandLine.h"
#include "app/OutboxCommands.h"
#include "app/PatrolCommand.h"
#include "app/Startup.h"
#include "common/ShownOutput.h"
#include "context/SettingsFile.h"
#include "mailexport/ExportCommand.h"
#include "patrol/PatrolCommands.h"
#include "patrol/ScheduleCommand.h"
#include "profile/ProfileCommands.h"
#include "reader/ViewCommand.h"
#include "search/SearchCommand.h"
#include "store/StoreCommands.h"

namespace app {

namespace {

using Args = std::vector<std::string>;

// Loads the settings as start-up does and prints them as they would be saved.
int ShowSettings(context::App& app, const Args& args, std::ostream& out, std::ostream& err) {
    // args still holds the command name, so "settings" alone has size 1 and "settings x" has size
    // 2 and is refused. The test comes before PrepareSettings, so a mistyped call ends without
    // loading anything.
    if (args.size() != 1) {
        err << "settings takes no arguments\n";
        return kUsageExit;
    }
    PrepareSettings(app);
    for (const std::string& line : context::FormatSettings(app, true)) out << line << '\n';
    return 0;
}

// A command on the program's files: the settings are loaded first, as start-up does.
template <int (*Run)(context::App&, const Args&, std::ostream&, std::ostream&)>
int WithSettings(context::App& app, const Args& args, std::ostream& out, std::ostream& err) {
    // Loading comes before the handler sees its arguments, so even a call that Run rejects as
    // wrong usage has loaded the settings first. Run is a template parameter and not a function
    // argument, which makes each instantiation a plain function whose address fits Command::run.
    PrepareSettings(app);
    return Run(app, args, out, err);
}

// The archiver is probed as start-up does, after the settings.
int Archive(context::App& app, const Args& args, std::ostream& out, std::ostream& err) {
    // Relies on the table entering here through WithSettings<Archive>; put into a row bare, it
    // would probe before the settings are loaded.
    ProbeArchiver(app);
    return patrol::RunArchive(app, args, out, err);
}

// The post-processing archives as the desktop program does, with the archiver probed.
int Patrol(context::App& app, const Args& args, std::ostream& out, std::ostream& err) {
    // Has the same need as Archive: the row wraps it in WithSettings, and the probe must be done
    // before RunPatrol starts, since the archiving happens inside that call.
    ProbeArchiver(app);
    return RunPatrol(app, args, out, err);
}

// Bodies given as "-" come from standard input.
int Queue(context::App& app, const Args& args, std::ostream& out, std::ostream& err) {
    // The shared handler signature has no input stream, so this adapter supplies std::cin;
    // RunQueue itself takes whichever stream it is given.
    return RunQueue(app, args, std::cin, out, err);
}

// A row of the table. The synopsis may span several lines, and it must bring the indentation of
// its second and later lines itself, because PrintUsage puts two blanks before the first line
// only. That is why "queue res" stands after a line break and two blanks inside the text of
// "queue": it then lines up with "queue base".
struct Command {
    const char* name;
    const char* synopsis;
    int (*run)(context::App&, const Args&, std::ostream& out, std::ostream& err);
};

// One line per command.
const Command kCommands[] = {
    {"install",
     "install [--from DIR] [--to DIR] [--user-id ID]\n"
     "                       first start: install from the release folder DIR into the program directory DIR\n"
     "                       (--to; --no installs in place), with the user ID when the terminal has none",
     RunInstall},
    {"settings", "settings             load the settings as start-up does and print them", ShowSettings},
    {"split",
     "split [--incomplete] [--forum ID] CAPTURE...  split forum captures into the store as after a patrol; --incomplete: cut by a dropped line, the last message of each is stored only when it came whole; --forum: captures of that forum, other forums' headers are text",
     WithSettings<store::RunSplit>},
    {"register-log", "register-log FILE... register the forums and messages of log files",
     WithSettings<store::RunRegisterLog>},
    {"forums",
     "forums [add FORUM-ID...]\n"
     "                       list the registered forums, tab-separated, or register forums online (one connection)",
     WithSettings<patrol::RunForums>},
    {"schedule",
     "schedule [set FORUM-ID none|daily|weekly DAYS|monthly DAYS [--two-step]]\n"
     "                       list each forum's schedule kind and next patrol date, tab-separated, or set a forum's\n"
     "                       schedule (DAYS: sun,mon,...,sat or 1-31, comma-separated)",
     WithSettings<patrol::RunSchedule>},
    {"queue",
     "queue base FORUM-ID TITLE BODY [--no-comments] [--response RESBODY]\n"
     "  queue res FORUM-ID BASE-NO BODY\n"
     "  queue mail \"ID1 ID2 ...\" TITLE BODY\n"
     "                       queue a base note, response or mail; BODY is a UTF-8 file, - for standard input",
     WithSettings<Queue>},
    {"outbox",
     "outbox [delete BODYFILE]\n"
     "                       list what waits to be sent, tab-separated, or delete one item",
     WithSettings<RunOutbox>},
    {"patrol",
     "patrol [--forum ID ...] [--open-check] [--timeout SECONDS]\n"
     "                       patrol the due forums (or those named) as the patrol button does, and file what came home;\n"
     "                       --open-check: also ask which sent mails were read",
     WithSettings<Patrol>},
    {"mail", "mail [LOG]           register new mail and list the latest mail log (or LOG), tab-separated",
     WithSettings<RunMail>},
    {"library",
     "library list         fetch the list of libraries open to the member and print it\n"
     "  library get LIB FILE...\n"
     "                       download files of a library into the download directory (listing it first when needed)",
     WithSettings<RunLibrary>},
    {"archive", "archive              the monthly past-log run (move, delete, copy, pack) as after a patrol, when due",
     WithSettings<Archive>},
    {"profile", "profile ID           show a member's fetched profile, or request it on the next patrol",
     WithSettings<profile::RunProfile>},
    {"view",
     "view LOG FORUM-ID [--text]  the log view of a forum, tab-separated: B and R lines; --text adds each message's text",
     WithSettings<reader::RunView>},
    {"search",
     "search TEXT [--forum ID] [--author ID] [--since YYYY-MM-DD] [--until YYYY-MM-DD] [--loose]\n"
     "                       search every stored message; one tab-separated line per hit: forum ID, base note,\n"
     "                       response, author ID, handle, date, line; exit 1 when nothing was found",
     WithSettings<search::RunSearch>},
    {"export",
     "export mbox FILE [--forum ID ...] [--mail]\n"
     "  export maildir DIR [--forum ID ...] [--mail]\n"
     "                       the stored messages of the forums (all without --forum) and, with --mail, the mail, as UTF-8 mail",
     WithSettings<mailexport::RunExport>},
};

}  // namespace

// Compares names exactly, case included, and the first matching row wins, so a second row with the
// same name would not be reached. The handler receives args whole, with the command name still at
// index 0, and must count its own arguments from index 1. Exceptions from a handler are not caught
// here and pass on to the caller.
int RunCommand(context::App& app, const Args& args, std::ostream& out, std::ostream& err) {
    // What a command prints shows each character as written, never an escape.
    common::ShownOutput shownOut(out), shownErr(err);
    // The empty test must stay in front of args.front(), which is undefined on an empty vector.
    // With no arguments no row matches, and control falls through to the error below, which then
    // names no command.
    for (const Command& command : kCommands) {
        if (!args.empty() && args.front() == command.name) return command.run(app, args, shownOut, shownErr);
    }
    err << "unknown command: " << (args.empty() ? "" : args.front()) << "\n";
    PrintUsage(err);
    return kUsageExit;
}

// The commands appear in the order of their rows, so moving a row changes the usage text but not
// which command runs, as long as names differ.
void PrintUsage(std::ostream& out) {
    out << "usage: quillbay [--windows-dir DIR] [--yes|--no] [COMMAND ARGS...]\n       quillbay [--windows-dir DIR] --screenshot FILE.png\n       quillbay --version\nWithout a command the desktop program starts; with --screenshot it draws its main window into FILE.png and ends. Commands:\n";
    for (const Command& command : kCommands) out << "  " << command.synopsis << '\n';
}

}  // namespace app
