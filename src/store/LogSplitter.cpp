#include "store/LogSplitter.h"

#include "common/FileJournal.h"
#include "common/Text.h"
#include "common/TextFile.h"
#include "store/HeaderTest.h"
#include "store/RegistrationPass.h"
#include "store/StoreFiles.h"
#include "ui/FatalError.h"

namespace store {

std::optional<SplitResult> SplitCapturedLog(settings::App& app, const std::string& path, CaptureEnd end) {
    ui::BusyPointer busy(app.host);
    app.errorFlag = kNoNoteHeader;
    try {
        // Everything the split changes is one transaction: a split stopped
        // half-way is rolled back by the next one, or at the next start. A
        // split inside a larger change joins that change's journal.
        std::optional<common::FileJournal> own;
        if (!common::FileJournal::Active()) own.emplace(app.journalPath());
        // One reading serves both passes: each header is registered before its
        // message is split, which leaves the files of the two passes run one
        // after the other. The registration goes on when the user stops the split.
        LogNameTable logNames(app);
        RegistrationPass registration(app, {}, logNames);
        NoteSplit split(app, logNames);
        HeaderTest headers = HeaderTest::Fixed();
        LineWindow window;
        bool splitting = true;
        ScanLog(app, path, headers, window, [&](const LineWindow& w, const HeaderLines* header) {
            if (header) registration.header(*header);
            if (splitting) splitting = split.line(w, header);
            return true;
        });
        const long found = registration.finish();
        app.host.yield();
        if (splitting) split.finish(window, end);
        if (own) own->commit();
        app.errorFlag = found > 0 ? 0 : kNoNoteHeader;
        return split.result();
    } catch (const common::FileError& error) {
        // Undone at once, the larger change around it with it.
        if (common::FileJournal* around = common::FileJournal::Active()) around->rollBack();
        app.errorFlag = kSplitFileError;
        ui::ReportFatalError(app.host, error);
    }
    return std::nullopt;
}

bool SaysNothingNew(const std::string& path) {
    for (const std::string& line : common::ReadLines(path)) {
        if (common::Trim(line) == "該当する発言はありません。") return true;
    }
    return false;
}

void RecoverInterruptedSplit(settings::App& app) {
    try {
        common::FileJournal::Recover(app.journalPath());
    } catch (const common::FileError& error) {
        ui::ReportFatalError(app.host, error);
    }
}

}  // namespace store
