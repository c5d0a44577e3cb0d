/*
 * Finds the monthly past logs of one base note and walks among them in time order. MonthOf takes
 * year and month from fixed positions in the file name, and Order turns them into one running
 * number that the comparisons and the walk share. The current month comes from the path given and
 * need not be in the list.
 */
#include "reader/PastLogMonths.h"

#include <algorithm>

#include "common/Clock.h"
#include "common/Path.h"
#include "common/Text.h"
#include "common/TextFile.h"
#include "store/LogName.h"
#include "store/PastLog.h"

namespace reader {

namespace {

PastLogMonth MonthOf(const std::string& path) {
    const std::string name = common::FileNamePart(path);
    return {common::FullYear(static_cast<int>(common::NumericValue(common::Mid(name, 5, 2)))),
            static_cast<int>(common::NumericValue(common::Mid(name, 7, 2))), path};
}

// Neighbouring months differ by exactly one, across a year's end too: December 2023 gives 24288
// and January 2024 gives 24289. This holds only for months 1 to 12.
int Order(int year, int month) { return year * 12 + month; }
int Order(const PastLogMonth& m) { return Order(m.year, m.month); }

}  // namespace

std::vector<PastLogMonth> BaseNotePastLogs(const context::App& app, const std::string& logName, long long baseNote) {
    const std::string code = store::BaseNoteLogCode(baseNote);
    // Without a code the pattern below would be "%*.log" and would match the logs of other base
    // notes.
    if (code.empty()) return {};
    const std::string folder = store::StoreFolderPath(app, logName);
    std::vector<PastLogMonth> months;
    for (const std::string& name : common::FileNamesMatching(folder, "%" + code + "*.log"))
        months.push_back(MonthOf(common::JoinPath(folder, name)));
    return months;
}

MonthNavigation::MonthNavigation(std::vector<PastLogMonth> files, const std::string& currentPath)
    : m_current(MonthOf(currentPath)) {
    // A damaged name's month is never reached by the walk.
    for (PastLogMonth& m : files)
        if (m.month >= 1 && m.month <= 12) m_files.push_back(std::move(m));
}

bool MonthNavigation::hasEarlier() const {
    for (const PastLogMonth& m : m_files)
        if (Order(m) < Order(m_current)) return true;
    return false;
}

bool MonthNavigation::hasLater() const {
    for (const PastLogMonth& m : m_files)
        if (Order(m) > Order(m_current)) return true;
    return false;
}

// The check comes first, so step runs only when there is a file for it to reach.
bool MonthNavigation::previous() { return hasEarlier() && step(-1); }
bool MonthNavigation::next() { return hasLater() && step(1); }

bool MonthNavigation::step(int direction) {
    // Month by month: January (order 12y + 1) steps back to December (12(y - 1) + 12).
    int lowest = Order(m_current), highest = lowest;
    for (const PastLogMonth& m : m_files) {
        lowest = std::min(lowest, Order(m));
        highest = std::max(highest, Order(m));
    }
    // The bounds include the current month and end the walk at the outermost file. From 24289 with
    // the nearest earlier file at 24286, it tries 24288 and 24287 in vain and stops at 24286.
    for (int order = Order(m_current) + direction; order >= lowest && order <= highest; order += direction) {
        for (const PastLogMonth& m : m_files) {
            if (Order(m) != order) continue;
            m_current = m;
            return true;
        }
    }
    return false;
}

}  // namespace reader
