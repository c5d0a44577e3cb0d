#include "search/Matcher.h"

#include <array>
#include <cstring>

#include "common/Cp932.h"
#include "common/Text.h"
#include "store/Cp932Length.h"

namespace search {

namespace {

constexpr std::size_t npos = std::string_view::npos;

bool IsPairAt(std::string_view line, std::size_t i) {
    return i + 1 < line.size() && static_cast<unsigned char>(line[i]) >= 0x80 &&
           store::IsCp932Pair(static_cast<unsigned char>(line[i]), static_cast<unsigned char>(line[i + 1]));
}

// The CP932 of the text; false when a character has none.
bool Encode(std::string_view utf8, std::string& bytes) {
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t cp = common::NextCodePoint(utf8, pos);
        if (!common::IsCp932CodePoint(cp) || cp == U'\n' || cp == U'\r') return false;
    }
    bytes = common::EncodeCp932(utf8);
    return !bytes.empty();
}

std::size_t LineStart(std::string_view block, std::size_t from, std::size_t at) {
    const void* lf = at > from ? memrchr(block.data() + from, '\n', at - from) : nullptr;
    return lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - block.data()) + 1 : from;
}

std::size_t LineEnd(std::string_view block, std::size_t at) {
    const void* lf = std::memchr(block.data() + at, '\n', block.size() - at);
    return lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - block.data()) : block.size();
}

// The longest run of characters of a folded text that only match themselves
// (no letter or digit): every line the text matches holds these bytes as they are.
std::string LongestFixedRun(std::string_view folded) {
    std::string_view longest;
    std::size_t runStart = 0;
    for (std::size_t i = 0; i <= folded.size();) {
        const auto b = i < folded.size() ? static_cast<unsigned char>(folded[i]) : 0;
        const bool variable = i == folded.size() || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9');
        if (variable) {
            if (i - runStart > longest.size()) longest = folded.substr(runStart, i - runStart);
            runStart = ++i;
            continue;
        }
        i += IsPairAt(folded, i) ? 2 : 1;
    }
    return std::string(longest);
}

}  // namespace

bool IsCharacterStart(std::string_view line, std::size_t at) {
    // A byte below 0x80 never leads a pair, so the character after it starts fresh.
    if (at == 0 || static_cast<unsigned char>(line[at - 1]) < 0x80) return true;
    std::size_t i = 0;
    while (i < at) i += IsPairAt(line, i) ? 2 : 1;
    return i == at;
}

void FoldCp932(std::string_view line, std::string& out) {
    out.resize(line.size());  // folding never makes a line longer
    char* to = out.data();
    for (std::size_t i = 0; i < line.size();) {
        const auto b = static_cast<unsigned char>(line[i]);
        if (b < 0x80 || !IsPairAt(line, i)) {
            *to++ = b >= 'A' && b <= 'Z' ? static_cast<char>(b + ('a' - 'A')) : line[i];
            ++i;
            continue;
        }
        const unsigned code = b << 8 | static_cast<unsigned char>(line[i + 1]);
        if (code >= 0x824F && code <= 0x8258) {  // ０-９
            *to++ = static_cast<char>('0' + (code - 0x824F));
        } else if (code >= 0x8260 && code <= 0x8279) {  // Ａ-Ｚ
            *to++ = static_cast<char>('a' + (code - 0x8260));
        } else if (code >= 0x8281 && code <= 0x829A) {  // ａ-ｚ
            *to++ = static_cast<char>('a' + (code - 0x8281));
        } else {
            *to++ = line[i];
            *to++ = line[i + 1];
        }
        i += 2;
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
}

Matcher::Matcher(std::string_view utf8Text, bool loose) : m_loose(loose) {
    m_usable = Encode(utf8Text, m_needle);
    if (m_usable && loose) {
        std::string folded;
        FoldCp932(m_needle, folded);
        m_needle = std::move(folded);
    }
    if (m_usable) m_anchor = m_needle.size() - 1;
    if (m_usable && loose) m_fixed = LongestFixedRun(m_needle);
}

void Matcher::learn(std::string_view sample) {
    if (m_learnt || !m_usable || sample.empty()) return;
    m_learnt = true;
    std::array<std::size_t, 256> counts{};
    for (const char c : sample) ++counts[static_cast<unsigned char>(c)];
    for (std::size_t i = 0; i < m_needle.size(); ++i) {
        if (counts[static_cast<unsigned char>(m_needle[i])] < counts[static_cast<unsigned char>(m_needle[m_anchor])])
            m_anchor = i;
    }
}

std::size_t Matcher::nextHitLine(std::string_view block, std::size_t from) const {
    if (!m_usable) return npos;
    return m_loose ? nextLoose(block, from) : nextExact(block, from);
}

std::size_t Matcher::nextExact(std::string_view block, std::size_t from) const {
    const std::size_t n = m_needle.size();
    const char anchor = m_needle[m_anchor];
    std::size_t lineFrom = from;  // the start of the line the last candidate was in
    for (std::size_t pos = from; pos + n <= block.size();) {
        // The rare byte first (memchr runs far faster than a whole-text search), then the rest.
        const char* base = block.data() + pos + m_anchor;
        const void* found = std::memchr(base, anchor, block.size() - n + 1 - pos);
        if (!found) return npos;
        const auto at = static_cast<std::size_t>(static_cast<const char*>(found) - block.data()) - m_anchor;
        if (std::memcmp(block.data() + at, m_needle.data(), n) != 0) {
            pos = at + 1;
            continue;
        }
        const std::size_t start = LineStart(block, lineFrom, at);
        if (IsCharacterStart(block.substr(start, at - start + 1), at - start)) return start;
        lineFrom = start;
        pos = at + 1;
    }
    return npos;
}

std::size_t Matcher::nextLoose(std::string_view block, std::size_t from) const {
    for (std::size_t start = from; start < block.size();) {
        if (!m_fixed.empty()) {
            // Only lines holding the fixed part are folded.
            const void* found = memmem(block.data() + start, block.size() - start, m_fixed.data(), m_fixed.size());
            if (!found) return npos;
            start = LineStart(block, start, static_cast<std::size_t>(static_cast<const char*>(found) - block.data()));
        }
        const std::size_t end = LineEnd(block, start);
        FoldCp932(block.substr(start, end - start), m_folded);
        for (std::size_t at = m_folded.find(m_needle); at != npos; at = m_folded.find(m_needle, at + 1))
            if (IsCharacterStart(m_folded, at)) return start;
        start = end + 1;
    }
    return npos;
}

}  // namespace search
