#pragma once
// The world check: a generated world of the simulated service patrolled by
// the program itself (the release's quillbay and hideterm, run as a member
// runs them): its forums registered through `quillbay forums add`, then
// patrolled once with a fault of the line and once clean, and the store
// read back through `quillbay export` and `quillbay search`. What comes back
// is compared, by tests/world/check_world.py, with the generator's own state
// of the world: every message and mail the member had not read comes back
// once and whole, under its own number.
//
// A world of a few thousand messages takes a few seconds; set
// QUILLBAY_WORLD_NOTES to patrol bigger ones (30000 take about 20 s a case):
//   QUILLBAY_WORLD_NOTES=30000 build/tests/test_world
// The checker's report names each message that is missing, doubled or torn;
// QUILLBAY_WORLD_KEEP=DIR keeps the sandbox of a failed case in DIR/CASE.
#include <string>
#include <vector>

#include "standin/ServiceState.h"
#include "support/Sandbox.h"

namespace world {

inline constexpr const char* kNeedsUnixTools =
    "runs the programs through a Unix shell and reads the store back with Python (tests/world/check_world.py)";

// The sizes of a world; the first patrol reads a few thousand messages.
struct WorldSize {
    int seed = 1;
    int forums = 11;
    int notes = 3000;
};

// The capture the fault strikes in: a forum or the mail capture of the first
// patrol, or the mail capture of the forums' registration (then both patrols
// are clean). The world's new mail arrives after registration when the first
// patrol's mail capture is struck.
enum class Capture { Forum, Mail, RegistrationMail };

// A message, or a mail, in the captures of a connection.
struct CapturedMessage {
    long long start = 0;        // its first line, counted over all captures from 1
    long long headerLines = 0;  // up to its body
    std::size_t bodyLines = 0;
    std::string name;
};

class WorldCheck : public testsupport::Sandbox {
protected:
    WorldCheck();
    ~WorldCheck() override;
    void SetUp() override;

    // Generates the world, registers its forums and patrols it with the
    // fault switch `fault` ("" for none; "drop", "drop-in-line",
    // "drop-in-char", "crash", "hang" or "full", given the number of capture
    // lines after which it strikes in `where`), then clean, and checks the store.
    void check(const WorldSize& size, const std::string& fault, Capture where = Capture::Forum);

private:
    std::string serviceDir() const;
    // The messages of the first patrol's forum captures, or of the mail
    // capture of the first patrol or of the registration, where the captures
    // of that connection place them.
    std::vector<CapturedMessage> capturedMessages(Capture capture) const;
    // Runs build/release/quillbay in the program directory; its output goes
    // to <root>/NAME.out and NAME.err. Returns the exit status.
    int quillbay(const std::string& name, const std::vector<std::string>& args, const std::string& faults = "") const;
    std::string output(const std::string& name) const;
    // The world as the service holds it before the patrols, as JSON for the checker.
    std::string worldJson() const;
    // `forums add` of every forum of the world, with the fault switch `faults`.
    void registerForums(Capture where, const std::string& faults) const;
    // Every forum title registered as the service has it.
    void checkForumTitles() const;
    // Ends a hung terminal that the patrol left behind.
    void endTerminalsLeftRunning() const;

    std::vector<std::string> m_forumIds;
    EnvOverride m_serviceDir;
};

}  // namespace world
