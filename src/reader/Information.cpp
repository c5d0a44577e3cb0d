/*
 * Archives bulletin captures by month and splits a stored log into titled bulletins. Both tasks
 * recognise headers through a four-line window, which lets a line be judged together with the one
 * after it. Listing reads the log twice: first to count the headers, then to feed each line
 * leaving the window to a collector that opens, fills and closes items.
 */
#include "reader/Information.h"

#include <filesystem>

#include "common/Path.h"
#include "common/Text.h"
#include "common/TextFile.h"
#include "outbox/MailLog.h"
#include "outbox/RecordLines.h"
#include "settings/Settings.h"

namespace reader {

namespace {

bool Has(std::string_view line, std::string_view what) { return line.find(what) != std::string_view::npos; }

// Find counts from 1 and gives 0 for no match. In "Title:ABC" it gives 1, so the title starts at
// character 7, just after the colon.
std::string TitleOf(std::string_view line) {
    const std::size_t at = common::Find(line, "Title:");
    return at > 0 ? common::Mid(line, at + 6) : std::string();
}

// A header is counted when its first line has moved to the oldest slot, which takes three further
// lines.
std::size_t CountHeaders(const std::string& path) {
    InformationWindow window;
    std::size_t headers = 0;
    common::LineReader reader(path);
    for (std::string line; reader.next(line);) {
        window.push(std::move(line));
        if (window.isHeader()) ++headers;
    }
    return headers;
}

// The second pass over a log: one item from each header on.
class ItemCollector {
public:
    explicit ItemCollector(context::App& app) : m_app(app), m_limit(app.settings.logmaxline) {}

    // False when the user chose to stop reading.
    bool read(const InformationWindow& window) {
        // The oldest line is the one handled in this step. The first three steps see only the
        // window's initial empty lines, which are dropped because no bulletin is open yet.
        const std::string& leaving = window.lines()[0];
        if (window.isHeader()) {
            // A new header also closes the bulletin before it. The header's first line gives only
            // the title; its second goes into the text on the next step.
            if (m_inside) store();
            m_inside = true;
            m_item.title = TitleOf(leaving);
            return true;
        }
        return text(leaving);
    }

    // The lines still in the window at the end of the log, after the one read last.
    std::vector<InformationItem> finish(const InformationWindow& window) {
        // Slot 0 was handled by the last read(), so starting there would add that line twice.
        for (std::size_t i = 1; i < window.lines().size(); ++i)
            if (!text(window.lines()[i])) break;
        if (m_inside) store();
        return std::move(m_items);
    }

private:
    // A line that begins no header. False when the user chose to stop reading.
    bool text(const std::string& line) {
        if (!m_inside) return true;
        if (EndsBulletins(line)) {
            store();
            m_inside = false;
            return true;
        }
        // When the header's title was empty, a later line of the bulletin holding "Title:" may
        // still supply it.
        if (m_item.title.empty()) m_item.title = TitleOf(line);
        return append(line);
    }

    bool append(const std::string& line) {
        if (m_full) return true;
        // The limit is tested before adding, so the last line may run past it. With a limit of 10,
        // a line of 8 characters brings the length to 10 and the next line raises the question.
        // m_full then drops the rest of this bulletin without asking again.
        if (m_length >= static_cast<std::size_t>(std::max(0LL, m_limit))) {
            m_full = true;
            const ui::Answer answer = m_app.host.message(
                "一部のインフォメーションで、最大文字数を超えました。このインフォメーションについてはこれ以降の内容を無視します。処理を継続しますか?",
                "TOVの警告", ui::Icon::Exclamation, ui::Buttons::YesNo);
            return answer == ui::Answer::Yes;
        }
        m_item.text += "\r\n" + line;
        m_length += 2 + common::CharLength(line);
        return true;
    }

    // Length and full flag are reset with the item, so every bulletin has its own limit and its
    // own question.
    void store() {
        m_items.push_back(std::move(m_item));
        m_item = {};
        m_length = 0;
        m_full = false;
    }

    context::App& m_app;
    long long m_limit;
    std::vector<InformationItem> m_items;
    InformationItem m_item;
    std::size_t m_length = 0;
    bool m_inside = false;
    bool m_full = false;
};

}  // namespace

// Trailing blanks and carriage returns are ignored: "MENU>> " ends the bulletins, while "MENU>>
// mail" does not.
bool EndsBulletins(std::string_view line) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.remove_suffix(1);
    return line == "MENU>>" || common::SameText(line, "MENU>> info");
}

// Shifts the lines one slot towards the oldest and puts the new one last. Until four lines have
// been pushed, the oldest slots are empty and cannot form a header.
void InformationWindow::push(std::string line) {
    for (std::size_t i = 0; i + 1 < m_lines.size(); ++i) m_lines[i] = std::move(m_lines[i + 1]);
    m_lines.back() = std::move(line);
}

bool InformationWindow::isHeader() const {
    return Has(m_lines[0], "Title:") && Has(m_lines[1], "Bytes:") && Has(m_lines[1], "Date:");
}

bool RegisterInformation(context::App& app) {
    const std::string folder = app.dataPath(kInformationFolder);
    std::error_code ec;
    // This overload reports through the error code instead of throwing, and a folder that already
    // exists is not an error.
    std::filesystem::create_directory(common::FsPath(folder), ec);
    const std::string capture = common::JoinPath(app.settings.logdir, kInformationCapture);
    const common::Lines lines = common::ReadLines(capture);
    InformationWindow window;
    bool found = false;
    for (const std::string& line : lines) {
        window.push(line);
        found = found || window.isHeader();
    }
    // Archiving comes before the capture can be removed, so an exception here leaves the capture
    // in place.
    outbox::AppendAtomically(common::JoinPath(folder, outbox::MonthLogName(app.clock.today())), lines);
    // Only a capture with a bulletin counts as registered. One without is in
    // the archive now: left in the log directory, the next capture would be
    // appended to it and archived with it again.
    if (found) return true;
    common::RemoveFile(capture);
    app.host.message("インフォメーションが０件です。", "", ui::Icon::None);
    return false;
}

std::optional<std::vector<InformationItem>> ReadInformationList(context::App& app, const std::string& path) {
    if (!common::FileExists(path)) {
        app.host.message("インフォメーションが存在していません。", "TOVからの報告", ui::Icon::Exclamation);
        return std::nullopt;
    }
    // Not a reason to stop: the second pass then collects nothing, and the caller gets an empty
    // list rather than the nullopt of a missing log.
    if (CountHeaders(path) == 0)
        app.host.message("ログファイルにインフォメーションがありませんでした。", "TOVからの報告",
                         ui::Icon::Exclamation);
    InformationWindow window;
    ItemCollector collector(app);
    common::LineReader reader(path);
    for (std::string line; reader.next(line);) {
        window.push(std::move(line));
        // Stopping keeps what was read: finish() still stores the bulletin that was open.
        if (!collector.read(window)) break;
    }
    return collector.finish(window);
}

}  // namespace reader
