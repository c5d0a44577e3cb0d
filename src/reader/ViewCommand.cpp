/*
 * Prints a log as tab-separated records for the command line: a B record for a base note, followed
 * by an R record for each of its responses, with the full texts on request. RunView checks the
 * arguments and the file, builds the view, groups the responses by base note and then writes. It
 * returns 0 when done, 1 when the log cannot be read or the view is not built, and 2 for wrong
 * arguments.
 */
#include "reader/ViewCommand.h"

#include <algorithm>
#include <ostream>
#include <vector>

#include "common/Text.h"
#include "common/TextFile.h"
#include "reader/LogView.h"
#include "store/ForumRegistry.h"

namespace reader {

namespace {

// A field never holds the separator.
std::string Field(std::string text) {
    std::replace(text.begin(), text.end(), '\t', ' ');
    return text;
}

void PrintText(std::ostream& out, const std::string& text) {
    // The leading tab tells text lines from records, which start with a letter. The test is <= so
    // that an empty text still gives one line, and "a\r\n" gives "a" and an empty one.
    for (std::size_t pos = 0; pos <= text.size();) {
        const std::size_t end = std::min(text.find("\r\n", pos), text.size());
        out << '\t' << text.substr(pos, end - pos) << '\n';
        pos = end + 2;
    }
}

}  // namespace

int RunView(context::App& app, const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // args[0] is the command's own name, so three arguments are the plain form and a fourth must
    // be --text.
    const bool withText = args.size() == 4 && args[3] == "--text";
    if (args.size() != 3 && !withText) {
        err << "usage: view LOG FORUM-ID [--text]\n";
        return 2;
    }
    const std::string& log = args[1];
    if (const std::string problem = common::ReadProblem(log); !problem.empty()) {
        err << log << ": " << problem << '\n';
        return 1;
    }
    LogView view(app, args[2], store::ForumTitle(app, args[2]), log);
    if (!BuildView(app, view)) return 1;
    // Each base note's responses, in view order.
    std::vector<std::vector<std::size_t>> responsesOf(view.baseNotes.size());
    for (std::size_t r = 0; r < view.responses.size(); ++r) responsesOf[view.responses[r].baseNote].push_back(r);
    for (std::size_t b = 0; b < view.baseNotes.size(); ++b) {
        const ViewBaseNote& base = view.baseNotes[b];
        out << "B\t" << base.number << '\t' << Field(base.title) << '\t' << Field(base.authorId) << '\t'
            << Field(base.handle) << '\t' << base.responses << '\n';
        if (withText) PrintText(out, base.text);
        for (const std::size_t r : responsesOf[b]) {
            const ViewResponse& response = view.responses[r];
            out << "R\t" << base.number << '\t' << common::NumericValue(response.number) << '\t'
                << Field(response.authorId) << '\t' << Field(response.handle) << '\t' << Field(response.date) << '\t'
                << response.bytes << '\t' << Field(response.summary.text()) << '\n';
            if (!withText) continue;
            bool cut = false;
            // Messages are counted from 1 in texts and from 0 in responses, hence r + 1.
            PrintText(out, view.texts.shown(r + 1, app.settings.logmaxline, cut));
        }
    }
    return 0;
}

}  // namespace reader
