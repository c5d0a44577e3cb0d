/*
 * Reads a forum's base-note list into memory, changes it there and writes it back, keeping the
 * text of each line beside its split fields. The free functions at the end find the list through
 * the forum's log name and change nothing when that name is unusable or the list is missing.
 * Adding keeps the text of older lines, while updating marks all entries for rewriting from their
 * fields. A map from note number to positions in the entry vector serves the lookups, so it must
 * follow any change to that vector.
 */
#include "store/BaseNoteList.h"

#include "common/Record.h"
#include "common/Text.h"
#include "common/TextFile.h"
#include "store/LogName.h"
#include "store/ReadCheck.h"
#include "store/ScrFile.h"
#include "store/StoreFileNames.h"

namespace store {

namespace {

// A text as a reader gets it back from the file: quote-blanked.
std::string Blanked(std::string_view text) {
    // QuoteText puts a quote at each end, so cutting one character off both ends leaves just the
    // blanked text. Fields held in memory then equal what a later read of the saved file would
    // give.
    const std::string quoted = common::QuoteText(text);
    return quoted.substr(1, quoted.size() - 2);
}

common::Fields EntryFields(long long number, std::string_view title, std::string_view flag, std::string_view creator) {
    return {std::to_string(number), Blanked(title), Blanked(flag), Blanked(creator)};
}

// The list of a forum, when the forum has one.
std::optional<std::string> ListPath(const context::App& app, std::string_view forumId) {
    const std::string logName = LogName(app, forumId);
    if (!IsUsableLogName(logName)) return std::nullopt;
    return BaseNoteListPath(app, logName);
}

}  // namespace

std::optional<BaseNoteList> BaseNoteList::Read(const std::string& path) {
    if (!common::FileExists(path)) return std::nullopt;
    BaseNoteList list;
    common::LineReader reader(path);
    std::string line;
    if (reader.next(line)) {
        list.m_head = common::SplitRecord(line);
        list.m_damaged = !common::IsValidRecord(line, 2);
        list.m_headLine = std::move(line);
    } else {
        list.m_damaged = true;
    }
    while (reader.next(line)) {
        if (!common::IsValidRecord(line, 4)) list.m_damaged = true;
        // Braced initialisation runs left to right, so the line is split before it is moved away.
        Entry entry{common::SplitRecord(line), std::move(line)};
        list.m_entries.push_back(std::move(entry));
    }
    list.index();
    return list;
}

std::vector<BaseNoteEntry> BaseNoteList::entries() const {
    std::vector<BaseNoteEntry> out;
    for (const Entry& entry : m_entries) {
        const common::Fields& f = entry.fields;
        // A damaged line may have fewer than four fields; the missing ones come out as empty
        // strings.
        auto field = [&f](std::size_t i) { return i < f.size() ? f[i] : std::string(); };
        out.push_back({numberOf(entry), field(1), field(2), field(3)});
    }
    return out;
}

std::string BaseNoteList::title(long long number) const {
    auto found = m_byNumber.find(number);
    if (found == m_byNumber.end()) return {};
    // index() and the appends push positions in ascending order, so front() is the entry nearest
    // the top of the file.
    const common::Fields& fields = m_entries[found->second.front()].fields;
    return fields.size() > 1 ? fields[1] : std::string();
}

void BaseNoteList::add(long long number, std::string_view title, std::string_view flag, std::string_view creator) {
    if (contains(number)) return;
    common::Fields fields = EntryFields(number, title, flag, creator);
    std::string line = common::FormatRecord({fields[0], fields[1], fields[2], fields[3]});
    m_byNumber[number].push_back(m_entries.size());
    m_entries.push_back({std::move(fields), std::move(line)});
    m_changed = true;
}

void BaseNoteList::update(long long number, std::string_view title, std::string_view flag, std::string_view creator) {
    replaceOrAppend(number, title, flag, creator);
    // Replaced entries hold an outdated line and appended ones an empty line, so the mark moves to
    // the end and save() takes all of them from their fields. With 3 entries an update sets it to
    // 3; a later add() makes a fourth, which save() writes from its line.
    m_rewritten = m_entries.size();
    m_changed = true;
}

bool BaseNoteList::applyIndexEntry(long long number, std::string_view title, std::string_view flag,
                                   std::string_view creator) {
    if (m_byNumber.count(0) > 0) {
        std::erase_if(m_entries, [this](const Entry& entry) { return numberOf(entry) == 0; });
        // Erasing shifts the positions of later entries, which would leave the map pointing at
        // wrong ones.
        index();
    }
    bool titleChanged = false;
    auto found = m_byNumber.find(number);
    if (found != m_byNumber.end()) {
        for (std::size_t i : found->second) {
            const common::Fields& fields = m_entries[i].fields;
            // Compared before update() overwrites the fields, and against the blanked title,
            // because the stored one is blanked: a raw title holding a quote would otherwise count
            // as changed each time. A number not listed yet gives false.
            if ((fields.size() > 1 ? fields[1] : std::string()) != Blanked(title)) titleChanged = true;
        }
    }
    update(number, title, flag, creator);
    return titleChanged;
}

void BaseNoteList::save(const std::string& path) const {
    common::RewriteFile(path, [this](common::LineWriter& out) {
        out.write(m_headLine);
        for (std::size_t i = 0; i < m_entries.size(); ++i) {
            const Entry& entry = m_entries[i];
            if (i >= m_rewritten) {
                out.write(entry.line);
                continue;
            }
            std::vector<common::RecordField> fields(entry.fields.begin(), entry.fields.end());
            // The number goes through numberOf(), so a quoted "12" is written back as a bare 12.
            fields[0] = common::RecordField::Bare(std::to_string(numberOf(entry)));
            out.write(common::FormatRecord(fields));
        }
    });
}

long long BaseNoteList::numberOf(const Entry& entry) const { return common::NumericValue(entry.fields[0]); }

void BaseNoteList::replaceOrAppend(long long number, std::string_view title, std::string_view flag,
                                   std::string_view creator) {
    auto found = m_byNumber.find(number);
    if (found != m_byNumber.end()) {
        // Duplicates of a number are all overwritten alike. The line member is not refreshed here,
        // so update() has to move m_rewritten afterwards.
        for (std::size_t i : found->second) m_entries[i].fields = EntryFields(number, title, flag, creator);
        return;
    }
    m_byNumber[number].push_back(m_entries.size());
    m_entries.push_back({EntryFields(number, title, flag, creator), {}});
}

void BaseNoteList::index() {
    m_byNumber.clear();
    for (std::size_t i = 0; i < m_entries.size(); ++i) m_byNumber[numberOf(m_entries[i])].push_back(i);
}

void CreateBaseNoteList(const std::string& path, std::string_view forumTitle) {
    if (common::FileExists(path)) return;
    common::WriteLines(path, {common::FormatRecord({std::string(forumTitle), kBaseNoteMakeOk})});
}

void AddBaseNoteEntry(const context::App& app, std::string_view forumId, long long number, std::string_view title,
                      std::string_view flag, std::string_view creator) {
    const auto path = ListPath(app, forumId);
    if (!path) return;
    std::optional<BaseNoteList> list = BaseNoteList::Read(*path);
    if (!list || list->contains(number)) return;
    // Appended: the lines before it stay as they are.
    common::AppendLines(
        *path,
        {common::FormatRecord({std::to_string(number), std::string(title), std::string(flag), std::string(creator)})});
}

void UpdateBaseNoteEntry(const context::App& app, std::string_view forumId, long long number, std::string_view title,
                         std::string_view flag, std::string_view creator) {
    const auto path = ListPath(app, forumId);
    if (!path) return;
    std::optional<BaseNoteList> list = BaseNoteList::Read(*path);
    if (!list) return;
    list->update(number, title, flag, creator);
    list->save(*path);
    UpdateScrTitle(app, LogName(app, forumId), number, title);
}

void ApplyIndexEntry(const context::App& app, std::string_view forumId, long long number, std::string_view title,
                     std::string_view flag, std::string_view creator) {
    const auto path = ListPath(app, forumId);
    if (!path) return;
    std::optional<BaseNoteList> list = BaseNoteList::Read(*path);
    if (!list) return;
    const bool titleChanged = list->applyIndexEntry(number, title, flag, creator);
    list->save(*path);
    // Read checks are reset only when a listed title differs, so applying the same index entry
    // again leaves them alone.
    if (titleChanged) ResetReadChecks(StoreFolderPath(app, LogName(app, forumId)), {number});
}

std::string BaseNoteTitle(const context::App& app, std::string_view forumId, long long number) {
    // Number 0 gets no title even when the list has entries numbered 0, and no file is read for
    // it.
    if (number == 0) return {};
    const auto path = ListPath(app, forumId);
    if (!path) return {};
    std::optional<BaseNoteList> list = BaseNoteList::Read(*path);
    return list ? list->title(number) : std::string();
}

}  // namespace store
