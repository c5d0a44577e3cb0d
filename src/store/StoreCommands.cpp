/*
 * Runs the split and registration commands over the files named on the command line. RunSplit and
 * RunRegisterLog hand ForEachFile a callback that processes one file, adds its counts to a summary
 * and returns whether the file succeeded. The summary is printed at the end whatever the status,
 * and the status becomes the command's result. CheckRegistered stands apart as a test of one forum
 * ID.
 */
#include "store/StoreCommands.h"

#include <ostream>

#include "common/Text.h"
#include "common/TextFile.h"
#include "store/ForumRegistry.h"
#include "store/LogRegistration.h"
#include "store/LogSplitter.h"

namespace store {

namespace {

constexpr int kUsageError = 2;

// One line per forum: what the splits of the command stored.
void PrintSummary(const std::vector<ForumSplitCount>& forums, std::ostream& out) {
    for (const ForumSplitCount& count : forums) {
        out << count.forumId << ": " << count.baseNotes << " base notes and " << count.responses
            << " responses stored, " << count.skipped << " messages skipped as stored before\n";
    }
}

// Runs `work` on every file named; false from it or a file that cannot be
// read makes the status 1.
template <typename Work>
int ForEachFile(const std::vector<std::string>& args, std::ostream& err, Work work) {
    // args[0] is the command itself, so args must not be empty.
    if (args.size() < 2) {
        err << args.front() << " needs at least one file\n";
        return kUsageError;
    }
    // A failure does not stop the loop: with the second of three files unreadable, the first and
    // third are still worked on and the status is 1.
    int status = 0;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string problem = common::ReadProblem(args[i]);
        if (!problem.empty()) {
            err << args[i] << ": " << problem << '\n';
            status = 1;
        } else if (!work(args[i])) {
            status = 1;
        }
    }
    return status;
}

}  // namespace

int RunSplit(context::App& app, const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::vector<std::string> files = args;
    CaptureEnd end = CaptureEnd::Whole;
    std::string forumId;
    // Options count only ahead of the first file name; the first other word ends the loop.
    for (bool options = true; options && files.size() > 1;) {
        if (files[1] == "--incomplete") {
            end = CaptureEnd::Cut;
            files.erase(files.begin() + 1);
        } else if (files[1] == "--forum" && files.size() > 2) {
            // Copied before the erase, which takes out both words: split --forum X a.log becomes
            // split a.log.
            forumId = files[2];
            files.erase(files.begin() + 1, files.begin() + 3);
        } else {
            options = false;
        }
    }
    std::vector<ForumSplitCount> summary;
    const int status = ForEachFile(files, err, [&](const std::string& path) {
        const std::optional<CaptureSplit> result = SplitCapturedLog(app, path, end, forumId);
        if (!result) return false;  // the file error was reported
        // Counted before the header test, so a file that fails it still adds to the summary.
        AddCounts(summary, result->forums);
        if (result->foundHeader) return true;
        err << path << ": no note header\n";
        return false;
    });
    PrintSummary(summary, out);
    return status;
}

int RunRegisterLog(context::App& app, const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::vector<ForumSplitCount> summary;
    const int status = ForEachFile(args, err, [&](const std::string& path) {
        const LogRegistrationResult result = RegisterLogFile(app, path, {});
        // Added before the test of done, so a failed registration's counts are reported too.
        AddCounts(summary, result.split.forums);
        if (!result.done) return false;  // its message was shown
        if (result.headers > 0) return true;
        err << path << ": no note header, nothing registered\n";
        return false;
    });
    if (status == 0)
        app.host.message("フォーラム登録情報の作成が完了しました。", "TOVからの報告", ui::Icon::Information);
    PrintSummary(summary, out);
    return status;
}

bool CheckRegistered(const context::App& app, const std::string& forumId, std::ostream& err) {
    if (IsRegistered(app, forumId)) return true;
    err << common::FillIn(
        "%1: 登録されていないフォーラムです。登録済みのフォーラムは quillbay forums で、登録は quillbay forums add %1 で行います。\n",
        {forumId});
    return false;
}

}  // namespace store
