/*
 * Repairs data files written by older releases, chosen by the version text of the older settings.
 * RepairOldData shortens that text to a comparable prefix and runs at most one of two repairs:
 * blanking quote pairs in the data files or dropping repeated base-note records. Both rewrite a
 * file by reading it whole, writing the new lines to a work file and then replacing the original.
 */
#include "app/OldDataRepair.h"

#include <filesystem>
#include <set>

#include "common/Path.h"
#include "common/Record.h"
#include "common/Text.h"
#include "common/TextFile.h"
#include "settings/Settings.h"
#include "store/ForumRegistry.h"
#include "store/LogName.h"
#include "ui/FatalError.h"

namespace app {

namespace {

using ui::Icon;

// Both constants are 16 characters long, and RepairOldData relies on that when it cuts the older
// version to the length of this one.
constexpr std::string_view kFirstSoundVersion = "Quillbay ver0.95";
constexpr std::string_view kDoublingVersion = "Quillbay ver0.97";

// Rewrites `path` line by line through dummy.dat in the same folder.
void RewriteThroughDummy(const context::App& app, const std::string& path,
                         const std::function<void(const common::Lines&, common::LineWriter&)>& write) {
    const common::Lines lines = common::ReadLines(path);
    const std::string dummy = app.dataPath("dummy.dat");
    common::LineWriter writer(dummy);
    write(lines, writer);
    // The work file must be complete and closed before it takes the place of the original, which
    // is untouched up to the next step.
    writer.close();
    common::ReplaceFile(dummy, path);
}

std::string BlankQuotePairs(std::string line) {
    // Two blanks for two quotes keep the length of the line and the position of what follows. The
    // search restarts after each replacement and ends because each round removes two quotes: three
    // quotes in a row become two blanks and one quote.
    for (std::size_t at; (at = line.find("\"\"")) != std::string::npos;) line.replace(at, 2, "  ");
    return line;
}

void BlankQuotePairsInDataFiles(context::App& app) {
    namespace fs = std::filesystem;
    // The paths are collected before anything is rewritten, because the rewriting creates and
    // replaces files in the very directory being listed.
    std::vector<std::string> files;
    std::error_code ec;
    for (fs::directory_iterator it(common::FsPath(app.settings.tovdir), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = common::PathText(it->path().filename());
        // dummy.dat is the work file itself; rewriting it would read and write the same file.
        if (it->is_regular_file(ec) && common::MatchesPattern(name, "*.dat") && !common::SameText(name, "dummy.dat"))
            files.push_back(common::PathText(it->path()));
    }
    // A listing that broke off is reported before the first file is changed, so the repair does
    // not run on part of the files.
    if (ec)
        throw common::FileError(common::FileError::Kind::Other, app.settings.tovdir, "cannot list: " + ec.message());
    long count = 0;
    for (const std::string& file : files) {
        RewriteThroughDummy(app, file, [](const common::Lines& lines, common::LineWriter& writer) {
            for (const std::string& line : lines) writer.write(BlankQuotePairs(line));
        });
        app.yield(++count);
    }
}

void DropDoubledBaseNotes(context::App& app) {
    long count = 0;
    for (const store::ForumRecord& forum : store::ReadForums(app)) {
        const std::string list = store::BaseNoteListPath(app, store::LogName(app, forum.id));
        if (!common::FileExists(list)) continue;
        RewriteThroughDummy(app, list, [](const common::Lines& lines, common::LineWriter& writer) {
            // Made anew for each list, so the same number in two forums is no duplicate.
            std::set<long long> written;
            for (std::size_t i = 0; i < lines.size(); ++i) {
                if (i == 0) {
                    // The first line is copied as it stands and is not checked as a record.
                    writer.write(lines[0]);
                    continue;
                }
                const common::Fields f = common::SplitRecordBlankingQuotes(lines[i]);
                if (f.size() != 4) continue;  // no base-note record
                const long long number = common::NumericValue(f[0]);
                // The range is tested first, so only numbers from 0 to 9999 enter the set. insert
                // reports false for a number already there: of the records 12, 13, 12 the first
                // two stay.
                if (number < 0 || number > 9999 || !written.insert(number).second) continue;
                writer.write(common::FormatRecord({number, f[1], f[2], f[3]}));
            }
        });
        app.yield(++count);
    }
}

}  // namespace

void RepairOldData(context::App& app, const std::string& olderVersion) {
    if (olderVersion.empty()) return;
    // Cutting off what follows the number lets a text such as "Quillbay ver0.97a" count as
    // ver0.97.
    const std::string version = common::Left(olderVersion, common::CharLength(kFirstSoundVersion));
    ui::ReportingFileErrors(app.host, [&] {
        // A plain text comparison orders the versions correctly while their numbers have the same
        // width: "ver0.94" sorts before "ver0.95". A version below this one cannot equal ver0.97,
        // so the two repairs exclude each other.
        if (version < kFirstSoundVersion) {
            app.host.message("以前のバージョンのバグによって生成された異常データをサーチして排除します。",
                             "TOV警察の出動", Icon::Exclamation);
            BlankQuotePairsInDataFiles(app);
        }
        if (version == kDoublingVersion) {
            app.host.message("Quillbay ver0.97のﾊﾞｸﾞによって生成された重複登録されたﾍﾞｰｽﾉｰﾄをサーチして排除します。",
                             "TOV警察の出動", Icon::Exclamation);
            DropDoubledBaseNotes(app);
        }
    });
}

}  // namespace app
