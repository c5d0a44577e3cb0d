#pragma once
// The application context: everything the program shares. Windows and operations
// take App&, so a test builds one on a temporary folder and runs anything alone.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/Clock.h"
#include "common/Yield.h"
#include "ui/Host.h"

namespace settings {
struct Settings;
struct LastSaved;
}  // namespace settings

namespace context {

class App;

// What answering a message of a forum hands the response composition.
struct NoteReply {
    std::string forumId, forumTitle;
    long long baseNote = 0;
    std::string baseTitle;
    // The headings shown above the body: the forum, the base note, the message answered.
    std::string forumCaption, baseHeading, noteHeading;
    std::string handle;  // the author greeted
};

// The windows and steps of other parts of the program that windows and
// operations open through the application context. The program builds the
// whole table in one place (app::ProgramOpeners), which names every one; a
// test sets the ones it uses and leaves the rest empty.
struct Openers {
    // Steps of loading the settings.
    std::function<void(App&)> install;                // quillbay.ini is missing
    std::function<void(App&)> copyInstallationFiles;  // after an upgrade, when agreed
    std::function<void(App&, const std::string& olderVersion)> repairOldData;
    std::function<void(App&)> registerHost;  // the terminal has no host entry for the service
    // The terminal's directory picker: sets hidetermdir, or leaves it when cancelled.
    std::function<void(App&)> terminalDirectory;
    // downloaddir= names no folder: the terminal's download folder is taken and saved.
    std::function<void(App&)> terminalDownloadDirectory;

    // Windows.
    std::function<void(App&, bool cancellable)> communicationSettings;
    std::function<void(App&)> directorySettings;
    std::function<void(App&)> patrolSettings;
    // The multi-file picker in the folder with the patterns (the first preset):
    // the chosen files as full paths, nothing when cancelled.
    std::function<std::optional<std::vector<std::string>>(App&, const std::string& folder,
                                                          const std::vector<std::string>& patterns)>
        chooseFiles;
    // The plain directory picker on the folder: the chosen directory ending in a separator.
    std::function<std::optional<std::string>(App&, const std::string& folder)> chooseDirectory;
    // A log file the user chose, in the log reader and in the continuous display.
    std::function<void(App&, const std::string& logPath)> logFile;
    std::function<void(App&, const std::string& logPath)> continuousLog;
    // The log view of a forum in a log file.
    std::function<void(App&, const std::string& forumId, const std::string& forumTitle, const std::string& logPath)>
        logView;
    // The response composition for a base note of a forum.
    std::function<void(App&, const std::string& forumId, const std::string& forumTitle, long long baseNote,
                       const std::string& baseTitle)>
        response;
    // The response composition answering a message read.
    std::function<void(App&, const NoteReply&)> reply;
    // The mail composition to a member with a preset title.
    std::function<void(App&, const std::string& userId, const std::string& handle, const std::string& title)> mail;
    // A forum's history: the chosen monthly log or latest capture, "" when cancelled.
    std::function<std::string(App&, const std::string& forumId, const std::string& forumTitle)> forumHistory;

    // The user-ID chooser: the chosen IDs, each followed by one blank; "" when cancelled.
    std::function<std::string(App&)> chooseUserIds;
    // The calendar preset to a day: the chosen day, nothing when cancelled.
    std::function<std::optional<common::Date>(App&, common::Date preset)> chooseDate;

    // The profile viewer of a member, with the member's handle.
    std::function<void(App&, const std::string& userId, const std::string& handle)> profile;

    // Starts the terminal on the service's host and waits until the connection
    // is over; false, the user shown `startFailure`, when it could not be started.
    std::function<bool(App&, const ui::Message& startFailure)> connect;
    // Asked before the terminal starts on the service's host: what an earlier
    // connection brought and no post-processing filed (the program was killed)
    // is filed first, so that the new connection never adds to it. False while
    // a terminal is still connected, or when the filing failed.
    std::function<bool(App&)> fileEarlierConnection;

    // Steps of the patrol's post-processing that other parts provide.
    std::function<void(App&, const std::string& forumId)> nextPatrolDate;  // moves the forum's next patrol on
    // Files ascinfo.log of the log directory into the information archive:
    // true when it held a bulletin.
    std::function<bool(App&)> registerInformation;
    // The base-note selection of a two-step patrol, after its indexes came home.
    std::function<void(App&)> chooseBaseNotes;
    // The new-arrivals window after a patrol, again and again until the user has finished.
    std::function<void(App&)> newArrivals;
    // A patrol from the instruction files already written: the terminal
    // started, then the progress window and the post-processing (the timed start).
    std::function<void(App&)> runPatrol;
};

class App {
public:
    App(ui::Host& host, std::string systemDir, common::Clock clock = common::Clock::FromEnvironment());
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

private:
    // The record is held apart, so that only the files that read it include
    // settings/Settings.h and rebuild when it changes.
    std::unique_ptr<settings::Settings> m_settings;
    std::unique_ptr<settings::LastSaved> m_lastSaved;

public:
    ui::Host& host;
    common::Clock clock;
    std::string systemDir;  // holds quillbay.ini and hideterm.ini
    // Where a first installation takes the program's files from: the running program's folder.
    std::string installSource;
    settings::Settings& settings;
    settings::LastSaved& lastSaved;
    Openers open;

    // The version the settings are read against (settings::kProgramVersion); stands in
    // for an older one while upgrading.
    std::string programVersion;
    std::string olderVersion;  // of an upgraded settings file, for the rest of the run
    bool copyInstallationAnswer = false;
    int decodeFailures = 0;

    bool is32BitPlatform;
    bool archiverAvailable = false;

    // The shared yield routine; long loops call it with a running count.
    bool yield(long count);

    std::string iniPath() const;
    std::string terminalIniPath() const;                  // the terminal's hideterm.ini beside quillbay.ini
    std::string oldPath() const;                          // quillbay.old in the program directory
    std::string dataPath(const std::string& name) const;  // a file of the program directory
    // The program directory's journal (common::FileJournal): changes to many
    // files made as one transaction, rolled back at the next start when stopped.
    std::string journalPath() const;

private:
    common::YieldRoutine m_yield;
};

}  // namespace context
