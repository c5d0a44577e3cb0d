/*
 * Carries out two instruction files: a script of prompts and commands whose replies go to
 * captures, and a download list whose files land in the download folder. Both talk through
 * converse(), so a live session must already exist. The script stops at the first line that fails,
 * while the list passes over an item that does not come and goes on.
 */
#include "common/Path.h"
#include "common/Text.h"
#include "standin/Folders.h"
#include "standin/Patrol.h"

namespace standin {

void Patrol::library() {
    auto instructions = readUpload("tovscrpt.scr", false);
    if (!instructions) return;
    for (const auto& line : instructions->lines) {
        if (common::Trim(line).empty()) continue;
        auto f = InstructionFields(line).value_or(std::vector<std::string>{});
        // Anything but three fields leaves the name empty, so the check below also guards f[0] and
        // f[1].
        std::string file = f.size() == 3 ? common::Trim(f[2]) : "";
        if (!common::IsPlainFileName(file)) {
            m_transcript.note("tovscrpt.scr: stopped at: " + line);
            return;
        }
        if (!instructions->fault.empty()) {
            capture(f[1], file, instructions->fault);
            continue;
        }
        auto exchange = converse(f[1], f[0]);
        m_captures.write(file, exchange.lines);
        if (!exchange.arrived) {
            m_transcript.note("tovscrpt.scr: the prompt " + f[0] + " never came");
            return;
        }
        if (m_session->ended()) return;
    }
}

void Patrol::download() {
    std::string list = common::JoinPath(m_setup.downloadPath, "downfile.txt");
    if (!common::FileExists(list)) return;
    InstructionFile instructions = ReadInstruction(list);
    if (!instructions.fault.empty()) {
        m_transcript.note("downfile.txt: 読めません: " + instructions.fault);
        return;
    }
    const common::Lines& lines = instructions.lines;
    if (lines.empty()) return;
    converse("pool " + common::Trim(lines[0]), "");
    // converse() waited for nothing here, so the prompt is what tells whether the library opened.
    if (!m_session->prompt().starts_with("POOL(")) {
        m_transcript.note("downfile.txt: no library " + lines[0]);
        return;
    }
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::string number = common::Trim(lines[i]);
        if (number.empty()) continue;
        converse("get " + number, "");
        auto transfer = m_session->takeTransfer();
        if (!transfer || !common::IsPlainFileName(transfer->name)) {
            m_transcript.note("not received: " + number);
            continue;
        }
        std::string path = common::JoinPath(m_setup.downloadPath, transfer->name);
        CheckRoom(m_faults, "download", path);
        WriteBytes(path, transfer->bytes);
        m_transcript.note("received: " + transfer->name);
    }
    // Leaves the library, so that the next duty starts from the main menu.
    converse("q", "menu");
}

}  // namespace standin
