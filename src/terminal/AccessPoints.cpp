/*
 * Reads the access-point list into AccessPoint values, formats their numbers for display or
 * dialling, and puts a newer list in place when its day has come.
 */
#include "terminal/AccessPoints.h"

#include "common/Path.h"
#include "common/Record.h"
#include "common/Text.h"
#include "common/TextFile.h"

namespace terminal {

namespace {

// The day the service's new access list took effect.
constexpr common::Date kNewListDate{1995, 3, 27};

}  // namespace

std::string AccessPoint::displayText() const { return area + " " + number + " (" + speed + ")"; }

// For example, 03-3451-0101 becomes 0334510101.
std::string PlainNumber(std::string_view number) {
    std::string plain;
    for (char c : number) {
        if (c != '-' && c != ' ') plain += c;
    }
    return plain;
}

std::string AccessListPath(const context::App& app) { return app.dataPath("tellist.txt"); }

std::vector<AccessPoint> ReadAccessPoints(const std::string& path) {
    std::vector<AccessPoint> points;
    for (const std::string& line : common::ReadLines(path)) {
        if (!common::IsValidRecord(line, 5)) continue;
        // The check above makes sure f[4] exists; the network name in f[2] is dropped.
        common::Fields f = common::SplitRecord(line);
        points.push_back({common::Trim(f[0]), common::Trim(f[1]), common::Trim(f[3]), common::Trim(f[4])});
    }
    return points;
}

bool SwitchAccessList(context::App& app) {
    const std::string next = app.dataPath("tellist2.txt");
    // On 27 March 1995 itself the switch already happens, as only earlier days return false.
    if (app.clock.today() < kNewListDate || !common::FileExists(next)) return false;
    const std::string current = AccessListPath(app);
    const std::string old = app.dataPath("tellist.old");
    common::RemoveFile(old);
    // The current list becomes tellist.old before tellist2.txt takes its name; the other way round
    // its entries would be overwritten.
    if (common::FileExists(current)) common::ReplaceFile(current, old);
    common::ReplaceFile(next, current);
    return true;
}

}  // namespace terminal
