#pragma once
// File names of the program's own files, one constant each, so that no other
// code spells a platform's extension.
#include <string_view>

namespace platform {

#ifdef _WIN32
inline constexpr std::string_view kProgramFileName = "quillbay.exe";
inline constexpr std::string_view kTerminalFileName = "hideterm.exe";
// The file the archiver probe packs at start-up.
inline constexpr std::string_view kArchiverProbeSourceName = "qlbay.exe";
#else
inline constexpr std::string_view kProgramFileName = "quillbay";
inline constexpr std::string_view kTerminalFileName = "hideterm";
inline constexpr std::string_view kArchiverProbeSourceName = "qlbay";
#endif

inline constexpr std::string_view kHelpFileName = "quillbay.hlp";

// Every build of this program is a 32-bit-or-wider program, so the 32-bit choices always apply.
constexpr bool kIs32BitPlatform = true;

}  // namespace platform
