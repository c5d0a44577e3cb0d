#pragma once
// Finds note headers in the window of raw lines. A header's lines begin with
// known texts, so the raw bytes are compared first and only a window that
// passes is decoded and tested in full: a capture's text lines are never
// decoded.
#include <array>
#include <functional>
#include <string>

#include "context/App.h"
#include "settings/Settings.h"
#include "store/LineWindow.h"
#include "store/NoteHeader.h"

namespace store {

class HeaderFinder {
public:
    // The fixed patterns of the splitter.
    static HeaderFinder Fixed();
    // The log-splitting keywords of the settings, which must outlive the finder.
    static HeaderFinder Keywords(const settings::Settings& settings);

    // The decoded lines when the window holds a header, else nullptr.
    const HeaderLines* match(const LineWindow& window);

private:
    HeaderFinder() = default;

    std::array<std::string, 4> m_leading;  // CP932 bytes each line must begin with
    const settings::Settings* m_keywords = nullptr;
    HeaderLines m_lines;
};

// Called after each line with the window and the header it holds (nullptr
// when none); returning false stops the reading.
using LineHandler = std::function<bool(const LineWindow& window, const HeaderLines* header)>;

// Reads a log once, line by line, running the shared yield routine after
// every line. `window` starts empty on the log and is left as it stands
// after the last line read.
void ScanLog(context::App& app, const std::string& path, HeaderFinder& headers, LineWindow& window,
             const LineHandler& onLine);

}  // namespace store
