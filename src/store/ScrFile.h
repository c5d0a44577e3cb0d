#pragma once
// L.scr, an optional per-forum table of base-note records that the program
// never creates; it only keeps the titles in step with L.dat:
//   37 fields: field 1 text, field 2 base-note number, field 3 its title,
//   fields 4 to 37 texts.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Record.h"
#include "context/App.h"

namespace store {

class ScrFile {
public:
    // Nothing when the file is missing.
    static std::optional<ScrFile> Read(const std::string& path);

    // The records of the number get the title in field 3.
    void setTitle(long long number, std::string_view title);
    bool changed() const { return m_last.has_value(); }
    // Every field quoted, the number of the last change bare: the file a
    // rewrite for each change would leave.
    void save(const std::string& path) const;

private:
    std::vector<common::Fields> m_records;
    std::optional<long long> m_last;
};

std::string ScrPath(const context::App& app, std::string_view logName);
// UpdateBaseNoteEntry's part on L.scr; nothing when there is no L.scr.
void UpdateScrTitle(const context::App& app, std::string_view logName, long long number, std::string_view title);

}  // namespace store
