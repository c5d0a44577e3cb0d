/*
 * Keeps a small text file that records how far a post-processing run has come. begin writes its
 * first line, step adds one name after each finished change, and end removes it. After an
 * interruption resume takes the place of begin, and the same step calls can then be made again.
 */
#include "patrol/RunMark.h"

#include "common/FileJournal.h"
#include "common/TextFile.h"

namespace patrol {

namespace {

constexpr const char* kRunMarkFile = "tovpost.txt";
constexpr const char* kWholeCaptures = "whole";
constexpr const char* kCutCaptures = "cut";

}  // namespace

RunMark::RunMark(const context::App& app) : m_app(app), m_path(app.dataPath(kRunMarkFile)) {}

bool RunMark::Present(const context::App& app) { return common::FileExists(app.dataPath(kRunMarkFile)); }

void RunMark::Probe(const context::App& app) {
    RunMark mark(app);
    mark.begin(store::CaptureEnd::Cut);
    mark.end();
}

void RunMark::begin(store::CaptureEnd end) {
    m_done.clear();
    common::RewriteLines(m_path, {end == store::CaptureEnd::Whole ? kWholeCaptures : kCutCaptures});
}

store::CaptureEnd RunMark::resume() {
    // Recovery comes before the read, because the interrupted transaction may have touched the
    // mark as well.
    common::FileJournal::Recover(m_app.journalPath());
    const common::Lines lines = common::ReadLines(m_path);
    // The first line is the capture end and the rest are step names: "whole", "a", "b" gives the
    // set {a, b}.
    m_done = std::set<std::string>(lines.begin() + (lines.empty() ? 0 : 1), lines.end());
    // A mark that cannot tell counts as cut: the last messages are read again rather than lost.
    return !lines.empty() && lines[0] == kWholeCaptures ? store::CaptureEnd::Whole : store::CaptureEnd::Cut;
}

void RunMark::step(const std::string& name, const std::function<void()>& change) {
    if (m_done.count(name) > 0) return;
    common::AsOneTransaction(m_app.journalPath(), [&] {
        change();
        common::AppendLines(m_path, {name});
    });
    // Reached only when the transaction did not throw, so a failed step can be tried again.
    m_done.insert(name);
}

void RunMark::end() { common::RemoveFile(m_path); }

}  // namespace patrol
