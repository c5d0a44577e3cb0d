/*
 * Runs the search from command arguments: they are parsed into a Query, the store's matching lines
 * go to `out` as they are handed on, and complaints go to `err`. The exit code is 0 for hits, 1
 * for none and 2 for bad arguments or a file error.
 */
#include "search/SearchCommand.h"

#include <ostream>

#include "common/TextFile.h"
#include "search/Search.h"

namespace search {

namespace {

constexpr const char* kUsage =
    "usage: search TEXT [--forum ID] [--author ID] [--since YYYY-MM-DD] [--until YYYY-MM-DD] [--loose]\n";

// The query of the arguments; false, after saying why, when they make none.
bool ParseQuery(const std::vector<std::string>& args, Query& query, std::ostream& err) {
    bool text = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Only the first text may come this way; a "--" after a text, or as the last argument,
        // falls through to the usage error. An empty text leaves `text` false.
        if (arg == "--" && i + 1 < args.size() && !text) {
            query.text = args[++i];  // a text that begins with "--"
            text = !query.text.empty();
            continue;
        }
        if (arg == "--loose") {
            query.loose = true;
            continue;
        }
        if (arg == "--forum" || arg == "--author" || arg == "--since" || arg == "--until") {
            // The next argument is the value whatever it looks like: "--forum --loose" searches
            // the forum "--loose".
            if (++i == args.size()) {
                err << arg << " needs a value\n" << kUsage;
                return false;
            }
            const std::string& value = args[i];
            if (arg == "--forum") query.forum = value;
            if (arg == "--author") query.author = value;
            if (arg == "--since" || arg == "--until") {
                const auto date = common::ParseDateText(value);
                if (!date) {
                    err << arg << ": not a date YYYY-MM-DD: " << value << '\n';
                    return false;
                }
                (arg == "--since" ? query.since : query.until) = date;
            }
            continue;
        }
        // A second text is refused rather than joined, so a text of several words must be one
        // argument.
        if (text || arg.empty() || arg.starts_with("--")) {
            err << kUsage;
            return false;
        }
        query.text = arg;
        text = true;
    }
    if (!text) err << kUsage;
    return text;
}

}  // namespace

int RunSearch(context::App& app, const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Query query;
    if (!ParseQuery(args, query, err)) return 2;
    SearchReport report;
    try {
        report = SearchStoreLines(app, query, [&](std::string_view lines) {
            out.write(lines.data(), static_cast<std::streamsize>(lines.size()));
            return true;
        });
    } catch (const common::FileError& e) {
        err << e.what() << '\n';
        return 2;
    }
    // One unreadable file makes the code 2 even when lines from other files were already written.
    if (!report.failure.empty()) {
        err << report.failure << '\n';
        return 2;
    }
    return report.hits > 0 ? 0 : 1;
}

}  // namespace search
