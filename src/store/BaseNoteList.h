#pragma once
// L.dat, a forum's base-note list. The first record names the forum and says
// whether its base notes may be answered; one record per base note follows,
// in order of addition:
//   "パソコン通信","basemakeok"      forum title, flag
//   "12","Title","none","QLB12345"   number (quoted when added, bare once the
//                                    list was rewritten), title, write flag
//                                    ("readonly" or anything else), creator
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/Record.h"
#include "context/App.h"

namespace store {

struct BaseNoteEntry {
    long long number = 0;
    std::string title;
    std::string flag;
    std::string creator;
    bool operator==(const BaseNoteEntry&) const = default;
};

// The list in memory. The splitter keeps the current forum's list here and
// writes it when it moves on, which leaves the same file as rewriting it for
// every base note.
class BaseNoteList {
public:
    // Nothing when the file is missing.
    static std::optional<BaseNoteList> Read(const std::string& path);

    // True when the first line is no record of two fields or an entry no record of four.
    bool damaged() const { return m_damaged; }
    const common::Fields& head() const { return m_head; }
    std::vector<BaseNoteEntry> entries() const;
    bool contains(long long number) const { return m_byNumber.count(number) > 0; }
    // Of the first entry of that number; "" when there is none.
    std::string title(long long number) const;

    // AddBaseNoteEntry: appended unless the number is listed already.
    void add(long long number, std::string_view title, std::string_view flag, std::string_view creator);
    // UpdateBaseNoteEntry: the entries of the number replaced, or one appended.
    void update(long long number, std::string_view title, std::string_view flag, std::string_view creator);
    // ApplyIndexEntry: as update, after dropping the entries numbered 0;
    // true when a listed title changed.
    bool applyIndexEntry(long long number, std::string_view title, std::string_view flag, std::string_view creator);

    bool changed() const { return m_changed; }
    void save(const std::string& path) const;

private:
    struct Entry {
        common::Fields fields;
        std::string line;  // as it stands in the file until the list is rewritten
    };

    long long numberOf(const Entry& entry) const;
    void replaceOrAppend(long long number, std::string_view title, std::string_view flag, std::string_view creator);
    void index();

    std::string m_headLine;
    common::Fields m_head;
    std::vector<Entry> m_entries;
    std::unordered_map<long long, std::vector<std::size_t>> m_byNumber;
    // Entries before this one are written as records from their fields.
    std::size_t m_rewritten = 0;
    bool m_damaged = false;
    bool m_changed = false;
};

// Creates L.dat with its first record only; an existing list is left as it is.
void CreateBaseNoteList(const std::string& path, std::string_view forumTitle);

// The operations on a forum's L.dat (and L.scr); each reads the
// file and writes it back.
void AddBaseNoteEntry(const context::App& app, std::string_view forumId, long long number, std::string_view title,
                      std::string_view flag, std::string_view creator);
void UpdateBaseNoteEntry(const context::App& app, std::string_view forumId, long long number, std::string_view title,
                         std::string_view flag, std::string_view creator);
void ApplyIndexEntry(const context::App& app, std::string_view forumId, long long number, std::string_view title,
                     std::string_view flag, std::string_view creator);
std::string BaseNoteTitle(const context::App& app, std::string_view forumId, long long number);

}  // namespace store
