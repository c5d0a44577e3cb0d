/*
 * Carries out the duties that follow the login, driven by instruction files in the upload folder.
 * The reading duties turn lines into commands and write the dialogue to captures; the sending
 * duties call the session directly and get back a refusal text, empty on success. An unreadable
 * instruction file still produces captures in the reading duties, but makes post(), sendMail() and
 * environment() return at once. What becomes of the instruction file differs by duty: it is left,
 * removed once used, or rewritten with the requests that could not be sent.
 */
#include "common/Path.h"
#include "common/ProtectedText.h"
#include "common/Text.h"
#include "standin/Digits.h"
#include "standin/Patrol.h"
#include "standin/Secret.h"

#include <algorithm>
#include <sstream>

namespace standin {

namespace {

bool IsEnd(const std::string& line) { return common::SameText(common::Trim(line), "bye"); }

// The trimmed fields of an instruction line; none when it has no fields.
std::vector<std::string> TrimmedFields(const std::string& line) {
    // A line that cannot be split becomes an empty list, so callers meet it as a wrong number of
    // fields.
    auto fields = InstructionFields(line).value_or(std::vector<std::string>{});
    for (auto& field : fields) field = common::Trim(field);
    return fields;
}

// The same, when there are `count` of them.
std::optional<std::vector<std::string>> FieldsOf(const std::string& line, std::size_t count) {
    auto fields = TrimmedFields(line);
    if (fields.size() != count) return std::nullopt;
    return fields;
}

}  // namespace

// With a fault, nothing is sent: the three lines are made up here and the session stays where it
// was. Otherwise the dialogue runs on to the main menu.
common::Lines Patrol::capture(const std::string& command, const std::string& file, const std::string& fault) {
    std::string prompt = m_session->prompt();
    common::Lines lines =
        fault.empty() ? converse(command, "menu").lines : common::Lines{prompt + command, kUnknownCommandReply, prompt};
    // The service has already handled the command by now, so a LineDropped thrown here loses
    // capture lines but does not undo the command.
    m_captures.write(file, lines);
    return lines;
}

void Patrol::readMail(const std::string& file) {
    common::Lines lines = converse("mail", "menu").lines;
    try {
        m_captures.write(file, lines);
    } catch (const LineDropped& drop) {
        // The first whole line is the echo, not mail: 10 whole lines count as 9 delivered, and 0
        // stays 0 instead of going below it.
        m_session->mailDelivered(drop.whole > 0 ? drop.whole - 1 : 0);  // after the command's echo
        // run() must still see the drop to end the script, so it is passed on once the session
        // knows how far the mail came.
        throw;
    }
    // The count includes the echo, so it does not fall short of the mail text.
    m_session->mailDelivered(lines.size());
}

void Patrol::readForums() {
    auto instructions = readUpload("tovforum.txt", false);
    if (!instructions) return;
    for (const auto& line : instructions->lines) {
        if (IsEnd(line)) break;
        // Options may contain commas, so the last one splits the line: "a, b, out.log" gives the
        // options "a, b" and the file "out.log". Without a comma the name is empty and the line is
        // skipped.
        auto comma = line.rfind(',');
        std::string file = comma == std::string::npos ? "" : common::Trim(line.substr(comma + 1));
        if (!common::IsPlainFileName(file)) {
            m_transcript.note("tovforum.txt: line skipped: " + line);
            continue;
        }
        // The option text as written: its quotes belong to the command.
        std::string options = common::Trim(line.substr(0, comma));
        auto lines = capture("read " + options, file, instructions->fault);
        // Looks for the reply as a whole line, so a note that merely quotes it within a longer
        // line does not count.
        if (std::find(lines.begin(), lines.end(), kBadOptionsReply) != lines.end())
            m_transcript.note("tovforum.txt: " + std::string(kBadOptionsReply) + " " + options);
    }
}

void Patrol::fetchIndexes() {
    auto instructions = readUpload("tovinit.txt", false);
    if (!instructions) return;
    for (const auto& line : instructions->lines) {
        auto fields = FieldsOf(line, 2);
        if (!fields || !common::IsPlainFileName((*fields)[1])) {
            m_transcript.note("tovinit.txt: line skipped: " + line);
            continue;
        }
        capture("index " + (*fields)[0], (*fields)[1], instructions->fault);
    }
}

void Patrol::openCheck(const std::string& file) {
    auto instructions = readUpload("rcvchk.txt", false);
    if (!instructions) return;
    capture("opened", file, instructions->fault);
    // Only the presence of this file asks for the check; its lines are not used. An unreadable one
    // is kept.
    if (instructions->fault.empty()) removeUpload("rcvchk.txt");
}

void Patrol::post() {
    auto instructions = readUpload("upload.txt", false);
    // Must return before keepUnsent(), which would remove or replace an upload.txt that could not
    // be read.
    if (!instructions || !instructions->fault.empty()) return;
    common::Lines unsent;
    for (const auto& line : instructions->lines) {
        std::vector<std::string> f = TrimmedFields(line);
        // A base note has six fields with "B" as the second, a response has four. Six fields with
        // another second field are not a request and are dropped.
        bool base = f.size() == 6 && common::SameText(f[1], "B");
        if (!base && f.size() != 4) {
            if (!common::Trim(line).empty()) m_transcript.note("upload.txt: not a request, dropped: " + line);
            continue;
        }
        const std::string& bodyName = base ? f[4] : f[3];
        auto body = readUpload(bodyName, true);
        std::optional<InstructionFile> firstResponse;
        if (base && !f[5].empty()) {
            firstResponse = readUpload(f[5], true);
            // A missing first response holds back its base note too, so the request stays in
            // upload.txt as one piece.
            if (!firstResponse) body.reset();
        }
        if (!body) {
            unsent.push_back(line);
            continue;
        }
        std::string refusal;
        // Unreadable text counts as a refusal and not as unsent: the request is noted and leaves
        // upload.txt, whereas one whose text is missing stays for a later run.
        if (!body->fault.empty())
            refusal = m_session->refuseUnreadable(bodyName, body->fault);
        else if (firstResponse && !firstResponse->fault.empty())
            refusal = m_session->refuseUnreadable(f[5], firstResponse->fault);
        else if (base)
            refusal = m_session->postBaseNote(f[0], f[3], common::SameText(f[2], "Y"), body->lines,
                                              firstResponse ? std::optional(firstResponse->lines) : std::nullopt);
        else
            refusal = m_session->postResponse(f[0], Digits(f[2]).value_or(0), body->lines);
        m_transcript.note(refusal.empty() ? "posted: " + line : "refused: " + refusal);
    }
    keepUnsent("upload.txt", unsent);
}

void Patrol::sendMail() {
    auto instructions = readUpload("sendmail.txt", false);
    if (!instructions || !instructions->fault.empty()) return;
    const common::Lines& lines = instructions->lines;
    common::Lines unsent;
    // Each request takes three lines: recipients, subject, body file. Adding to i avoids an
    // unsigned wrap on short lists; seven lines give requests at 0 and 3 and leave the last line
    // over.
    for (std::size_t i = 0; i + 3 <= lines.size(); i += 3) {
        const std::string& subject = lines[i + 1];
        std::string bodyName = common::Trim(lines[i + 2]);
        auto body = readUpload(bodyName, true);
        if (!body) {
            // All three lines go back together, or the grouping of the rewritten file would shift.
            unsent.insert(unsent.end(), lines.begin() + static_cast<std::ptrdiff_t>(i),
                          lines.begin() + static_cast<std::ptrdiff_t>(i + 3));
            continue;
        }
        std::istringstream words(lines[i]);
        std::vector<std::string> recipients;
        for (std::string id; words >> id;) recipients.push_back(id);
        // Each recipient gets a separate call with the full list, so one refusal does not stop the
        // others.
        for (const auto& id : recipients) {
            std::string refusal = body->fault.empty() ? m_session->sendMail(id, subject, body->lines, recipients)
                                                      : m_session->refuseUnreadable(bodyName, body->fault);
            m_transcript.note(refusal.empty() ? "mail sent to " + id : "refused: " + refusal);
        }
    }
    if (lines.size() % 3 != 0) m_transcript.note("sendmail.txt: an incomplete request at the end was dropped");
    keepUnsent("sendmail.txt", unsent);
}

void Patrol::fetchProfiles() {
    auto instructions = readUpload("getprof.txt", false);
    if (!instructions) return;
    for (const auto& line : instructions->lines) {
        auto fields = FieldsOf(line, 2);
        if (!fields || !common::IsPlainFileName((*fields)[1])) {
            m_transcript.note("getprof.txt: line skipped: " + line);
            continue;
        }
        std::string command = "prof " + (*fields)[0];
        if (!instructions->fault.empty()) {
            capture(command, (*fields)[1], instructions->fault);
            continue;
        }
        // The profile ends at kReturnPrompt and not at the menu, so capture() does not fit here.
        // The empty send afterwards answers that prompt and stays out of the capture.
        m_captures.write((*fields)[1], converse(command, kReturnPrompt).lines);
        m_session->send("");
    }
    if (instructions->fault.empty()) removeUpload("getprof.txt");
}

// env.txt is the switch: without it the password and profile files are not looked at. It is
// removed last, so an exception on the way leaves the request in place.
void Patrol::environment() {
    auto request = readUpload("env.txt", false);
    if (!request || !request->fault.empty()) return;
    if (auto lines = readUpload("password.txt", false)) {
        std::string password = lines->lines.empty() ? "" : common::Trim(lines->lines.front());
        std::string refusal = lines->fault.empty() ? m_session->changePassword(password)
                                                   : m_session->refuseUnreadable("password.txt", lines->fault);
        // Stored only once the service has accepted it, so that the next login() uses the password
        // that is in force.
        if (refusal.empty()) m_variables.set(Variables::kPassword, common::ProtectText(password));
        m_transcript.note(refusal.empty() ? "password changed" : "refused: " + refusal);
        // Removed even after a refusal, so the same change is not tried again.
        removeUpload("password.txt");
    }
    auto items = readUpload("proffile.txt", false);
    auto shown = readUpload("profshow.txt", false);
    auto introduction = readUpload("selfprof.txt", false);
    // The profile changes only as a whole: if one of the three files is missing, this step is
    // passed over.
    if (items && shown && introduction) {
        std::string refusal;
        for (const auto* file : {&*items, &*shown, &*introduction}) {
            if (refusal.empty() && !file->fault.empty())
                refusal = m_session->refuseUnreadable("proffile.txt, profshow.txt, selfprof.txt", file->fault);
        }
        if (refusal.empty())
            refusal = m_session->changeProfile(profileFrom(items->lines, shown->lines, introduction->lines));
        m_transcript.note(refusal.empty() ? "profile changed" : "refused: " + refusal);
    }
    removeUpload("env.txt");
}

// Items go by position; surplus lines are ignored and missing ones keep the defaults of Profile.
// The shown list counts from 1, so "3, y" sets shown[2]. A number that cannot be read becomes 0
// and is ignored, and the last of repeated numbers wins.
Profile Patrol::profileFrom(const common::Lines& items, const common::Lines& shown, const common::Lines& introduction) {
    Profile profile;
    for (std::size_t i = 0; i < kProfileItems && i < items.size(); ++i) profile.items[i] = items[i];
    for (const auto& line : shown) {
        auto f = FieldsOf(line, 2);
        auto n = f ? Digits((*f)[0]).value_or(0) : 0;
        if (n >= 1 && n <= static_cast<int>(kProfileItems))
            profile.shown[static_cast<std::size_t>(n - 1)] = common::SameText((*f)[1], "y");
    }
    profile.introduction = introduction;
    return profile;
}

}  // namespace standin
