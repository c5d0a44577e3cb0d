#include "store/NoteSplit.h"

#include "common/Path.h"
#include "store/BodySpan.h"
#include "store/Cp932Length.h"
#include "store/HeaderFinder.h"
#include "store/PastLog.h"
#include "store/StoreFileNames.h"

namespace store {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Whether the first `length` bytes of the file hold `text`.
bool FileHolds(const std::string& path, std::uint64_t length, std::string_view text) {
    std::string seen;  // the end of what was read, then a piece
    bool found = false;
    common::ReadSpan(path, {0, length}, [&](std::string_view piece) {
        if (found) return;
        seen += piece;
        found = seen.find(text) != std::string::npos;
        if (seen.size() >= text.size()) seen.erase(0, seen.size() - text.size() + 1);
    });
    return found;
}

}  // namespace

void MessageEnd::start(long long bodyBytes) {
    m_state = bodyBytes >= 0 ? State::Header : State::Broken;
    m_lines = 0;
    m_expected = static_cast<std::uint64_t>(bodyBytes);
    m_body = 0;
}

bool MessageEnd::follow(std::uint64_t length) {
    const long long line = m_lines++;
    switch (m_state) {
        case State::Header:
            // Lines 1 to 4, then the empty line before the body.
            if (line == 4) m_state = length == 0 ? State::Body : State::Broken;
            return false;
        case State::Body:
            if (m_body == m_expected && length == 0) {
                m_state = State::Closed;
                return true;
            }
            m_body += length + kLineEnd.size();
            if (m_body > m_expected) m_state = State::Broken;
            return false;
        case State::Closed:
        case State::Broken:
            return false;
    }
    return false;
}

ForumSplitCount& CountOf(std::vector<ForumSplitCount>& forums, const std::string& forumId) {
    for (ForumSplitCount& count : forums) {
        if (count.forumId == forumId) return count;
    }
    forums.push_back({forumId});
    return forums.back();
}

void AddCounts(std::vector<ForumSplitCount>& total, const std::vector<ForumSplitCount>& more) {
    for (const ForumSplitCount& count : more) {
        ForumSplitCount& sum = CountOf(total, count.forumId);
        sum.baseNotes += count.baseNotes;
        sum.responses += count.responses;
        sum.skipped += count.skipped;
    }
}

NoteSplit::NoteSplit(context::App& app, const LogNameTable& logNames)
    : m_app(app),
      m_logNames(logNames),
      m_readCheck(app, logNames),
      m_today(common::DateText(app.clock.today())),
      m_readDate(common::ServiceDateText(app.clock.today())),
      m_blockChars(app.settings.logmaxline) {}

bool NoteSplit::line(const LineWindow& window, const HeaderLines* header) {
    if (header) {
        if (m_collecting) endMessage();
        startMessage(window, *header);
    }
    // Every message is followed, collected or not: where the log came whole.
    const bool closes = m_end.follow(window.span(0).length);
    if (closes) m_wholeEnd = window.span(1).offset;
    if (m_collecting && !collect(window, 0)) {
        stop();
        return false;
    }
    if (closes && m_collecting) m_wholeLength = m_files.select(m_target);
    return true;
}

void NoteSplit::finish(const LineWindow& window, CaptureEnd end) {
    // The last line of a whole capture is the terminal's prompt; a cut capture has none.
    const std::size_t lines = end == CaptureEnd::Whole ? LineWindow::kSize - 1 : LineWindow::kSize;
    std::optional<std::uint64_t> wholeEnd = m_wholeEnd;
    for (std::size_t i = 1; i < lines && !m_end.closed(); ++i) {
        const bool closes = m_end.follow(window.span(i).length);
        if (m_collecting) writeLine(window, i);
        if (!closes) continue;
        wholeEnd = i + 1 < LineWindow::kSize ? std::optional(window.span(i + 1).offset) : std::nullopt;
        if (m_collecting) m_wholeLength = m_files.select(m_target);
    }
    if (end == CaptureEnd::Cut && !m_end.closed()) {
        // The last message never came whole: taken back, for the next patrol to bring.
        m_result.wholeLength = m_messageOffset;
        if (m_collecting) {
            m_files.truncate(m_messageStart);
            m_readCheck.forgetLast();
        }
    } else {
        if (end == CaptureEnd::Cut) m_result.wholeLength = wholeEnd;
        if (m_collecting) endMessage();
    }
    m_files.close();
    m_readCheck.end();
}

void NoteSplit::startMessage(const LineWindow& window, const HeaderLines& lines) {
    m_end.start(HeaderBytes(lines[3]));
    m_messageOffset = window.span(0).offset;
    m_wholeEnd.reset();
    const std::string forumId = HeaderForumId(lines[0]);
    const long long number = ReadNoteLine(lines[0]).number;
    const std::string date = HeaderDate(lines[3]);
    if (forumId.empty()) {
        m_collecting = false;
        return;
    }
    if (MovesReadState(lines[1], date, m_today)) {
        m_collecting = m_readCheck.check(forumId, number, date, ResponseNumber(lines[1]));
    } else {
        m_readCheck.passUnrecorded();
        m_collecting = true;
    }
    ForumSplitCount& count = countOf(forumId);
    if (!m_collecting) {
        ++count.skipped;
        return;
    }
    m_countIndex = static_cast<std::size_t>(&count - m_result.forums.data());
    m_baseNote = IsBaseNoteLine(lines[1]);
    // A base note is filed under the day it was read.
    const std::string name = PastLogName(number, m_baseNote ? m_readDate : date);
    if (forumId != m_folderForum) {
        const std::string logName = m_logNames.logName(forumId);
        m_folder = IsUsableLogName(logName) ? StoreFolderPath(m_app, logName) : std::string();
        if (!m_folder.empty()) EnsureFolder(m_folder);
        m_folderForum = forumId;
    }
    if (m_folder.empty() || name.empty()) {
        m_collecting = false;
        return;
    }
    m_target = common::JoinPath(m_folder, name);
    m_messageStart = m_files.select(m_target);
    if (m_baseNote && storedBefore(window)) {
        m_collecting = false;
        ++count.skipped;
        return;
    }
}

// Whether the target holds the base note of the header in the window
// already, as an earlier split or this one stored it. Noted as stored when not.
bool NoteSplit::storedBefore(const LineWindow& window) {
    std::string header;
    for (std::size_t i = 0; i < LineWindow::kSize; ++i) {
        header += kLineEnd;
        header += window[i];
    }
    header += kLineEnd;
    std::unordered_set<std::size_t>& held = m_baseNotes[m_target];
    const std::size_t hash = std::hash<std::string>{}(header);
    if (held.count(hash) > 0) return true;
    held.insert(hash);
    return m_files.lengthBefore() > 0 && FileHolds(m_target, m_files.lengthBefore(), header);
}

// Most headers belong to the forum of the message before.
ForumSplitCount& NoteSplit::countOf(const std::string& forumId) {
    std::vector<ForumSplitCount>& forums = m_result.forums;
    if (!forums.empty() && forums[m_countIndex].forumId == forumId) return forums[m_countIndex];
    return CountOf(forums, forumId);
}

// Line i of the window joins the message: into the block being filled while
// it has room, else closing it; past the 99th block, dropped.
bool NoteSplit::collect(const LineWindow& window, std::size_t i) {
    if (m_blockChars.belowLimit()) {
        writeLine(window, i);
        return true;
    }
    if (m_overflow) return true;  // dropped until the next header
    // The limit is tested before writing, so a block may run past it, and the line that finds it
    // reached still goes into the block it closes.
    writeLine(window, i);
    m_files.append(kLineEnd);
    m_blockChars.clear();
    if (++m_blocks < kMaxChunks) return true;
    const bool goOn =
        m_app.host.message(
            "一部のコメントで、最大文字数を超えました。このコメントについてはこれ以降メッセージを無視します。処理を継続しますか?",
            "TOVの警告", ui::Icon::Exclamation, ui::Buttons::YesNo) == ui::Answer::Yes;
    m_overflow = goOn;
    return goOn;
}

// A line end, then line i; a line too long for the window comes from the log in pieces.
void NoteSplit::writeLine(const LineWindow& window, std::size_t i) {
    // The line end goes in front: lines A and B are stored as CRLF A CRLF B, and endMessage() adds
    // the last CRLF. Two messages in a row are thus parted by an empty line, as are two blocks.
    write(kLineEnd);
    if (!window.cut(i)) {
        write(window[i]);
        return;
    }
    common::ReadSpan(window.source(), window.span(i), [this](std::string_view piece) { write(piece); });
}

// Text passing through here counts towards the block; the closing line ends are appended to
// m_files directly and do not.
void NoteSplit::write(std::string_view bytes) {
    m_files.append(bytes);
    m_blockChars.add(bytes);
}

// A message that came whole ends with its closing line: what followed it
// before the next header (a prompt, the next command) is not its text.
void NoteSplit::endMessage() {
    if (m_end.closed() && m_files.select(m_target) > m_wholeLength) m_files.truncate(m_wholeLength);
    m_files.append(kLineEnd);
    ForumSplitCount& count = m_result.forums[m_countIndex];
    ++(m_baseNote ? count.baseNotes : count.responses);
    m_blockChars.clear();
    m_blocks = 0;
    m_overflow = false;
}

// The message cut short is taken back; what the read check learnt so far is kept.
void NoteSplit::stop() {
    m_result.stopped = true;
    // Cuts the file back to the position select() returned for this message, which also removes
    // its blocks already closed.
    m_files.truncate(m_messageStart);
    m_files.close();
    m_collecting = false;
    m_readCheck.end();
}

SplitResult SplitIntoNoteLogs(context::App& app, const std::string& path) {
    ui::BusyPointer busy(app.host);
    const LogNameTable logNames(app);
    NoteSplit split(app, logNames);
    HeaderFinder headers = HeaderFinder::Fixed();
    BodySpan bodies(path);
    LineWindow window;
    bool finished = true;
    ScanLog(app, path, headers, window, [&](const LineWindow& w, const HeaderLines* header) {
        if (header && !bodies.begins(w, *header)) header = nullptr;
        return finished = split.line(w, header);
    });
    if (finished) split.finish(window);
    return split.result();
}

}  // namespace store
