#include "store/LogSplitter.h"

#include <fstream>
#include <limits>

#include "common/FileJournal.h"
#include "common/Path.h"
#include "common/Text.h"
#include "common/TextFile.h"
#include "store/BodySpan.h"
#include "store/HeaderFinder.h"
#include "store/RegistrationPass.h"
#include "store/StoreFileNames.h"
#include "ui/FatalError.h"

namespace store {

namespace {

constexpr std::uint64_t kNoLine = std::numeric_limits<std::uint64_t>::max();

// Where the last line of a log ends when it has no line end (a drop cut
// it); kNoLine when it has one.
std::uint64_t TornLineEnd(const std::string& path) {
    std::ifstream in(common::FsPath(path), std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : 0;
    if (size <= 0) return kNoLine;
    in.seekg(size - 1);
    return in.get() == '\n' ? kNoLine : static_cast<std::uint64_t>(size);
}

}  // namespace

std::optional<CaptureSplit> SplitCapturedLog(context::App& app, const std::string& path, CaptureEnd end,
                                             const std::string& forumId) {
    ui::BusyPointer busy(app.host);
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
        HeaderFinder headers = HeaderFinder::Fixed();
        BodySpan bodies(path, end == CaptureEnd::Cut);
        LineWindow window;
        bool splitting = true;
        const std::uint64_t torn = end == CaptureEnd::Cut ? TornLineEnd(path) : kNoLine;
        ScanLog(app, path, headers, window, [&](const LineWindow& w, const HeaderLines* header) {
            if (header && !OfForum((*header)[0], forumId)) header = nullptr;
            if (header && w.span(3).offset + w.span(3).length == torn) header = nullptr;
            if (header && !bodies.begins(w, *header)) header = nullptr;
            if (header) registration.header(*header);
            if (splitting) splitting = split.line(w, header);
            return true;
        });
        const long found = registration.finish();
        app.host.yield();
        if (splitting) split.finish(window, end);
        if (own) own->commit();
        return CaptureSplit{split.result(), found > 0};
    } catch (const common::FileError& error) {
        // Undone at once, the larger change around it with it.
        if (common::FileJournal* around = common::FileJournal::Active()) around->rollBack();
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

void RecoverInterruptedSplit(context::App& app) {
    try {
        common::FileJournal::Recover(app.journalPath());
    } catch (const common::FileError& error) {
        ui::ReportFatalError(app.host, error);
    }
}

}  // namespace store
