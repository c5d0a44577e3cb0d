#pragma once
// One run of a patrol script: the duties of Script.h carried out against a
// session with the simulated service.
#include <chrono>
#include <optional>
#include <string>

#include "platform/FileLock.h"
#include "standin/Captures.h"
#include "standin/Faults.h"
#include "standin/HostSetup.h"
#include "standin/Script.h"
#include "standin/Session.h"
#include "standin/StrictReading.h"

namespace standin {

class Patrol {
public:
    Patrol(const HostSetup& setup, const ServiceState& state, const common::Clock& clock, const Faults& faults,
           const std::string& programDir, Transcript& transcript);

    // Runs the script to its end or to the first failure; a kRun... status.
    int run(const Script& script);

private:
    // False when the run cannot go on.
    bool execute(const ScriptLine& line);
    // The crash and hang switches, at the script command `at` ("" right after
    // the marker appeared).
    void breakDown(const std::string& at);
    [[noreturn]] void crash(const std::string& where);
    // Keeps running, and the marker stays, until the terminal is killed.
    [[noreturn]] void hang(const std::string& where);
    bool dial();
    bool network(const std::string& host);
    bool login();
    void marker(bool create);
    void environment();
    static Profile profileFrom(const common::Lines& items, const common::Lines& shown,
                               const common::Lines& introduction);
    void readForums();
    void fetchIndexes();
    // Sends `command` and captures the exchange into `file`, whatever the
    // reply, as a session log would. `fault` is why the instruction file the
    // command came from could not be read: the command then reaches the
    // service damaged and the capture holds the service's error reply.
    // Returns the lines captured.
    common::Lines capture(const std::string& command, const std::string& file, const std::string& fault = "");
    // New mail into `file`: each mail is opened once it has come whole.
    void readMail(const std::string& file);
    void openCheck(const std::string& file);
    void post();
    void sendMail();
    void fetchProfiles();
    void download();
    void library();

    // The terminal's view of one command: its echo after the prompt, the
    // reply, the next prompt; pager and return prompts are answered on the way
    // to `wanted` (a prompt's tail, "menu" for the main menu, "" not to wait).
    struct Exchange {
        common::Lines lines;
        bool arrived = true;  // false when `wanted` never came
    };
    Exchange converse(const std::string& text, const std::string& wanted);
    // A file of the upload folder named by an instruction file; nullopt (and
    // a note) when the name is not a plain file name.
    std::optional<std::string> uploadPath(const std::string& name);
    // The file read strictly (StrictReading.h); nullopt when it is missing,
    // noted when it is `required`. A fault is noted in the transcript.
    std::optional<InstructionFile> readUpload(const std::string& name, bool required);
    void removeUpload(const std::string& name);
    // Rewrites an instruction file with what could not be sent, or removes it.
    void keepUnsent(const std::string& name, const common::Lines& unsent);

    HostSetup m_setup;
    ServiceState m_state;
    common::Clock m_clock;
    Faults m_faults;
    Variables m_variables;
    std::string m_phonePath;
    Transcript& m_transcript;
    Captures m_captures;
    std::optional<Session> m_session;
    bool m_connected = false, m_markerCreated = false;
    int m_accessKind = 0;
    bool m_hostChosen = false;      // a relay or packet network was told the host
    std::string m_typedAtIdPrompt;  // a host name typed where a direct access point asks the user ID
    // The connection marker stays at least this long, as on a real line
    // (QUILLBAY_STANDIN_MARKER_HOLD milliseconds, else 250).
    std::chrono::milliseconds m_markerHold;
    std::chrono::steady_clock::time_point m_markerSince;
    // Held while the marker is there: a marker that no running terminal holds
    // was left by one that was killed.
    platform::FileLock m_markerLock;
    int m_status = 0;
};

}  // namespace standin
