#pragma once
// The search of the whole store: every line of a stored message that holds
// the text, with the message it belongs to. The latest captures are left
// out: what they hold was filed into the other stored files as well.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/Clock.h"
#include "context/App.h"
#include "store/StoredMessageFiles.h"

namespace search {

struct Query {
    std::string text;    // UTF-8
    std::string forum;   // a forum ID, "mail" or "sysinfo"; "" for all
    std::string author;  // a user ID; "" for all
    std::optional<common::Date> since, until;
    bool loose = false;  // case and full-width letters and digits folded
};

struct Hit {
    std::string forumId;  // the forum ID, "mail" or "sysinfo"
    long long baseNote = 0;
    std::string response = "0";
    std::string authorId, handle;
    std::string date;  // yyyy-mm-dd, or as stored when it is no date
    std::string title;
    long long bytes = 0;
    std::string line;  // the matched line
    store::StoredKind kind = store::StoredKind::Forum;
    std::string path;
    std::uint64_t messageOffset = 0, lineOffset = 0;
};

struct SearchReport {
    long long hits = 0;
    // The first file that could not be read, with the reason; the others are still searched.
    std::string failedPath, failure;
};

// Forum ID, base note, response, author ID, handle, date and the line, tab-separated.
std::string TabSeparated(const Hit& hit);
// TabSeparated onto the end of `out`.
void AppendTabSeparated(std::string& out, const Hit& hit);

// The text of the hit's message as the message window shows it: its lines
// up to the next header, each after CR LF; without the note header of a
// forum's message; a mail as the mail window shows it. File errors throw
// common::FileError.
std::string MessageText(const settings::Settings& settings, const Hit& hit);

// Calls onHit for each hit in store order until it returns false.
SearchReport SearchStore(context::App& app, const Query& query, const std::function<bool(const Hit&)>& onHit);
// The hits as TabSeparated lines, each ending in "\n", handed on a file at a
// time in store order until onLines returns false.
SearchReport SearchStoreLines(context::App& app, const Query& query,
                              const std::function<bool(std::string_view lines)>& onLines);

}  // namespace search
