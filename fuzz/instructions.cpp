// Damaged instruction files read by the stand-in terminal, as parts between
// NUL bytes: tovforum.txt, tovinit.txt, upload.txt, sendmail.txt,
// getprof.txt, rcvchk.txt, then body files b1.txt, b2.txt ... A patrol of
// their duties runs against a fresh simulated service. No crash, captures
// only as plain files of the log folder, and nothing new in the upload
// folder.
#include <cstdlib>
#include <filesystem>
#include <set>

#include "FuzzSandbox.h"
#include "common/Clock.h"
#include "common/Path.h"
#include "standin/StrictReading.h"
#include "standin/TerminalProgram.h"

namespace {

namespace fs = std::filesystem;

// Position decides the name: part i of the input is written under entry i, so reordering this list
// changes what existing inputs mean.
constexpr const char* kFiles[] = {"tovforum.txt", "tovinit.txt", "upload.txt",
                                  "sendmail.txt", "getprof.txt", "rcvchk.txt"};

// The script is fixed and never comes from the input, so only the instruction files vary between
// runs.
constexpr std::string_view kScript =
    "dial\r\nmarker create\r\nlogin\r\nread-forums\r\nfetch-indexes\r\nopen-check rcvchk.log\r\n"
    "post\r\nsend-mail\r\nfetch-profiles\r\nlogoff\r\nmarker remove\r\n";

// The terminal's setup, written once per process.
const std::string& ServiceDir(const fuzz::Sandbox& box) {
    // The static initializer runs on the first call only. What it writes lies directly in the
    // terminal and Windows folders, which the clearing for each input leaves alone, so later
    // inputs still find it.
    static const std::string dir = [&] {
        fuzz::Sandbox::writeFile(common::JoinPath(box.terminalDir, "fuzz.scr"), kScript);
        fuzz::Sandbox::writeFile(common::JoinPath(box.systemDir, "hideterm.ini"),
                                 "[Environment]\r\nExeDir=" + box.terminalDir + "\r\nLogPath=" + box.logDir +
                                     "\r\nUploadPath=" + box.uploadDir + "/\r\nDownloadPath=" + box.downloadDir +
                                     "\r\nScriptPath=" + box.terminalDir +
                                     "\r\n[HostList]\r\nTOVASCII=1\r\n\r\n[TOVASCII]\r\nBaudrate=19200\r\n"
                                     "DialNo=0334510101\r\nScriptFile=fuzz.scr\r\n");
        setenv("QUILLBAY_STANDIN_MARKER_HOLD", "0", 1);
        return common::JoinPath(box.terminalDir, "service");
    }();
    return dir;
}

// Listing is also a check: a subfolder or other special entry aborts, so a caller may ignore the
// returned names.
std::set<std::string> FileNames(const std::string& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (!entry.is_regular_file()) std::abort();
        names.insert(entry.path().filename().string());
    }
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::Sandbox& box = fuzz::Sandbox::Get();
    const std::string& serviceDir = ServiceDir(box);
    // State left by the previous input goes first, so that a crash can be reproduced from its
    // input alone.
    fs::remove_all(serviceDir);
    fs::remove(common::JoinPath(box.terminalDir, "standin.log"));
    fuzz::Sandbox::clearFolder(box.logDir);
    fuzz::Sandbox::clearFolder(box.uploadDir);

    const auto parts = fuzz::Parts(fuzz::Bytes(data, size));
    // With eight parts, 0 to 5 take the fixed names, 6 becomes b1.txt and 7 becomes b2.txt. Empty
    // input still gives one empty part, so tovforum.txt is always written.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string name =
            i < std::size(kFiles) ? kFiles[i] : "b" + std::to_string(i - std::size(kFiles) + 1) + ".txt";
        const std::string path = common::JoinPath(box.uploadDir, name);
        fuzz::Sandbox::writeFile(path, parts[i]);
        // Every part, bodies included, goes through the instruction reader here, whether or not
        // the patrol gets as far as opening it.
        for (const std::string& line : standin::ReadInstruction(path).lines) (void)standin::InstructionFields(line);
    }
    // Taken after the parts are written and before the patrol, so the input's own files are not
    // counted as new.
    const std::set<std::string> uploaded = FileNames(box.uploadDir);

    const standin::TerminalPlaces places{box.systemDir, box.terminalDir, serviceDir};
    (void)standin::RunHost("\"tovascii\"", places, common::Clock::Fixed({{1997, 4, 15}, 9, 0, 0}), nullptr);

    // Only added names abort; a file the patrol removed or rewrote passes.
    for (const std::string& name : FileNames(box.uploadDir))
        if (!uploaded.contains(name)) std::abort();
    (void)FileNames(box.logDir);
    box.checkContained();
    return 0;
}
