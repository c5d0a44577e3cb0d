#include "store/LogRegistration.h"

#include "common/TextFile.h"
#include "store/RegistrationPass.h"
#include "ui/FatalError.h"

namespace store {

LogRegistrationResult RegisterLogFile(settings::App& app, const std::string& path,
                                      const LogRegistrationProgress& progress) {
    LogRegistrationResult result;
    try {
        RegistrationOptions options;
        options.keywords = true;
        options.onForum = progress.onForum;
        result.headers = RunRegistrationPass(app, path, options);
        if (progress.onNoteSplit) progress.onNoteSplit();
        result.split = SplitIntoNoteLogs(app, path);
        result.done = !result.split.stopped;
    } catch (const AmbiguousKeywords&) {
        app.host.message(
            "ログの分割に使用するキーワードが曖昧過ぎて、フォーラムの判別に不適格です。初期設定に戻して、再実行してください。",
            "TOVからのお願い", ui::Icon::Exclamation);
    } catch (const common::FileError& error) {
        ui::ReportFatalError(app.host, error);
    }
    return result;
}

}  // namespace store
