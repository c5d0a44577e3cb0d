#include "store/LogRegistration.h"

#include "common/FileJournal.h"
#include "common/TextFile.h"
#include "store/RegistrationPass.h"
#include "ui/FatalError.h"

namespace store {

LogRegistrationResult RegisterLogFile(context::App& app, const std::string& path,
                                      const LogRegistrationProgress& progress) {
    LogRegistrationResult result;
    try {
        // One transaction, as the split after a patrol: a run that a kill or a
        // file error stops half-way leaves the store as it was.
        common::FileJournal journal(app.journalPath());
        try {
            RegistrationOptions options;
            options.keywords = true;
            options.onForum = progress.onForum;
            result.headers = RunRegistrationPass(app, path, options);
            if (progress.onNoteSplit) progress.onNoteSplit();
            result.split = SplitIntoNoteLogs(app, path);
            result.done = !result.split.stopped;
        } catch (const AmbiguousKeywords&) {
            // What the pass had handled stays.
            app.host.message(
                "ログの分割に使用するキーワードが曖昧過ぎて、フォーラムの判別に不適格です。初期設定に戻して、再実行してください。",
                "TOVからのお願い", ui::Icon::Exclamation);
        }
        journal.commit();
    } catch (const common::FileError& error) {
        ui::ReportFatalError(app.host, error);
    }
    return result;
}

}  // namespace store
