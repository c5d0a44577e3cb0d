#pragma once
// Finds a text in CP932 lines by characters, without decoding them: the
// text's bytes are looked for over a whole block, and only where they turn up
// is the line walked from its start, character by character, to refuse a
// match that starts on the trail byte of a double-byte character ("\" inside
// "ソ", "[" inside "表"). A character is found whatever code it was written
// with (髙 as 0xFBFC and as 0xEEE0): lines are compared with each double-byte
// character in its preferred code. Loose matching compares the line's
// characters folded in place: letters in lower case, the full-width letters
// and digits as their ASCII forms.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace search {

class Matcher {
public:
    Matcher(std::string_view utf8Text, bool loose);

    // False for a text no stored line can hold (empty, a line end, or a
    // character CP932 has no code for).
    bool usable() const { return m_usable; }

    // The start of the first line at or after `from` (a line start) that
    // holds the text; npos when none. Lines end at LF.
    std::size_t nextHitLine(std::string_view block, std::size_t from) const;

    // Picks the byte of the text that is rarest in the sample, which the
    // exact search then looks for first; without a sample, the last byte.
    void learn(std::string_view sample);

private:
    std::size_t nextExact(std::string_view block, std::size_t from) const;
    std::size_t nextLoose(std::string_view block, std::size_t from) const;
    std::size_t nextLooseWord(std::string_view block, std::size_t from) const;
    void setAnchor(std::size_t index);

    std::string m_needle;      // CP932 bytes in preferred codes, folded when loose
    std::size_t m_anchor = 0;  // the index of the byte (loose: the letter or digit) looked for first
    std::string m_fixed;       // loose or varying: the longest part only matching itself
    // Loose without such a part: the bytes that one letter or digit of the text
    // shows in every form (its ASCII forms, the trail byte of its full-width form).
    std::array<bool, 256> m_isForm{};
    bool m_learnt = false;
    bool m_loose = false;
    bool m_varies = false;  // the text holds a character that has several codes
    bool m_usable = false;
};

// The text folded as loose matching compares it: ASCII letters in lower case,
// the full-width letters and digits as their ASCII forms, every other
// double-byte character in its preferred code.
void FoldCp932(std::string_view line, std::string& out);
// Whether a character of the line starts at `at`.
bool IsCharacterStart(std::string_view line, std::size_t at);

}  // namespace search
