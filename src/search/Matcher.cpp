#include "search/Matcher.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <cstring>
#include <vector>

#include "common/Cp932.h"
#include "common/Text.h"
#include "platform/os/System.h"

namespace search {

namespace {

constexpr std::size_t npos = std::string_view::npos;

// Every double-byte character by lead<<8|trail, and each ASCII byte as loose
// matching folds it: looked up for every byte of a line, so kept close at hand.
struct Tables {
    std::bitset<0x10000> pairs;
    std::vector<std::uint16_t> preferred;  // by lead<<8|trail: the code its character is written with
    std::bitset<0x10000> duplicated;       // by preferred code: the character has other codes too
    std::array<char, 0x80> folded{};
    std::array<char, 0x100> wide{};  // by the trail byte after 0x82: ０-９, Ａ-Ｚ, ａ-ｚ folded; 0 for others
};

const Tables& GetTables() {
    static const Tables tables = [] {
        Tables t;
        t.preferred.assign(0x10000, 0);
        for (unsigned code = 0x8000; code < 0x10000; ++code) {
            t.pairs[code] =
                common::IsCp932Pair(static_cast<unsigned char>(code >> 8), static_cast<unsigned char>(code));
            if (!t.pairs[code]) continue;
            t.preferred[code] = static_cast<std::uint16_t>(common::PreferredCp932Pair(code));
            if (t.preferred[code] != code) t.duplicated[t.preferred[code]] = true;
        }
        for (unsigned b = 0; b < 0x80; ++b) t.folded[b] = static_cast<char>(b >= 'A' && b <= 'Z' ? b + ('a' - 'A') : b);
        for (unsigned i = 0; i < 10; ++i) t.wide[0x4F + i] = static_cast<char>('0' + i);
        for (unsigned i = 0; i < 26; ++i) t.wide[0x60 + i] = t.wide[0x81 + i] = static_cast<char>('a' + i);
        return t;
    }();
    return tables;
}

unsigned PairCode(std::string_view line, std::size_t i) {
    return static_cast<unsigned char>(line[i]) << 8 | static_cast<unsigned char>(line[i + 1]);
}

bool IsPairAt(const Tables& t, std::string_view line, std::size_t i) {
    return i + 1 < line.size() && t.pairs[PairCode(line, i)];
}

// Whether the pair at i is a character that has more than one code.
bool VariesAt(const Tables& t, std::string_view line, std::size_t i) {
    return IsPairAt(t, line, i) && t.duplicated[t.preferred[PairCode(line, i)]];
}

// The CP932 of the text, each character in the code it is written with by
// preference; false when a character has none.
bool Encode(std::string_view utf8, std::string& bytes) {
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t cp = common::NextCodePoint(utf8, pos);
        if (!common::IsCp932CodePoint(cp) || cp == U'\n' || cp == U'\r') return false;
    }
    bytes = common::EncodeCp932(utf8);
    const Tables& t = GetTables();
    for (std::size_t i = 0; i < bytes.size(); i += IsPairAt(t, bytes, i) ? 2 : 1) {
        if (!IsPairAt(t, bytes, i)) continue;
        const std::uint16_t code = t.preferred[PairCode(bytes, i)];
        bytes[i] = static_cast<char>(code >> 8);
        bytes[i + 1] = static_cast<char>(code & 0xFF);
    }
    return !bytes.empty();
}

std::size_t LineStart(std::string_view block, std::size_t from, std::size_t at) {
    const std::size_t lf = at > from ? os::FindLastByte(block.substr(from, at - from), '\n') : std::string_view::npos;
    return lf != std::string_view::npos ? from + lf + 1 : from;
}

std::size_t LineEnd(std::string_view block, std::size_t at) {
    const void* lf = std::memchr(block.data() + at, '\n', block.size() - at);
    return lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - block.data()) : block.size();
}

// The longest run of characters of a folded text that only match themselves
// (no character of several codes, and when loose no letter or digit): every
// line the text matches holds these bytes as they are.
std::string LongestFixedRun(std::string_view folded, bool loose) {
    const Tables& t = GetTables();
    std::string_view longest;
    std::size_t runStart = 0;
    for (std::size_t i = 0; i <= folded.size();) {
        const auto b = i < folded.size() ? static_cast<unsigned char>(folded[i]) : 0;
        const bool variable = i == folded.size() || (loose && ((b >= 'a' && b <= 'z') || (b >= '0' && b <= '9'))) ||
                              VariesAt(t, folded, i);
        if (variable) {
            if (i - runStart > longest.size()) longest = folded.substr(runStart, i - runStart);
            i += IsPairAt(t, folded, i) ? 2 : 1;
            runStart = i;
            continue;
        }
        i += IsPairAt(t, folded, i) ? 2 : 1;
    }
    return std::string(longest);
}

// Whether the characters of the line from `at` fold to the folded text, each
// of them whole: the characters compared are those the line's bytes make,
// each double-byte one in its preferred code; when loose, letters and digits
// as FoldCp932 folds them.
bool FoldsTo(const Tables& t, std::string_view line, std::size_t at, std::string_view folded, bool loose) {
    for (std::size_t i = 0; i < folded.size();) {
        if (at >= line.size()) return false;
        const auto b = static_cast<unsigned char>(line[at]);
        if (!IsPairAt(t, line, at)) {
            if (folded[i] != (loose && b < 0x80 ? t.folded[b] : line[at])) return false;
            ++i;
            ++at;
            continue;
        }
        const std::uint16_t code = t.preferred[PairCode(line, at)];
        const char wide = loose && code >> 8 == 0x82 ? t.wide[code & 0xFF] : 0;
        if (wide != 0) {
            if (folded[i] != wide) return false;
            ++i;
        } else {
            if (i + 1 >= folded.size() || static_cast<unsigned char>(folded[i]) != code >> 8 ||
                static_cast<unsigned char>(folded[i + 1]) != (code & 0xFF))
                return false;
            i += 2;
        }
        at += 2;
    }
    return true;
}

// The bytes of which a line holding the folded letter or digit holds one: the
// ASCII forms and the trail byte of the full-width one.
std::string FormsOf(char folded) {
    std::string forms(1, folded);
    if (folded >= 'a' && folded <= 'z') forms.push_back(static_cast<char>(folded - ('a' - 'A')));
    const Tables& t = GetTables();
    for (unsigned trail = 0x40; trail < 0x100; ++trail)
        if (t.wide[trail] == folded) forms.push_back(static_cast<char>(trail));
    return forms;
}

}  // namespace

bool IsCharacterStart(std::string_view line, std::size_t at) {
    // A byte below 0x80 never leads a pair, so the character after it starts fresh.
    if (at == 0 || static_cast<unsigned char>(line[at - 1]) < 0x80) return true;
    const Tables& t = GetTables();
    std::size_t i = 0;
    while (i < at) i += IsPairAt(t, line, i) ? 2 : 1;
    return i == at;
}

void FoldCp932(std::string_view line, std::string& out) {
    const Tables& t = GetTables();
    out.resize(line.size());  // folding never makes a line longer
    char* to = out.data();
    for (std::size_t i = 0; i < line.size();) {
        const auto b = static_cast<unsigned char>(line[i]);
        if (b < 0x80) {
            *to++ = t.folded[b];
            ++i;
            continue;
        }
        if (!IsPairAt(t, line, i)) {
            *to++ = line[i++];
            continue;
        }
        const std::uint16_t code = t.preferred[PairCode(line, i)];
        if (code >> 8 == 0x82 && t.wide[code & 0xFF] != 0) {
            *to++ = t.wide[code & 0xFF];
        } else {
            *to++ = static_cast<char>(code >> 8);
            *to++ = static_cast<char>(code & 0xFF);
        }
        i += 2;
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
}

Matcher::Matcher(std::string_view utf8Text, bool loose) : m_loose(loose) {
    m_usable = Encode(utf8Text, m_needle);
    if (!m_usable) return;
    if (loose) {
        std::string folded;
        FoldCp932(m_needle, folded);
        m_needle = std::move(folded);
    }
    m_anchor = m_needle.size() - 1;
    const Tables& t = GetTables();
    for (std::size_t i = 0; i < m_needle.size(); i += IsPairAt(t, m_needle, i) ? 2 : 1)
        m_varies |= VariesAt(t, m_needle, i);
    if (!loose && !m_varies) return;
    m_fixed = LongestFixedRun(m_needle, loose);
    // A text without letters or digits is matched as it is.
    if (loose && m_fixed == m_needle) m_loose = false;
    if (loose && m_fixed.empty() && !m_varies) setAnchor(m_anchor);
}

void Matcher::setAnchor(std::size_t index) {
    m_anchor = index;
    m_isForm.fill(false);
    for (const char form : FormsOf(m_needle[index])) m_isForm[static_cast<unsigned char>(form)] = true;
}

void Matcher::learn(std::string_view sample) {
    if (m_learnt || !m_usable || sample.empty()) return;
    m_learnt = true;
    std::array<std::size_t, 256> counts{};
    for (const char c : sample) ++counts[static_cast<unsigned char>(c)];
    if (m_loose) {
        // Of a text of letters and digits, the character whose forms are rarest.
        if (!m_fixed.empty()) return;
        const auto count = [&](char folded) {
            std::size_t n = 0;
            for (const char form : FormsOf(folded)) n += counts[static_cast<unsigned char>(form)];
            return n;
        };
        std::size_t rarest = m_anchor;
        for (std::size_t i = 0; i < m_needle.size(); ++i)
            if (count(m_needle[i]) < count(m_needle[rarest])) rarest = i;
        setAnchor(rarest);
        return;
    }
    for (std::size_t i = 0; i < m_needle.size(); ++i) {
        if (counts[static_cast<unsigned char>(m_needle[i])] < counts[static_cast<unsigned char>(m_needle[m_anchor])])
            m_anchor = i;
    }
}

std::size_t Matcher::nextHitLine(std::string_view block, std::size_t from) const {
    if (!m_usable) return npos;
    return m_loose || m_varies ? nextLoose(block, from) : nextExact(block, from);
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
    if (m_fixed.empty() && !m_varies) return nextLooseWord(block, from);
    const Tables& t = GetTables();
    for (std::size_t start = from; start < block.size();) {
        // Only lines holding the fixed part are compared, from each character on;
        // without one (a text of characters that have several codes), every line.
        if (!m_fixed.empty()) {
            const std::size_t found = os::FindBytes(block.substr(start), m_fixed);
            if (found == std::string_view::npos) return npos;
            start = LineStart(block, start, start + found);
        }
        const std::string_view line = block.substr(start, LineEnd(block, start) - start);
        for (std::size_t at = 0; at < line.size(); at += IsPairAt(t, line, at) ? 2 : 1)
            if (FoldsTo(t, line, at, m_needle, m_loose)) return start;
        start += line.size() + 1;
    }
    return npos;
}

// A text of letters and digits, each of them one or two bytes in a line: at
// every byte of the anchor's forms, the text is folded in place from each
// start it can have, instead of folding whole lines.
std::size_t Matcher::nextLooseWord(std::string_view block, std::size_t from) const {
    const Tables& t = GetTables();
    const std::size_t before = 2 * m_anchor + 1;  // the most bytes the characters before the anchor take
    std::size_t lineFrom = from;
    const auto isForm = [&](std::size_t i) { return m_isForm[static_cast<unsigned char>(block[i])]; };
    for (std::size_t at = from; at < block.size(); ++at) {
        // Four bytes a step while none is a form.
        while (at + 4 <= block.size() && !(isForm(at) | isForm(at + 1) | isForm(at + 2) | isForm(at + 3))) at += 4;
        if (at == block.size() || !isForm(at)) continue;
        for (std::size_t s = at >= from + before ? at - before : from; s + m_anchor <= at; ++s) {
            if (!FoldsTo(t, block, s, m_needle, true)) continue;
            const std::size_t start = LineStart(block, lineFrom, s);
            if (IsCharacterStart(block.substr(start, s - start + 1), s - start)) return start;
            lineFrom = start;
        }
    }
    return npos;
}

}  // namespace search
