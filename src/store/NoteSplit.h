#pragma once
// The note split: every message of a log copied, block by block, into the
// past-log file of its base note and month in its forum's store folder,
// except responses that earlier splits stored already (the read check).
// Lines stay CP932 bytes from the capture to the file, and each message goes
// to its file as it is read: memory does not grow with a message or a line.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "context/App.h"
#include "store/Cp932Length.h"
#include "store/LineWindow.h"
#include "store/LogName.h"
#include "store/NoteHeader.h"
#include "store/PastLogFiles.h"
#include "store/ReadCheck.h"

namespace store {

inline constexpr std::size_t kMaxChunks = 99;

// How a capture ended: whole, or cut by a dropped line, perhaps inside a
// message or a note header.
enum class CaptureEnd { Whole, Cut };

// Follows the lines of one message as the service prints it: the header's
// four lines, an empty line, the body of the byte count of header line 4
// (CP932 with CR LF per line) and the empty line that closes it.
class MessageEnd {
public:
    void start(long long bodyBytes);
    // The next line of the message, by its length in bytes; true when it is
    // the empty line that closes a whole body.
    bool follow(std::uint64_t length);
    bool closed() const { return m_state == State::Closed; }

private:
    enum class State { Header, Body, Closed, Broken };
    State m_state = State::Broken;
    long long m_lines = 0;
    std::uint64_t m_expected = 0;
    std::uint64_t m_body = 0;
};

// What the note split did with the messages of one forum.
struct ForumSplitCount {
    std::string forumId;
    long baseNotes = 0;  // stored
    long responses = 0;  // stored
    long skipped = 0;    // messages an earlier split had stored

    bool operator==(const ForumSplitCount&) const = default;
};

// The note split of one log: its forums in the order met.
struct SplitResult {
    std::vector<ForumSplitCount> forums;
    bool stopped = false;  // the user ended it at the long-message question
    // Of a cut capture whose end did not come whole (an incomplete message,
    // a partial header): the length of the part before that end.
    std::optional<std::uint64_t> wholeLength;
};

// The count of a forum, added at the end when it is not there yet.
ForumSplitCount& CountOf(std::vector<ForumSplitCount>& forums, const std::string& forumId);
// Adds the counts of `more` to those of `total`, forum by forum.
void AddCounts(std::vector<ForumSplitCount>& total, const std::vector<ForumSplitCount>& more);

class NoteSplit {
public:
    NoteSplit(context::App& app, const LogNameTable& logNames);

    // After each line, with the header the window holds (or nullptr). A
    // message longer than logmaxline= characters is written in blocks; at the
    // 99th the user is asked whether to go on without the rest of it. False
    // when the answer was No, which takes the message back and ends the split
    // of this file.
    bool line(const LineWindow& window, const HeaderLines* header);
    // At the end of the file. The last line of a whole capture is the
    // terminal's prompt and not stored. Of a cut capture, the last message is
    // stored only when it came whole, up to its closing empty line (not a
    // partial header after it); otherwise it is taken back and not recorded
    // as read, for the next patrol to bring whole.
    void finish(const LineWindow& window, CaptureEnd end = CaptureEnd::Whole);
    const SplitResult& result() const { return m_result; }

private:
    void startMessage(const LineWindow& window, const HeaderLines& lines);
    bool storedBefore(const LineWindow& window);
    ForumSplitCount& countOf(const std::string& forumId);
    bool collect(const LineWindow& window, std::size_t i);
    void writeLine(const LineWindow& window, std::size_t i);
    void write(std::string_view bytes);
    void endMessage();
    void stop();

    context::App& m_app;
    const LogNameTable& m_logNames;
    ReadCheck m_readCheck;
    const std::string m_today;     // as common::DateText writes it
    const std::string m_readDate;  // today as mm/dd/yy, the date base notes are filed under

    // The message being written, as blocks of logmaxline= characters: the
    // characters of the block being filled and the blocks filled.
    Cp932LimitCounter m_blockChars;
    std::size_t m_blocks = 0;
    bool m_collecting = false;
    bool m_overflow = false;
    std::string m_folderForum;  // the forum whose store folder was made sure of last
    std::string m_folder;       // that folder; "" for a forum without files
    std::string m_target;
    std::uint64_t m_messageStart = 0;  // the target's length before the message
    // The message met last, collected or not: how far it came, where it
    // begins in the log and where the line after its closing line does.
    MessageEnd m_end;
    std::uint64_t m_messageOffset = 0;
    std::optional<std::uint64_t> m_wholeEnd;
    std::uint64_t m_wholeLength = 0;  // the target's length after the message's closing line
    PastLogFiles m_files;
    // Per past-log file, the header lines of the base notes it holds, as
    // found in it or stored by this split: a base note met again goes to the
    // file of the day it was read, unless it is there already.
    // (Hashes of the lines: two base notes of one file and one 64-bit hash are not to be expected.)
    std::unordered_map<std::string, std::unordered_set<std::size_t>> m_baseNotes;

    SplitResult m_result;
    std::size_t m_countIndex = 0;  // in m_result.forums, of the message being collected
    bool m_baseNote = false;       // it is a base note
};

// SplitIntoNoteLogs: the note split alone over a log, with the
// hourglass shown.
SplitResult SplitIntoNoteLogs(context::App& app, const std::string& path);

}  // namespace store
