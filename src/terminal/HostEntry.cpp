/*
 * Reads or changes the host section by loading the whole hideterm.ini, editing it in memory and
 * writing it back, so each call starts from the file's current state.
 */
#include "terminal/HostEntry.h"

#include "terminal/CommunicationSettings.h"
#include "terminal/TerminalSettings.h"
#include "ui/FatalError.h"

namespace terminal {

HostSettings ReadHostSettings(context::App& app) { return TerminalIni::Read(app).host(); }

void WriteHostEntry(context::App& app) {
    TerminalIni ini = TerminalIni::Read(app);
    ini.addHostEntry();
    ini.write(app);
}

void WriteHostSettings(context::App& app, const HostSettings& host) {
    TerminalIni ini = TerminalIni::Read(app);
    ini.storeHostSettings(host);
    ini.write(app);
}

void RegisterHost(context::App& app) {
    try {
        // An entry whose patrol script is missing is completed by the window, not doubled.
        if (!HostEntryPresent(app)) WriteHostEntry(app);
    } catch (const common::FileError& error) {
        ui::ReportFatalError(app.host, error);
        // After a file error the window is not opened, as it would read the same file.
        return;
    }
    OpenCommunicationSettings(app, false);
}

}  // namespace terminal
