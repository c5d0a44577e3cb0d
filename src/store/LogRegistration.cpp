#include "store/LogRegistration.h"

#include "common/TextFile.h"
#include "store/NoteSplit.h"
#include "store/RegistrationPass.h"
#include "ui/FatalError.h"

namespace store {

bool RegisterLogFile(settings::App& app, const std::string& path, const LogRegistrationProgress& progress) {
    try {
        RegistrationOptions options;
        options.keywords = true;
        options.onForum = progress.onForum;
        RunRegistrationPass(app, path, options);
        if (progress.onNoteSplit) progress.onNoteSplit();
        return SplitIntoNoteLogs(app, path);
    } catch (const AmbiguousKeywords&) {
        app.host.message(
            "ログの分割に使用するキーワードが曖昧過ぎて、フォーラムの判別に不適格です。初期設定に戻して、再実行してください。",
            "TOVからのお願い", ui::Icon::Exclamation);
    } catch (const common::FileError& error) {
        ui::ReportFatalError(app.host, error);
    }
    return false;
}

}  // namespace store
