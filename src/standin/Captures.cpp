/*
 * Writes the capture files one line at a time and applies the configured faults on the way. For
 * each line, write waits if asked to, checks whether the drop point has been reached, and
 * otherwise appends the bytes that noisy returns. The line counters belong to the Captures object,
 * so they run on across calls and across file names. Transcript is independent of this and reports
 * its own file errors on standard error instead of throwing them.
 */
#include "standin/Captures.h"

#include "common/Cp932.h"
#include "common/Path.h"
#include "common/Text.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

namespace standin {

namespace {

// Escapes of bytes that are no CP932 character: they reach the file as raw bytes.
const std::u32string kGarble{0x10FF00 + 0x80, 0x10FF00 + 0xFF, 0x10FF00 + 0xFD};
// A lead byte of a double-byte character.
constexpr char kLeadByte = '\x82';

bool Hits(const std::string& target, const std::string& name) {
    return target == "*" || common::SameText(target, name);
}

// Counts characters, not bytes, so a cut made here never splits a double-byte character.
std::string Prefix(const std::u32string& text, std::size_t characters) {
    return common::EncodeCp932(common::FromCodePoints(text.substr(0, characters)));
}

}  // namespace

Captures::Captures(std::string logDir, const Faults& faults) : m_logDir(std::move(logDir)), m_faults(faults) {}

std::string Captures::noisy(const std::string& name, const std::string& line) {
    std::vector<Noise> kinds;
    for (const auto& [kind, target] : m_faults.noise) {
        if (Hits(target, name)) kinds.push_back(kind);
    }
    if (kinds.empty() || ++m_noiseCount % 4 != 0) return common::EncodeCp932(line) + "\r\n";
    std::u32string text = common::ToCodePoints(line);
    std::string lineEnd = "\r\n";
    std::string lead;
    for (Noise kind : kinds) {
        if (kind == Noise::Garble) text.insert(text.size() / 2, kGarble);
        if (kind == Noise::StrayLead) lead = std::string(1, kLeadByte);
        if (kind == Noise::EatLineEnd) lineEnd.clear();
        // A line end that was eaten stays eaten, in whichever order the two kinds were given.
        if (kind == Noise::DoubleCr && !lineEnd.empty()) lineEnd = "\r\r\n";
    }
    return lead + common::EncodeCp932(common::FromCodePoints(text)) + lineEnd;
}

std::optional<std::string> Captures::cut(const std::string& line) const {
    std::u32string text = common::ToCodePoints(line);
    // The empty string differs from nullopt here: the caller still stops at this line, having
    // added nothing to the file.
    if (m_faults.strike != Strike::Drop || m_faults.dropPoint == DropPoint::BetweenLines) return "";
    if (m_faults.dropPoint == DropPoint::InLine) return Prefix(text, text.size() / 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Looks for the first character that encodes to two bytes. For "abあ" that is index 2, and
        // the result is "ab" followed by the lead byte.
        std::string character = Prefix(text.substr(i), 1);
        if (character.size() == 2) return Prefix(text, i) + character[0];
    }
    return std::nullopt;
}

void Captures::write(const std::string& name, const common::Lines& lines) {
    // Comes before the room check and the counting, so discarded output neither fails on a full
    // folder nor brings the drop nearer.
    if (common::SameText(name, kDiscard)) return;
    std::string path = common::JoinPath(m_logDir, name);
    CheckRoom(m_faults, "log", path);
    // Binary mode keeps the line ends exactly as noisy built them, on every platform.
    std::ofstream out(common::FsPath(path), std::ios::binary | std::ios::app);
    auto put = [&](const std::string& bytes) {
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Flushing after each piece makes the lines visible as they arrive and brings write errors
        // to light at once.
        out.flush();
        if (!out) throw common::FileError(common::FileError::Kind::Other, path, "write error");
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (m_faults.slowMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(m_faults.slowMs));
        // A limit of 0 strikes at the very first line. When cut returns nullopt the line is
        // written whole, and the next one is tried again.
        if (m_faults.dropAfter && m_written >= *m_faults.dropAfter) {
            if (auto arrived = cut(line)) {
                put(*arrived);
                // The index equals the number of lines of this call written before the cut one,
                // which is not counted.
                throw LineDropped{i};
            }
        }
        put(noisy(name, line));
        ++m_written;
    }
}

Transcript::Transcript(std::string path) : m_path(std::move(path)) {
    try {
        common::WriteLines(m_path, {});
    } catch (const common::FileError& e) {
        std::cerr << e.what() << '\n';
    }
}

void Transcript::note(const std::string& line) {
    try {
        common::AppendLines(m_path, {line});
    } catch (const common::FileError&) {
        // The transcript is a courtesy; the run goes on without it.
        std::cerr << line << '\n';
    }
}

void Transcript::stop(const std::string& why) {
    // If the transcript cannot be written, note already prints the text on standard error, and it
    // then appears twice.
    note(why);
    std::cerr << "hideterm: " << why << '\n';
}

}  // namespace standin
