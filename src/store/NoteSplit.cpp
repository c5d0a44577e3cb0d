/*
 * Sorts the messages of a log into files in their forums' folders, one file for each name that
 * PastLogName() makes from note number and date. ScanLog() hands line() the window after each line
 * it reads; a header ends the message before it and starts the next, and m_collecting says whether
 * the lines that follow are stored. Only the oldest line of the window is written, so a header is
 * noticed before its first line could join the previous message. After the scan the caller runs
 * finish(), unless line() returned false, because stop() has then closed everything.
 */
#include "store/NoteSplit.h"

#include "common/Path.h"
#include "store/Cp932Length.h"
#include "store/HeaderTest.h"
#include "store/PastLog.h"
#include "store/StoreFiles.h"

namespace store {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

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

NoteSplit::NoteSplit(settings::App& app, const LogNameTable& logNames)
    : m_app(app),
      m_logNames(logNames),
      m_readCheck(app, logNames),
      m_today(common::DateText(app.clock.today())),
      m_readDate(common::ServiceDateText(app.clock.today())),
      m_blockChars(app.settings.logmaxline) {}

bool NoteSplit::line(const LineWindow& window, const HeaderLines* header) {
    if (header) {
        // Must precede startMessage(), which overwrites the m_countIndex and m_baseNote that
        // endMessage() counts by.
        if (m_collecting) endMessage();
        startMessage(*header);
    }
    if (m_collecting && !collect(window, 0)) {
        stop();
        return false;
    }
    return true;
}

void NoteSplit::finish(const LineWindow& window, CaptureEnd end) {
    if (m_collecting) {
        writeLine(window, 1);
        writeLine(window, 2);
        endMessage();
    }
    m_files.close();
    if (end == CaptureEnd::Cut) m_readCheck.forgetLast();
    m_readCheck.end();
}

void NoteSplit::startMessage(const HeaderLines& lines) {
    const std::string forumId = HeaderForumId(lines[0]);
    const long long number = NoteNumber(lines[0]);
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
    // Kept as an index, since a forum added later may move the vector's elements and leave a
    // reference dangling.
    m_countIndex = static_cast<std::size_t>(&count - m_result.forums.data());
    m_baseNote = IsBaseNoteLine(lines[1]);
    // A base note is filed under the day it was read.
    const std::string name = PastLogName(number, m_baseNote ? m_readDate : date);
    // The folder is worked out only when the forum changes; an empty m_folder is remembered too,
    // so an unusable log name is not looked up for each message.
    if (forumId != m_folderForum) {
        const std::string logName = m_logNames.logName(forumId);
        m_folder = IsUsableLogName(logName) ? StoreFolderPath(m_app, logName) : std::string();
        if (!m_folder.empty()) EnsureFolder(m_folder);
        m_folderForum = forumId;
    }
    // Such a message is neither stored nor counted, not even as skipped.
    if (m_folder.empty() || name.empty()) {
        m_collecting = false;
        return;
    }
    m_target = common::JoinPath(m_folder, name);
    m_messageStart = m_files.select(m_target);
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

void NoteSplit::endMessage() {
    m_files.append(kLineEnd);
    ForumSplitCount& count = m_result.forums[m_countIndex];
    // Counted only at the end, so a message that stop() takes back never enters the totals.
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

SplitResult SplitIntoNoteLogs(settings::App& app, const std::string& path) {
    ui::BusyPointer busy(app.host);
    const LogNameTable logNames(app);
    NoteSplit split(app, logNames);
    HeaderTest headers = HeaderTest::Fixed();
    LineWindow window;
    bool finished = true;
    ScanLog(app, path, headers, window,
            [&](const LineWindow& w, const HeaderLines* header) { return finished = split.line(w, header); });
    if (finished) split.finish(window);
    return split.result();
}

}  // namespace store
