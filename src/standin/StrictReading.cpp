/*
 * Reads instruction files, ini sections and NAME=value lines. ReadInstruction takes a file as raw
 * bytes, judges its line ends and encoding, then splits and decodes it; InstructionFields cuts one
 * such line into fields. IniFile and LineValue work on lines that are already split and decoded,
 * and there a missing entry yields an empty result rather than a fault.
 */
#include "standin/StrictReading.h"

#include "common/Cp932.h"
#include "common/Text.h"
#include "standin/Folders.h"

namespace standin {

namespace {

bool HasBareLineFeed(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) return true;
    }
    return false;
}

// Valid UTF-8 with a character of three bytes or more (Japanese, a
// byte-order mark): a body written in UTF-8, which CP932 would read as other
// characters. Two-byte sequences alone are also pairs of half-width katakana.
bool IsUtf8Text(std::string_view bytes) {
    bool beyondAscii = false;
    for (std::size_t i = 0; i < bytes.size();) {
        auto c = static_cast<unsigned char>(bytes[i]);
        // The high bits of the lead byte give the length, and 0 marks a byte that cannot lead. E3
        // 81 82 is one character of three bytes and makes the text UTF-8; the CP932 pair 82 A0
        // fails at once on 82.
        std::size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > bytes.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
        }
        beyondAscii = beyondAscii || length > 2;
        i += length;
    }
    return beyondAscii;
}

// A byte that is no CP932 character; CP932's duplicate codes are characters.
bool HasNoCharacter(const std::string& decoded) { return common::FirstUnwritable(decoded).has_value(); }

std::string Lower(std::string_view text) { return common::ToLowerAscii(common::Trim(text)); }

}  // namespace

InstructionFile ReadInstruction(const std::string& path) {
    std::string bytes = ReadBytes(path);
    InstructionFile result;
    // The first fault found is the one kept: line ends, then UTF-8. The test for stray bytes
    // further down runs only on a file with neither.
    if (HasBareLineFeed(bytes))
        result.fault = "行末が CR LF ではありません。";
    else if (IsUtf8Text(bytes))
        result.fault = "UTF-8 で書かれています。";
    std::size_t at = 0;
    // A last line without LF still counts as a line, while an LF at the very end adds no empty
    // one.
    while (at < bytes.size()) {
        std::size_t end = bytes.find('\n', at);
        std::string line = bytes.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (line.ends_with('\r')) line.pop_back();
        result.lines.push_back(common::DecodeCp932(line));
        at = end == std::string::npos ? bytes.size() : end + 1;
    }
    if (result.fault.empty()) {
        for (const auto& line : result.lines) {
            if (HasNoCharacter(line)) result.fault = "CP932 の文字ではないバイトがあります。";
        }
    }
    return result;
}

std::optional<std::vector<std::string>> InstructionFields(std::string_view line) {
    std::vector<std::string> fields(1);
    bool quoted = false, closed = false;
    for (char c : line) {
        if (quoted) {
            if (c == '"') {
                quoted = false;
                closed = true;
            } else {
                fields.back() += c;
            }
        } else if (c == ',') {
            fields.emplace_back();
            // A quote opens a quoted field only when nothing but blanks stands before it; in a"b
            // it is plain text. The line a, "b,c" ,d gives a, then b,c, then d. After the closing
            // quote only blanks may follow up to the comma, so a second quoted part in the same
            // field is refused.
            closed = false;
        } else if (c == '"' && common::Trim(fields.back()).empty() && !closed) {
            fields.back().clear();
            quoted = true;
        } else if (closed && c != ' ') {
            return std::nullopt;
        } else if (!closed) {
            fields.back() += c;
        }
    }
    if (quoted) return std::nullopt;
    return fields;
}

IniFile::IniFile(const common::Lines& lines) {
    std::string current;
    bool inSection = false;
    for (const auto& raw : lines) {
        std::string line = common::Trim(raw);
        if (line.starts_with('[') && line.ends_with(']')) {
            current = line.substr(1, line.size() - 2);
            m_sections.push_back(current);
            inSection = true;
            continue;
        }
        auto equals = line.find('=');
        if (!inSection || equals == std::string::npos || line.starts_with(';')) continue;
        // Cut at the first equals sign, so A=b=c has the value b=c.
        m_entries.push_back({Lower(current), Lower(line.substr(0, equals)), common::Trim(line.substr(equals + 1))});
    }
}

std::optional<std::string> IniFile::section(std::string_view name) const {
    for (const auto& s : m_sections) {
        if (Lower(s) == Lower(name)) return s;
    }
    return std::nullopt;
}

// The first match wins when a key is repeated, and a missing key looks the same as an empty value.
std::string IniFile::value(std::string_view section, std::string_view key) const {
    for (const auto& e : m_entries) {
        if (e.section == Lower(section) && e.key == Lower(key)) return e.value;
    }
    return "";
}

bool BeginsWithName(std::string_view line, std::string_view name) {
    return line.size() >= name.size() && common::SameText(line.substr(0, name.size()), name);
}

std::string LineValue(const common::Lines& lines, std::string_view name) {
    for (const auto& line : lines) {
        if (BeginsWithName(line, name)) return common::Trim(line.substr(name.size()));
    }
    return "";
}

}  // namespace standin
