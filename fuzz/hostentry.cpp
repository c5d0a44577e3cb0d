// The terminal's hideterm.ini damaged: adding the host entry and storing the
// host settings never crash, and afterwards the host section holds the values
// and a second store is a fixed point.
#include <cstdlib>

#include "FuzzSandbox.h"
#include "terminal/HostEntry.h"
#include "terminal/TerminalSettings.h"
#include "ui/ScriptedHost.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::Sandbox& box = fuzz::Sandbox::Get();
    ui::ScriptedHost host;
    context::App app(host, box.systemDir);
    box.prepare(app);
    const std::string ini = app.terminalIniPath();
    const std::string_view bytes = fuzz::Bytes(data, size);

    fuzz::Sandbox::writeFile(ini, bytes);
    (void)terminal::ReadHostSettings(app);
    terminal::WriteHostEntry(app);
    if (!terminal::HostEntryPresent(app)) std::abort();

    fuzz::Sandbox::writeFile(ini, bytes);
    const terminal::HostSettings stored{"03-1234-5678", "03 1234 5679", 38400};
    terminal::WriteHostSettings(app, stored);
    const terminal::HostSettings read = terminal::ReadHostSettings(app);
    if (read.dialNo != "0312345678" || read.dialNo2 != "0312345679" || read.baudrate != 38400) std::abort();
    // Storing the same values again changes nothing.
    const common::Lines once = common::ReadLines(ini);
    terminal::WriteHostSettings(app, stored);
    if (common::ReadLines(ini) != once) std::abort();
    box.checkContained();
    return 0;
}
