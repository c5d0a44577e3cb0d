/*
 * Keeps the text of each response under its number, counted from 1, and gives it back cut to a
 * length the screen can take. The mode fixed at construction decides whether shown texts go to a
 * vector or to one file each; whole texts go to files in both modes. Storing comes first, then
 * reading by the same number, and destruction sweeps the directory.
 */
#include "reader/MessageTexts.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "common/Cp932.h"
#include "common/Path.h"
#include "common/Text.h"
#include "common/TextFile.h"

namespace reader {

namespace {

// The number is padded to five digits, so 12 with "$01" and ".c$#" gives "$0100012.c$#"; a larger
// number simply takes more digits.
std::string Numbered(const char* prefix, std::size_t m, const char* suffix) {
    char name[32];
    std::snprintf(name, sizeof name, "%s%05zu%s", prefix, m, suffix);
    return name;
}

// The lines of a text up to the one that takes it past maxChars characters.
std::string CutAfterLine(std::string text, long long maxChars, bool& cut) {
    // A line break counts as two characters, and the line that passes the limit is kept whole.
    // With maxChars 10 and lines of 6 and 5 characters the count runs 6, 8, 13: the text ends
    // after the second line and cut is true.
    long long chars = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        // Without a further CR LF the line runs to the end of the text; pos then lands past the
        // end and the loop stops.
        const std::size_t end = std::min(text.find("\r\n", pos), text.size());
        chars += static_cast<long long>(common::CharLength(std::string_view(text).substr(pos, end - pos)));
        if (chars > maxChars) {
            cut = true;
            text.resize(end);
            return text;
        }
        chars += 2;
        pos = end + 2;
    }
    cut = false;
    return text;
}

}  // namespace

MessageTexts::MessageTexts(std::string programDir, bool inMemory)
    : m_dir(std::move(programDir)), m_inMemory(inMemory) {}

MessageTexts::~MessageTexts() {
    try {
        // An exception must not leave a destructor, as that would end the program.
        clean();
    } catch (...) {
        // Leftovers are removed by the next view's clean-up.
    }
}

std::string MessageTexts::shownPath(std::size_t m) const { return common::JoinPath(m_dir, Numbered("$01", m, ".c$#")); }

std::string MessageTexts::wholePath(std::size_t m) const { return common::JoinPath(m_dir, Numbered("$99", m, ".$$$")); }

void MessageTexts::reserve(std::size_t n) {
    if (m_inMemory) m_memory.reserve(n);
}

void MessageTexts::storeBytes(std::size_t m, std::string_view shown) {
    if (m_inMemory) {
        // Responses may be stored in any order: storing number 5 first leaves 1 to 4 as empty
        // texts.
        if (m_memory.size() < m) m_memory.resize(m);
        m_memory[m - 1] = shown;
        return;
    }
    common::LineWriter out(shownPath(m));
    out.writeBytes(shown);
    out.close();
}

void MessageTexts::storeWhole(std::size_t m, const std::vector<std::string>& parts) {
    // Written to a file even in the fast mode, since an external editor needs a path to open.
    common::LineWriter out(wholePath(m), true);
    for (const std::string& part : parts) out.writeBytes(part);
    out.close();
}

std::string_view MessageTexts::bytes(std::size_t m) const {
    // The view points into m_memory, so a later store can invalidate it.
    return m > 0 && m <= m_memory.size() ? std::string_view(m_memory[m - 1]) : std::string_view();
}

std::string MessageTexts::shown(std::size_t m, long long maxChars, bool& cut) const {
    std::string text;
    if (m_inMemory) {
        text = common::DecodeCp932(bytes(m));
    } else if (common::FileExists(shownPath(m))) {
        const common::Lines lines = common::ReadLines(shownPath(m));
        for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\r\n" : "") + lines[i];
    }
    return CutAfterLine(text, maxChars, cut);
}

// Files are matched by name, not by owner: an object destroyed late also removes what another has
// just written to the same directory.
void MessageTexts::clean() const {
    // With the error code, a directory that can't be opened gives an empty loop instead of an
    // exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(m_dir, error)) {
        const std::string name = entry.path().filename().string();
        if (common::MatchesPattern(name, "$*.$$$") || (!m_inMemory && common::MatchesPattern(name, "$*.c$#")))
            common::RemoveFile(entry.path().string());
    }
}

}  // namespace reader
