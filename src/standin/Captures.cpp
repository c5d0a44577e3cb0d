#include "standin/Captures.h"

#include "common/Path.h"
#include "common/Text.h"

#include <iostream>

namespace standin {

namespace {

// Escapes of bytes that are no CP932 character: they reach the file as raw bytes.
const std::u32string kNoise{0x10FF00 + 0x80, 0x10FF00 + 0xFF, 0x10FF00 + 0xFD};

}  // namespace

Captures::Captures(std::string logDir, const Faults& faults) : m_logDir(std::move(logDir)), m_faults(faults) {}

std::string Captures::garbled(const std::string& line) {
    if (++m_garbleCount % 4 != 0) return line;
    std::u32string text = common::ToCodePoints(line);
    text.insert(text.size() / 2, kNoise);
    return common::FromCodePoints(text);
}

void Captures::write(const std::string& name, const common::Lines& lines) {
    if (common::SameText(name, kDiscard)) return;
    bool garble = m_faults.garble && (*m_faults.garble == "*" || common::SameText(*m_faults.garble, name));
    common::LineWriter out(common::JoinPath(m_logDir, name), true);
    for (const auto& line : lines) {
        if (m_faults.dropAfter && m_written >= *m_faults.dropAfter) {
            out.close();
            throw LineDropped{};
        }
        out.write(garble ? garbled(line) : line);
        ++m_written;
    }
    out.close();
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
    note(why);
    std::cerr << "hideterm: " << why << '\n';
}

}  // namespace standin
