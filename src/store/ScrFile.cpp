/*
 * Keeps the titles of L.scr in step: Read loads the records, setTitle changes those of one number
 * and save rewrites the whole file. m_last carries the last number from setTitle to save.
 * RegistrationPass holds a ScrFile across many headers, while UpdateScrTitle does read, change and
 * write in one call.
 */
#include "store/ScrFile.h"

#include "common/Text.h"
#include "common/TextFile.h"
#include "store/LogName.h"

namespace store {

namespace {

// A record without a second field counts as number 0.
long long NumberOf(const common::Fields& record) { return record.size() > 1 ? common::NumericValue(record[1]) : 0; }

}  // namespace

std::optional<ScrFile> ScrFile::Read(const std::string& path) {
    if (!common::FileExists(path)) return std::nullopt;
    ScrFile file;
    common::LineReader reader(path);
    for (std::string line; reader.next(line);) {
        if (!line.empty()) file.m_records.push_back(common::SplitRecord(line));
    }
    return file;
}

void ScrFile::setTitle(long long number, std::string_view title) {
    for (common::Fields& record : m_records) {
        if (NumberOf(record) != number) continue;
        if (record.size() < 3) record.resize(3);
        record[2] = std::string(title);
    }
    m_last = number;
}

void ScrFile::save(const std::string& path) const {
    common::RewriteFile(path, [this](common::LineWriter& out) {
        for (const common::Fields& record : m_records) {
            std::vector<common::RecordField> fields(record.begin(), record.end());
            // setTitle has widened each record of this number to at least three fields, so
            // fields[1] exists. After titles for 12 and then 15, only 15 is written bare.
            if (m_last && NumberOf(record) == *m_last) fields[1] = common::RecordField::Bare(std::to_string(*m_last));
            out.write(common::FormatRecord(fields));
        }
    });
}

std::string ScrPath(const context::App& app, std::string_view logName) {
    return app.dataPath(std::string(logName) + ".scr");
}

void UpdateScrTitle(const context::App& app, std::string_view logName, long long number, std::string_view title) {
    if (!IsUsableLogName(logName)) return;
    const std::string path = ScrPath(app, logName);
    std::optional<ScrFile> file = ScrFile::Read(path);
    if (!file) return;
    file->setTitle(number, title);
    file->save(path);
}

}  // namespace store
