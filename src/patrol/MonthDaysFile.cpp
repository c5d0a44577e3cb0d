/*
 * Keeps the day marks of monthly forums in forum.sch. Reading stops at the first line with the
 * forum's ID. Writing rebuilds the file without that forum's old lines and appends the new one, so
 * a stored forum moves to the end.
 */
#include "patrol/MonthDaysFile.h"

#include <algorithm>

#include "common/Record.h"
#include "common/Text.h"
#include "common/TextFile.h"

namespace patrol {

namespace {

constexpr std::size_t kDays = 31;

std::string ForumIdOf(const std::string& line) { return common::SplitRecord(line).front(); }

// Plain text stays plain: a double quote would change how the line splits.
std::string Plain(std::string_view text) {
    std::string out(text);
    std::replace(out.begin(), out.end(), '"', ' ');
    return out;
}

}  // namespace

std::optional<MonthDays> ReadMonthDays(const context::App& app, std::string_view forumId) {
    const std::string path = app.dataPath(kMonthDaysFile);
    if (!common::FileExists(path)) return std::nullopt;
    for (const std::string& line : common::ReadLines(path)) {
        const common::Fields fields = common::SplitRecord(line);
        if (fields.size() < 2 || fields[0] != forumId) continue;
        MonthDays days{};
        // Counted from the end, because a comma in the name adds fields: 33 fields start at 2, 34
        // start at 34 - 31 = 3. A line with fewer marks leaves its remaining days false.
        const std::size_t first = fields.size() > kDays + 2 ? fields.size() - kDays : 2;
        for (std::size_t i = first; i < fields.size(); ++i) days[i - first] = common::Trim(fields[i]) == "1";
        return days;
    }
    return std::nullopt;
}

void WriteMonthDays(context::App& app, std::string_view forumId, std::string_view forumName, const MonthDays& days) {
    const std::string path = app.dataPath(kMonthDaysFile);
    common::Lines lines;
    if (common::FileExists(path)) {
        for (std::string& line : common::ReadLines(path)) {
            // Blank lines are dropped too, so they disappear from the file with this rewrite.
            if (!line.empty() && ForumIdOf(line) != forumId) lines.push_back(std::move(line));
        }
    }
    std::string line = Plain(forumId) + "," + Plain(forumName);
    for (bool on : days) line += on ? ",1" : ",0";
    lines.push_back(std::move(line));
    common::RewriteLines(path, lines);
}

}  // namespace patrol
