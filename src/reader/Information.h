#pragma once
// The information bulletins, in the folder "sysinfo" of the program directory:
//   %97-04.log     every bulletin capture registered in April 1997
//   ascinfo.log    the store copy of the latest capture
// A bulletin (an information item) begins at its header: a line holding
// "Title:" followed by one holding both "Bytes:" and "Date:".
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "context/App.h"

namespace reader {

inline constexpr const char* kInformationCapture = "ascinfo.log";
inline constexpr const char* kInformationFolder = "sysinfo";

// The last four lines read, lines()[0] the oldest.
class InformationWindow {
public:
    void push(std::string line);
    const std::array<std::string, 4>& lines() const { return m_lines; }
    // The two oldest lines form a header.
    bool isHeader() const;

private:
    std::array<std::string, 4> m_lines;
};

// Whether the line ends the bulletins of a capture: the prompt after them, or
// the info command that begins the next capture. The lines from it up to the
// next header (such as the service's reply when there is no new information)
// belong to no bulletin.
bool EndsBulletins(std::string_view line);

struct InformationItem {
    std::string title;
    std::string text;  // lines joined with CR LF, each preceded by one
    bool operator==(const InformationItem&) const = default;
};

// Appends the capture (ascinfo.log in the log directory) to the month's
// archive; true when it holds a bulletin, else false after the message, the
// capture then removed (the archive holds it). File errors throw common::FileError.
bool RegisterInformation(context::App& app);

// The bulletins of a log as syssel lists them; nullopt, after the message, when
// the log is missing. Reading errors throw common::FileError.
std::optional<std::vector<InformationItem>> ReadInformationList(context::App& app, const std::string& path);

}  // namespace reader
