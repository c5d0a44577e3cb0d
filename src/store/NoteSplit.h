#pragma once
// The note split: every message of a log copied, block by block, into the
// past-log file of its base note and month in its forum's store folder,
// except responses that earlier splits stored already (the read check).
// Lines stay CP932 bytes from the capture to the file, and each message goes
// to its file as it is read: memory does not grow with a message or a line.
#include <cstdint>
#include <string>
#include <vector>

#include "settings/App.h"
#include "store/Cp932Length.h"
#include "store/LineWindow.h"
#include "store/LogName.h"
#include "store/NoteHeader.h"
#include "store/PastLogFiles.h"
#include "store/ReadCheck.h"

namespace store {

inline constexpr std::size_t kMaxChunks = 99;

// How a capture ended: whole, or cut inside its last message by a dropped line.
enum class CaptureEnd { Whole, Cut };

// What the note split did with the messages of one forum.
struct ForumSplitCount {
    std::string forumId;
    long baseNotes = 0;  // stored
    long responses = 0;  // stored
    long skipped = 0;    // responses an earlier split had stored

    bool operator==(const ForumSplitCount&) const = default;
};

// The note split of one log: its forums in the order met.
struct SplitResult {
    std::vector<ForumSplitCount> forums;
    bool stopped = false;  // the user ended it at the long-message question
};

// The count of a forum, added at the end when it is not there yet.
ForumSplitCount& CountOf(std::vector<ForumSplitCount>& forums, const std::string& forumId);
// Adds the counts of `more` to those of `total`, forum by forum.
void AddCounts(std::vector<ForumSplitCount>& total, const std::vector<ForumSplitCount>& more);

class NoteSplit {
public:
    NoteSplit(settings::App& app, const LogNameTable& logNames);

    // After each line, with the header the window holds (or nullptr). A
    // message longer than logmaxline= characters is written in blocks; at the
    // 99th the user is asked whether to go on without the rest of it. False
    // when the answer was No, which takes the message back and ends the split
    // of this file.
    bool line(const LineWindow& window, const HeaderLines* header);
    // At the end of the file; its last line is the terminal's and not stored.
    // The last message of a cut capture is stored but not recorded as read.
    void finish(const LineWindow& window, CaptureEnd end = CaptureEnd::Whole);
    const SplitResult& result() const { return m_result; }

private:
    void startMessage(const HeaderLines& lines);
    ForumSplitCount& countOf(const std::string& forumId);
    bool collect(const LineWindow& window, std::size_t i);
    void writeLine(const LineWindow& window, std::size_t i);
    void write(std::string_view bytes);
    void endMessage();
    void stop();

    settings::App& m_app;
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
    PastLogFiles m_files;

    SplitResult m_result;
    std::size_t m_countIndex = 0;  // in m_result.forums, of the message being collected
    bool m_baseNote = false;       // it is a base note
};

// SplitIntoNoteLogs: the note split alone over a log, with the
// hourglass shown.
SplitResult SplitIntoNoteLogs(settings::App& app, const std::string& path);

}  // namespace store
