#pragma once
// The months of one base note's past-log files L\%CNNYYMM.log, for browsing
// its history month by month. Years are two-digit numbers throughout.
#include <string>
#include <vector>

#include "context/App.h"

namespace reader {

struct PastLogMonth {
    int year = 0;   // from characters 5-6 of the name, as common::FullYear reads them
    int month = 0;  // characters 7-8
    std::string path;
};

// Every past-log file of the base note in the forum's store folder, by name.
std::vector<PastLogMonth> BaseNotePastLogs(const context::App& app, const std::string& logName, long long baseNote);

// The current month among a base note's past-log files; 前月 and 翌月 move
// month by month (January to December of the year before, December to January
// of the next) until a file of that month exists.
class MonthNavigation {
public:
    MonthNavigation(std::vector<PastLogMonth> files, const std::string& currentPath);

    const std::string& currentPath() const { return m_current.path; }
    bool hasEarlier() const;
    bool hasLater() const;
    // False, staying where it is, when there is none.
    bool previous();
    bool next();

private:
    bool step(int direction);

    std::vector<PastLogMonth> m_files;
    PastLogMonth m_current;
};

}  // namespace reader
