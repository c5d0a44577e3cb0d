#include "common/Path.h"
#include "common/ProtectedText.h"
#include "common/Record.h"
#include "common/Text.h"
#include "standin/Patrol.h"
#include "standin/Secret.h"

#include <sstream>

namespace standin {

namespace {

bool HasLine(const common::Lines& lines, std::string_view prefix) {
    for (const auto& line : lines) {
        if (line.starts_with(prefix)) return true;
    }
    return false;
}

bool IsEnd(const std::string& line) { return common::SameText(common::Trim(line), "bye"); }

}  // namespace

void Patrol::readForums() {
    auto lines = readUpload("tovforum.txt", false);
    for (const auto& line : lines.value_or(common::Lines{})) {
        if (IsEnd(line)) break;
        auto fields = common::SplitRecord(line);
        std::string file = fields.size() == 2 ? common::Trim(fields[1]) : "";
        if (!common::IsPlainFileName(file)) {
            m_transcript.note("tovforum.txt: line skipped: " + line);
            continue;
        }
        // The option text as written: its quotes belong to the command.
        std::string options = common::Trim(line.substr(0, line.rfind(',')));
        auto exchange = converse("read " + options, "menu");
        if (HasLine(exchange.lines, " Note "))
            m_captures.write(file, exchange.lines);
        else
            m_transcript.note("nothing to read: " + options);
    }
}

void Patrol::fetchIndexes() {
    auto lines = readUpload("tovinit.txt", false);
    for (const auto& line : lines.value_or(common::Lines{})) {
        auto fields = common::SplitRecord(line);
        std::string file = fields.size() == 2 ? common::Trim(fields[1]) : "";
        if (!common::IsPlainFileName(file)) {
            m_transcript.note("tovinit.txt: line skipped: " + line);
            continue;
        }
        auto exchange = converse("index " + common::Trim(fields[0]), "menu");
        if (HasLine(exchange.lines, "[ INDEX ]"))
            m_captures.write(file, exchange.lines);
        else
            m_transcript.note("no index: " + fields[0]);
    }
}

void Patrol::capture(const std::string& command, const std::string& file, const std::string& mark) {
    auto exchange = converse(command, "menu");
    if (HasLine(exchange.lines, mark))
        m_captures.write(file, exchange.lines);
    else
        m_transcript.note("nothing new: " + command);
}

void Patrol::openCheck(const std::string& file) {
    if (!readUpload("rcvchk.txt", false)) return;
    m_captures.write(file, converse("opened", "menu").lines);
    removeUpload("rcvchk.txt");
}

void Patrol::post() {
    auto lines = readUpload("upload.txt", false);
    if (!lines) return;
    common::Lines unsent;
    for (const auto& line : *lines) {
        auto f = common::SplitRecord(line);
        bool base = f.size() == 6 && common::SameText(common::Trim(f[1]), "B");
        if (!base && f.size() != 4) {
            if (!common::Trim(line).empty()) m_transcript.note("upload.txt: not a request, dropped: " + line);
            continue;
        }
        auto body = readUpload(common::Trim(base ? f[4] : f[3]), true);
        std::optional<common::Lines> firstResponse;
        if (base && !common::Trim(f[5]).empty()) {
            firstResponse = readUpload(common::Trim(f[5]), true);
            if (!firstResponse) body.reset();
        }
        if (!body) {
            unsent.push_back(line);
            continue;
        }
        std::string forum = common::Trim(f[0]);
        std::string refusal =
            base ? m_session->postBaseNote(forum, f[3], common::SameText(common::Trim(f[2]), "Y"), *body, firstResponse)
                 : m_session->postResponse(forum, static_cast<int>(common::NumericValue(f[2])), *body);
        m_transcript.note(refusal.empty() ? "posted: " + line : "refused: " + refusal);
    }
    keepUnsent("upload.txt", unsent);
}

void Patrol::sendMail() {
    auto lines = readUpload("sendmail.txt", false);
    if (!lines) return;
    common::Lines unsent;
    for (std::size_t i = 0; i + 3 <= lines->size(); i += 3) {
        const std::string& subject = (*lines)[i + 1];
        auto body = readUpload(common::Trim((*lines)[i + 2]), true);
        if (!body) {
            unsent.insert(unsent.end(), lines->begin() + static_cast<std::ptrdiff_t>(i),
                          lines->begin() + static_cast<std::ptrdiff_t>(i + 3));
            continue;
        }
        std::istringstream recipients((*lines)[i]);
        for (std::string id; recipients >> id;) {
            std::string refusal = m_session->sendMail(id, subject, *body);
            m_transcript.note(refusal.empty() ? "mail sent to " + id : "refused: " + refusal);
        }
    }
    if (lines->size() % 3 != 0) m_transcript.note("sendmail.txt: an incomplete request at the end was dropped");
    keepUnsent("sendmail.txt", unsent);
}

void Patrol::fetchProfiles() {
    auto lines = readUpload("getprof.txt", false);
    if (!lines) return;
    for (const auto& line : *lines) {
        auto fields = common::SplitRecord(line);
        std::string file = fields.size() == 2 ? common::Trim(fields[1]) : "";
        if (!common::IsPlainFileName(file)) {
            m_transcript.note("getprof.txt: line skipped: " + line);
            continue;
        }
        m_captures.write(file, converse("prof " + common::Trim(fields[0]), kReturnPrompt).lines);
        m_session->send("");
    }
    removeUpload("getprof.txt");
}

void Patrol::environment() {
    if (!readUpload("env.txt", false)) return;
    if (auto lines = readUpload("password.txt", false)) {
        std::string password = lines->empty() ? "" : common::Trim(lines->front());
        std::string refusal = m_session->changePassword(password);
        if (refusal.empty()) m_variables.set(Variables::kPassword, common::ProtectText(password));
        m_transcript.note(refusal.empty() ? "password changed" : "refused: " + refusal);
        removeUpload("password.txt");
    }
    auto items = readUpload("proffile.txt", false);
    auto shown = readUpload("profshow.txt", false);
    auto introduction = readUpload("selfprof.txt", false);
    if (items && shown && introduction) {
        Profile profile;
        for (std::size_t i = 0; i < kProfileItems && i < items->size(); ++i) profile.items[i] = (*items)[i];
        for (const auto& line : *shown) {
            auto f = common::SplitRecord(line);
            auto n = f.size() == 2 ? common::NumericValue(f[0]) : 0;
            if (n >= 1 && n <= static_cast<long long>(kProfileItems))
                profile.shown[static_cast<std::size_t>(n - 1)] = common::SameText(common::Trim(f[1]), "y");
        }
        profile.introduction = *introduction;
        std::string refusal = m_session->changeProfile(profile);
        m_transcript.note(refusal.empty() ? "profile changed" : "refused: " + refusal);
    }
    removeUpload("env.txt");
}

}  // namespace standin
