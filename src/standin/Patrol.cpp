/*
 * Runs a patrol script line by line against the simulated service: dial, choose the host, log in,
 * then the duties on the session that login() opens. execute() dispatches one line; a false return
 * or a caught exception ends the run, and run() returns what m_status then holds. The connection
 * steps hand their results on in members such as m_accessKind and m_hostChosen, so the order of
 * the script lines decides whether login() succeeds. converse() carries the dialogue for the
 * duties, and the upload helpers read, remove or rewrite their instruction files.
 */
#include "standin/Patrol.h"
#include "common/ProtectedText.h"

#include <chrono>
#include <thread>

#include "common/Path.h"
#include "common/Text.h"
#include "standin/AccessList.h"
#include "standin/Digits.h"
#include "standin/Secret.h"
#include "standin/TerminalProgram.h"

#include <cstdlib>

namespace standin {

namespace {

// The main menu must match exactly, while other texts match as a trimmed tail: "Name (3): "
// satisfies a wanted "):". A blank wanted text matches whatever prompt is there.
bool PromptMatches(const std::string& prompt, const std::string& wanted) {
    if (common::SameText(common::Trim(wanted), "menu")) return prompt == kMenuPrompt;
    return common::Trim(prompt).ends_with(common::Trim(wanted));
}

std::chrono::milliseconds MarkerHold() {
    const char* value = std::getenv("QUILLBAY_STANDIN_MARKER_HOLD");
    // An unset variable is read as empty text; what Digits cannot read becomes 250 ms.
    auto ms = Digits(value ? value : "");
    return std::chrono::milliseconds(ms.value_or(250));
}

std::string Joined(const ScriptLine& line) {
    std::string text = line.word;
    for (const auto& argument : line.arguments) text += " " + argument;
    return text;
}

}  // namespace

Patrol::Patrol(const HostSetup& setup, const ServiceState& state, const common::Clock& clock, const Faults& faults,
               const std::string& programDir, Transcript& transcript)
    : m_setup(setup),
      m_state(state),
      m_clock(clock),
      m_faults(faults),
      m_variables(common::JoinPath(programDir, "variable.txt")),
      m_phonePath(common::JoinPath(programDir, "phone.txt")),
      m_transcript(transcript),
      m_captures(setup.logPath, faults),
      m_markerHold(MarkerHold()) {}

int Patrol::run(const Script& script) {
    for (const auto& line : script.lines) {
        // Comes before the note, so a crash or hang set for a command is logged without that
        // command's own "> " entry.
        breakDown(line.word);
        m_transcript.note("> " + Joined(line));
        try {
            if (!execute(line)) break;
        } catch (const LineDropped&) {
            // Relies on dropAfter being set whenever LineDropped is thrown.
            const std::string after = ": after " + std::to_string(*m_faults.dropAfter) + " capture lines";
            if (m_faults.strike == Strike::Crash) crash(after);
            if (m_faults.strike == Strike::Hang) hang(after);
            if (m_faults.strike == Strike::Full) {
                m_transcript.stop(m_setup.logPath + ": no space left on device" + after);
                m_status = kRunFailed;
                break;
            }
            m_transcript.stop("NO CARRIER");
            m_status = kRunDropped;
            break;
        } catch (const common::FileError& e) {
            m_transcript.stop(e.what());
            m_status = kRunFailed;
            break;
        }
    }
    // Whatever ended the script, the marker it created does not outlive it.
    if (m_markerCreated) marker(false);
    return m_status;
}

// The first switch holds the commands that work without a session, the second those that need one.
// Arguments are read unchecked, so the script must already carry one for each command that uses
// arguments[0].
bool Patrol::execute(const ScriptLine& line) {
    switch (line.command) {
        case Command::Dial:
            return dial();
        case Command::Network:
            return network(line.arguments[0]);
        case Command::Marker:
            marker(line.arguments[0] == "create");
            // Called once marker() has returned, so a fault set for "" strikes with the marker
            // file already written, unless noMarker held it back.
            if (line.arguments[0] == "create") breakDown("");
            return true;
        case Command::Login:
            return login();
        case Command::Stamp:
            StampPhone(m_phonePath, m_setup.hostName, m_clock.now());
            return true;
        default:
            break;
    }
    // Skipping is not a failure: the script goes on, so a later marker or stamp line still takes
    // effect.
    if (!m_session || m_session->ended()) {
        m_transcript.note("not logged in: skipped");
        return true;
    }
    switch (line.command) {
        case Command::Environment:
            environment();
            break;
        case Command::ReadForums:
            readForums();
            break;
        case Command::FetchIndexes:
            fetchIndexes();
            break;
        case Command::ReadMail:
            readMail(line.arguments[0]);
            break;
        case Command::ReadInfo:
            capture("info", line.arguments[0]);
            break;
        case Command::OpenCheck:
            openCheck(line.arguments[0]);
            break;
        case Command::Post:
            post();
            break;
        case Command::SendMail:
            sendMail();
            break;
        case Command::FetchProfiles:
            fetchProfiles();
            break;
        case Command::Download:
            download();
            break;
        case Command::Library:
            library();
            break;
        case Command::Logoff:
            converse("bye", "");
            break;
        default:
            break;
    }
    return true;
}

void Patrol::breakDown(const std::string& at) {
    std::string where = at.empty() ? "" : ": " + at;
    if (m_faults.crashAt && *m_faults.crashAt == at) crash(where);
    if (m_faults.hangAt && *m_faults.hangAt == at) hang(where);
}

void Patrol::crash(const std::string& where) {
    m_transcript.note("crash" + where);
    // std::abort() runs no destructors and does not return to run(), so the marker file is left
    // behind.
    std::abort();
}

void Patrol::hang(const std::string& where) {
    m_transcript.note("hang" + where);
    for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
}

bool Patrol::dial() {
    // DialNo2 stands in only for an empty DialNo; it is not tried after DialNo has failed.
    const std::string& number = !m_setup.dialNo.empty() ? m_setup.dialNo : m_setup.dialNo2;
    if (number.empty()) {
        m_transcript.stop("DialNo も DialNo2 もありません。");
        m_status = kRunNotConnected;
        return false;
    }
    m_transcript.note("ATDT" + number);
    auto kind = AccessKind(number);
    if (!kind) {
        m_transcript.stop("NO ANSWER: " + number + " はアクセスポイントの番号ではありません。");
        m_status = kRunNotConnected;
        return false;
    }
    m_transcript.note("CONNECT " + (m_setup.baudrate.empty() ? std::string("19200") : m_setup.baudrate));
    m_connected = true;
    m_accessKind = *kind;
    return true;
}

bool Patrol::network(const std::string& host) {
    if (m_accessKind == kDirectAccess) {
        // A direct access point asks for the user ID at once: the host name is typed there.
        m_transcript.note("ユーザーID: " + host);
        // The run goes on from here, and login() is where the text typed at the wrong prompt makes
        // it fail, however good the stored ID and password are.
        m_typedAtIdPrompt = host;
        return true;
    }
    m_transcript.note("HOST NAME: " + host);
    if (!common::SameText(host, kNetworkHost)) {
        m_transcript.stop("ホスト " + host + " には接続できません。");
        m_status = kRunNotConnected;
        return false;
    }
    m_hostChosen = true;
    return true;
}

// The ID and password come from the stored variables; the sign-up data only fills gaps and is then
// stored, which happens even if the login is refused further down.
bool Patrol::login() {
    if (!m_connected) {
        m_transcript.stop("not connected");
        m_status = kRunNotConnected;
        return false;
    }
    std::string id = m_variables.get(Variables::kUserId);
    std::string stored = m_variables.get(Variables::kPassword);
    // A stored password that cannot be revealed becomes empty. Since `stored` itself is not empty,
    // the sign-up password does not replace it.
    std::string password = common::RevealText(stored).value_or("");
    SignUp signUp = m_state.signUp();
    if (id.empty()) {
        id = signUp.memberId;
        m_variables.set(Variables::kUserId, id);
        m_transcript.note("first connection: " + id);
    }
    // The sign-up password belongs to the sign-up member alone, so a different ID without a stored
    // password does not receive it.
    if (stored.empty() && common::SameText(id, signUp.memberId)) {
        password = signUp.password;
        m_variables.set(Variables::kPassword, common::ProtectText(password));
    }
    if (m_accessKind != kDirectAccess && !m_hostChosen) {
        // The network still asks for the host: the user ID is taken for one.
        m_transcript.note("HOST NAME: " + id);
        m_transcript.stop("ホスト " + id + " には接続できません。");
        m_status = kRunRefused;
        return false;
    }
    m_session.emplace(m_state, m_clock);
    // The typed text is tested first, so in that case the session's own login is not even tried.
    if (!m_typedAtIdPrompt.empty() || !m_session->login(id, password)) {
        m_transcript.note("ユーザーIDまたはパスワードが正しくありません。");
        m_transcript.stop("ログインできませんでした: " + (m_typedAtIdPrompt.empty() ? id : m_typedAtIdPrompt));
        // execute() takes a session that is present and not ended for a logged-in one, so a
        // refused one must not stay.
        m_session.reset();
        m_status = kRunRefused;
        return false;
    }
    m_transcript.note("ログインしました: " + id);
    return true;
}

// Removal waits out the rest of the hold: with 250 ms, a marker written 100 ms ago stays for
// another 150. An older one goes at once.
void Patrol::marker(bool create) {
    std::string path = common::JoinPath(m_setup.logPath, "tov.txt");
    if (!create) {
        // A real line takes its time; a marker that comes and goes between two polls would be missed.
        std::this_thread::sleep_until(m_markerSince + m_markerHold);
        // The file goes before the lock, so a normal end does not leave a moment with a marker
        // that nobody holds.
        common::RemoveFile(path);
        m_markerLock.release();
        m_markerCreated = false;
    } else if (m_faults.noMarker) {
        m_transcript.note("no-marker: tov.txt is not created");
    } else {
        auto now = m_clock.now();
        m_markerLock = platform::FileLock::OnFile(path);  // taken before the marker says anything
        common::WriteLines(path, {"connected " + common::DateText(now.date) + " " + common::TimeText(now)});
        m_markerCreated = true;
        // Taken after the write, so the hold counts from when the marker can be seen.
        m_markerSince = std::chrono::steady_clock::now();
    }
}

// Needs a session. On the way to "menu", a stop at kPagerPrompt is answered with "c" and one at
// kReturnPrompt with an empty line; a different prompt ends the loop and leaves `arrived` false.
Patrol::Exchange Patrol::converse(const std::string& text, const std::string& wanted) {
    Exchange exchange;
    exchange.lines.push_back(m_session->prompt() + text);
    auto add = [&](const common::Lines& more) {
        exchange.lines.insert(exchange.lines.end(), more.begin(), more.end());
    };
    add(m_session->send(text));
    // The match is tested before answering, so a pager or return prompt that is itself wanted
    // stays unanswered. fetchProfiles() depends on this.
    while (!m_session->ended() && !wanted.empty() && !PromptMatches(m_session->prompt(), wanted)) {
        std::string prompt = m_session->prompt();
        if (prompt != kPagerPrompt && prompt != kReturnPrompt) break;
        std::string answer = prompt == kPagerPrompt ? "c" : "";
        exchange.lines.push_back(prompt + answer);
        add(m_session->send(answer));
    }
    if (!m_session->ended()) exchange.lines.push_back(m_session->prompt());
    // An ended session counts as arrived, so a caller that wants to send more must ask ended()
    // itself, as library() does.
    exchange.arrived = wanted.empty() || m_session->ended() || PromptMatches(m_session->prompt(), wanted);
    return exchange;
}

std::optional<std::string> Patrol::uploadPath(const std::string& name) {
    if (!common::IsPlainFileName(name)) {
        m_transcript.note("not a plain file name: " + name);
        return std::nullopt;
    }
    return common::JoinPath(m_setup.uploadPath, name);
}

// A file that exists but cannot be read still comes back, with `fault` set. Having a value
// therefore does not mean its lines are usable, and callers must look at `fault` as well.
std::optional<InstructionFile> Patrol::readUpload(const std::string& name, bool required) {
    auto path = uploadPath(name);
    if (!path) return std::nullopt;
    if (!common::FileExists(*path)) {
        if (required) m_transcript.note("missing: " + *path);
        return std::nullopt;
    }
    InstructionFile file = ReadInstruction(*path);
    if (!file.fault.empty()) m_transcript.note(name + ": 読めません: " + file.fault);
    return file;
}

// The name does not pass through uploadPath() and its check, so give this only fixed names, as the
// duties do.
void Patrol::removeUpload(const std::string& name) { common::RemoveFile(common::JoinPath(m_setup.uploadPath, name)); }

void Patrol::keepUnsent(const std::string& name, const common::Lines& unsent) {
    if (unsent.empty()) {
        removeUpload(name);
        return;
    }
    std::string path = common::JoinPath(m_setup.uploadPath, name);
    // Stands before the rewrite, so that if it throws, the old instruction file is still whole.
    CheckRoom(m_faults, "upload", path);
    common::RewriteLines(path, unsent);
}

}  // namespace standin
