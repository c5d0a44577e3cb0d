#include "store/StoreCommands.h"

#include <ostream>

#include "common/TextFile.h"
#include "store/ForumRegistry.h"
#include "store/LogName.h"
#include "store/LogRegistration.h"
#include "store/LogSplitter.h"

namespace store {

namespace {

constexpr int kUsageError = 2;

// Runs `work` on every file named; false from it or a missing file makes the status 1.
template <typename Work>
int ForEachFile(const std::vector<std::string>& args, std::ostream& err, Work work) {
    if (args.size() < 2) {
        err << args.front() << " needs at least one file\n";
        return kUsageError;
    }
    int status = 0;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (!common::FileExists(args[i])) {
            err << args[i] << ": no such file\n";
            status = 1;
        } else if (!work(args[i])) {
            status = 1;
        }
    }
    return status;
}

}  // namespace

int RunSplit(settings::App& app, const std::vector<std::string>& args, std::ostream&, std::ostream& err) {
    std::vector<std::string> files = args;
    CaptureEnd end = CaptureEnd::Whole;
    if (files.size() > 1 && files[1] == "--incomplete") {
        files.erase(files.begin() + 1);
        end = CaptureEnd::Cut;
    }
    return ForEachFile(files, err, [&](const std::string& path) {
        SplitCapturedLog(app, path, end);
        if (app.errorFlag == kNoNoteHeader) err << path << ": no note header
";
        return app.errorFlag == 0;
    });
}

int RunRegisterLog(settings::App& app, const std::vector<std::string>& args, std::ostream&, std::ostream& err) {
    const int status = ForEachFile(args, err, [&](const std::string& path) { return RegisterLogFile(app, path, {}); });
    if (status != kUsageError)
        app.host.message("フォーラム登録情報の作成が完了しました。", "TOVからの報告", ui::Icon::Information);
    return status;
}

int RunForums(settings::App& app, const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) {
        err << "forums takes no arguments\n";
        return kUsageError;
    }
    const LogNameTable logNames(app);
    for (const ForumRecord& forum : ReadForums(app)) {
        out << forum.id << '\t' << logNames.logName(forum.id) << '\t' << forum.title << '\t' << forum.schedule << '\t'
            << forum.lastPatrol << '\t' << forum.nextPatrol << '\n';
    }
    return 0;
}

}  // namespace store
