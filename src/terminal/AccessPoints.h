#pragma once
// tellist.txt, the service's access-point list shipped beside the program
// (read only). One access point per line, five record fields:
//   1 area name          such as 東京
//   2 speed text         such as 2400/9600
//   3 network name       (shown nowhere)
//   4 telephone number   as printed, such as 03-3451-0101
//   5 access kind        0, 1 or 2: picks the patrol script variant quilbay<kind>.scr
// Lines without exactly five fields are skipped.
#include <string>
#include <string_view>
#include <vector>

#include "context/App.h"

namespace terminal {

// The service's central access points: public numbers, not secrets. A new host
// entry dials the first two; the switch to the new access list moves to the
// other two.
inline constexpr const char* kCentralDialNo = "0334510101";
inline constexpr const char* kCentralDialNo2 = "0334510102";
inline constexpr const char* kNewListDialNo = "0354560101";
inline constexpr const char* kNewListDialNo2 = "0354560102";

struct AccessPoint {
    std::string area;
    std::string speed;
    std::string number;
    std::string kind;

    // What the number lists show: area, number and speed.
    std::string displayText() const;
};

// A telephone number as the terminal dials it: "-" and blanks removed.
std::string PlainNumber(std::string_view number);

std::string AccessListPath(const context::App& app);  // tellist.txt in the program directory
// Throws common::FileError (NotFound when the list is missing).
std::vector<AccessPoint> ReadAccessPoints(const std::string& path);

// The service's new access list, tellist2.txt, takes the place of tellist.txt
// (kept as tellist.old) once its date has come. True when it did.
bool SwitchAccessList(context::App& app);

}  // namespace terminal
