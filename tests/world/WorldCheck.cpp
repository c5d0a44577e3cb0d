/*
 * Generates a simulated service in a sandbox, runs the release programs against it through a
 * shell, and gives a Python checker both the store they leave and a snapshot of what the service
 * held at the start. check() drives it in a fixed order: generate, snapshot, choose where the
 * fault strikes, install, register the forums, patrol with and then without the fault, export,
 * compare. To place a fault, capturedMessages() counts the lines a connection will capture, and
 * PlaceOf() says how far into them to strike. The steps share no results in memory, only files
 * under root(), so their order matters.
 */
#include "world/WorldCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>

#include "common/Path.h"
#include "common/TextFile.h"
#include "platform/ProgramFiles.h"
#include "standin/DemoState.h"
#include "standin/Generator.h"
#include "standin/Screens.h"
#include "support/Json.h"
#include "support/System.h"

namespace world {

namespace {

using common::JoinPath;
using testsupport::Json;

// What the search is asked for: every line of the generated bodies holds it.
constexpr const char* kQuery = "。";

// Where in its capture a fault strikes: some kinds inside a header, after
// `headerLines` of its lines, the others in a body, after its first line; each
// kind at its own share of the capture.
struct StrikePlace {
    // Share of the list of messages, counted in messages and not in lines. It must stay below 100,
    // or the index check() derives from it would run past the list.
    long long percent;
    bool inHeader;
    // Used only when inHeader is true; the body kinds leave it 0.
    long long headerLines;
};

StrikePlace PlaceOf(const std::string& fault) {
    // The keys are the fault switches that check() accepts. A kind that is not listed strikes
    // halfway, in a body.
    static const std::map<std::string, StrikePlace> kPlaces{
        {"drop", {40, true, 2}}, {"drop-in-line", {50, false, 0}}, {"drop-in-char", {60, false, 0}},
        {"hang", {33, true, 3}}, {"crash", {67, false, 0}},        {"full", {75, true, 1}}};
    auto place = kPlaces.find(fault);
    return place == kPlaces.end() ? StrikePlace{50, false, 0} : place->second;
}

// For the shell: within single quotes, spaces, $ and backslashes reach the program unchanged. This
// holds for text that has no single quote of its own.
std::string Quoted(const std::string& text) { return "'" + text + "'"; }

std::string TwoDigits(int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); }

// The time of the service (Japan) as ISO 8601.
std::string IsoTime(const common::DateTime& at) {
    // 5 April 1997, 7:03 gives 1997-04-05T07:03:00+09:00. worldJson() cuts the first ten
    // characters off for a bulletin's date, which relies on a four-digit year and two-digit month
    // and day.
    return std::to_string(at.date.year) + "-" + TwoDigits(at.date.month) + "-" + TwoDigits(at.date.day) + "T" +
           TwoDigits(at.hour) + ":" + TwoDigits(at.minute) + ":00+09:00";
}

// A body as a mail program shows it: its lines, each ended by LF.
std::string Body(common::Lines::const_iterator first, common::Lines::const_iterator last) {
    std::string body;
    // Comparing with < and not != makes a range whose end lies before its start come out empty.
    for (auto line = first; line < last; ++line) body += *line + "\n";
    return body;
}

// A message's or bulletin's body without the empty lines around it: in a
// capture, where a body ends among the empty lines before the next header
// cannot be told.
std::string Body(const common::Lines& lines) {
    auto first = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return !l.empty(); });
    // base() of the reverse iterator points just past the last line that is not empty, so it
    // serves as the end of the range. The lines "", "a", "", "b", "" give "a", "", "b": inner
    // empty lines stay. If every line is empty, first is the end and last the beginning; the max
    // below then makes the range empty.
    auto last = std::find_if(lines.rbegin(), lines.rend(), [](const std::string& l) { return !l.empty(); }).base();
    return Body(first, std::max(first, last));
}

// A mail's body as the service sent it: its listing puts exactly one empty
// line around each body, so an empty line of the body's own is kept.
std::string MailBody(const common::Lines& lines) { return Body(lines.begin(), lines.end()); }

// What the member had read when the marks were taken. A thread without an entry is wholly unread,
// and bulletins at 0 means that none was read.
struct ReadBefore {
    std::map<std::pair<std::string, int>, int> notes;  // (forum, base note) -> last response read
    int bulletins = 0;
};

ReadBefore ReadMarks(const standin::ServiceState& state) {
    ReadBefore read;
    for (const standin::ReadMark& mark : state.readMarks()) {
        if (mark.member != standin::kDemoMemberId) continue;
        // In the info area a mark's last is a bulletin number; in a forum it is a response number
        // within the thread of the mark's base note.
        if (mark.area == standin::kInfoArea)
            read.bulletins = mark.last;
        else
            read.notes[{mark.area, mark.number}] = mark.last;
    }
    return read;
}

bool Unread(const ReadBefore& read, const std::string& forumId, const standin::Note& m) {
    auto mark = read.notes.find({forumId, m.base});
    // With a mark of 3, response 3 is read and response 4 is unread. Without a mark even the base
    // note, response 0, is unread.
    return mark == read.notes.end() || m.response > mark->second;
}

std::string BaseTitle(const std::vector<standin::Note>& messages, int base) {
    for (const auto& m : messages) {
        // A base note is the message with response 0; its responses are listed under its title.
        if (m.base == base && m.response == 0) return m.title;
    }
    return "";
}

// All mail addressed to the member, opened or not. Callers that want only the unread must test
// opened themselves, as capturedMessages() does.
std::vector<standin::Mail> NewMail(const standin::ServiceState& state) {
    std::vector<standin::Mail> mail;
    for (const standin::Mail& m : state.mail()) {
        if (m.to == standin::kDemoMemberId) mail.push_back(m);
    }
    return mail;
}

}  // namespace

// The Sandbox base is built before the members, so root() can already be used in the initializer.
// The path must stay the same as serviceDir(), through which the tests reach the state.
WorldCheck::WorldCheck() : m_serviceDir("QUILLBAY_SERVICE_DIR", JoinPath(root(), "service")) {
    const std::string terminal = JoinPath(terminalDir(), std::string(platform::kTerminalFileName));
    // The terminal runs from a copy inside the sandbox. endTerminalsLeftRunning() recognizes this
    // test's terminals by that path, so terminals started from elsewhere are left alone.
    std::filesystem::copy_file(JoinPath(QUILLBAY_RELEASE_DIR, std::string(platform::kTerminalFileName)), terminal);
    writeFile(JoinPath(systemDir(), "hideterm.ini"),
              "[Environment]\r\nExeDir=" + terminalDir() + "\r\nLogPath=" + logDir() + "\r\nUploadPath=" + uploadDir() +
                  "\r\nDownloadPath=" + downloadDir() + "\r\nScriptPath=" + terminalDir() + "\r\n");
    writeFile(JoinPath(terminalDir(), "variable.txt"), "ASCIINETID=QLB12345\r\n");
}

void WorldCheck::SetUp() {
    if (!testsupport::CanRunShellScripts()) GTEST_SKIP() << kNeedsUnixTools;
}

WorldCheck::~WorldCheck() {
    // Comes before the test for failure: a terminal found here is itself recorded as a failure, so
    // its sandbox is kept too.
    endTerminalsLeftRunning();
    const char* keep = std::getenv("QUILLBAY_WORLD_KEEP");
    if (keep && ::testing::Test::HasFailure()) {
        const std::string copy = JoinPath(keep, ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A copy from an earlier run has to go first, as the recursive copy does not overwrite
        // files that exist.
        std::filesystem::remove_all(copy);
        std::filesystem::copy(root(), copy, std::filesystem::copy_options::recursive);
    }
}

std::string WorldCheck::serviceDir() const { return JoinPath(root(), "service"); }

int WorldCheck::quillbay(const std::string& name, const std::vector<std::string>& args,
                         const std::string& faults) const {
    // The fault switch is set on every run, if only to an empty string, so a value in the tester's
    // own environment does not reach the program. Because of the cd, the program directory must
    // exist even before install.
    std::string command = "cd " + Quoted(programDir()) + " && QUILLBAY_STANDIN_FAULTS=" + Quoted(faults) + " " +
                          Quoted(JoinPath(QUILLBAY_RELEASE_DIR, "quillbay")) + " --yes";
    for (const std::string& arg : args) command += " " + Quoted(arg);
    // A name used twice overwrites the earlier output, so check() gives each run its own.
    command += " >" + Quoted(JoinPath(root(), name + ".out")) + " 2>" + Quoted(JoinPath(root(), name + ".err"));
    return testsupport::RunShell(command);
}

std::string WorldCheck::output(const std::string& name) const { return readFile(JoinPath(root(), name)); }

std::vector<CapturedMessage> WorldCheck::capturedMessages(Capture capture) const {
    const standin::ServiceState state(serviceDir());
    const ReadBefore read = ReadMarks(state);
    std::vector<CapturedMessage> captured;
    // Lines captured so far in the connection. A fault counts over all captures, so lines are
    // added even for messages that are not recorded for the capture asked for.
    long long line = 0;
    for (const standin::Forum& forum : state.forums()) {
        const auto messages = state.messages(forum);
        if (capture == Capture::RegistrationMail) {
            // The registration fetches each forum's index: the command, the index, the prompt.
            line += 2 + static_cast<long long>(standin::IndexLines(forum, messages).size());
            continue;
        }
        const long long command = ++line;
        for (const auto& m : messages) {
            if (!Unread(read, forum.id, m)) continue;
            // The whole listing is built just to count it. Taking the body and the one line after
            // it from its size leaves the header: 12 lines with a body of 5 have 6 header lines.
            const auto lines = standin::NoteLines(forum, m, BaseTitle(messages, m.base), 0);
            if (capture == Capture::Forum)
                captured.push_back({line + 1, static_cast<long long>(lines.size() - m.body.size() - 1), m.body.size(),
                                    forum.id + " " + std::to_string(m.base) + "/" + std::to_string(m.response)});
            line += static_cast<long long>(lines.size());
        }
        line += line == command ? 2 : 1;  // the reply that there is nothing new; the prompt
    }
    ++line;  // the mail command
    std::vector<standin::Mail> mail;
    for (const standin::Mail& m : NewMail(state)) {
        // Opened mail is dropped before the loop below, because MailLines() is given each mail's
        // position and the total.
        if (!m.opened) mail.push_back(m);
    }
    // A sender without a member record gets a fixed handle; worldJson() uses the same one.
    auto handleOf = [&](const std::string& id) {
        auto member = state.findMember(id);
        return member ? member->handle : std::string("ASCII net");
    };
    for (std::size_t i = 0; i < mail.size(); ++i) {
        const auto lines =
            standin::MailLines(mail[i], static_cast<int>(i + 1), static_cast<int>(mail.size()), handleOf);
        if (capture != Capture::Forum)
            captured.push_back({line + 1, static_cast<long long>(lines.size() - mail[i].body.size() - 1),
                                mail[i].body.size(), "mail " + mail[i].from + " " + mail[i].subject});
        line += static_cast<long long>(lines.size());
    }
    return captured;
}

std::string WorldCheck::worldJson() const {
    const standin::ServiceState state(serviceDir());
    const ReadBefore read = ReadMarks(state);
    std::ostringstream out;
    // Each entry carries `required`: true for what was unread in this state, false for what the
    // member had already read or opened.
    out << "{\"query\": " << Json(kQuery) << ",\n\"notes\": [\n";
    bool first = true;
    for (const standin::Forum& forum : state.forums()) {
        const auto messages = state.messages(forum);
        for (const auto& m : messages) {
            out << (first ? "" : ",\n") << "{\"forum\": " << Json(forum.id) << ", \"base\": " << m.base
                << ", \"response\": " << m.response << ", \"author\": " << Json(m.author)
                << ", \"handle\": " << Json(m.handle) << ", \"date\": " << Json(IsoTime(m.at))
                << ", \"title\": " << Json(BaseTitle(messages, m.base)) << ", \"body\": " << Json(Body(m.body))
                << ", \"required\": " << (Unread(read, forum.id, m) ? "true" : "false") << "}";
            first = false;
        }
    }
    out << "],\n\"mails\": [\n";
    first = true;
    for (const standin::Mail& m : NewMail(state)) {
        auto member = state.findMember(m.from);
        out << (first ? "" : ",\n") << "{\"author\": " << Json(m.from)
            << ", \"handle\": " << Json(member ? member->handle : "ASCII net")
            << ", \"date\": " << Json(IsoTime(m.sent)) << ", \"subject\": " << Json(m.subject)
            << ", \"body\": " << Json(MailBody(m.body)) << ", \"required\": " << (m.opened ? "false" : "true") << "}";
        first = false;
    }
    out << "],\n\"bulletins\": [\n";
    first = true;
    for (const standin::Bulletin& b : state.bulletins()) {
        // Only the date is kept of a bulletin's time.
        out << (first ? "" : ",\n") << "{\"date\": " << Json(IsoTime(b.at).substr(0, 10))
            << ", \"title\": " << Json(b.title) << ", \"body\": " << Json(Body(b.body))
            << ", \"required\": " << (b.number > read.bulletins ? "true" : "false") << "}";
        first = false;
    }
    out << "]}\n";
    return out.str();
}

void WorldCheck::checkForumTitles() const {
    ASSERT_EQ(quillbay("forums", {"forums"}), 0) << output("forums.err");
    // forums prints the forum ID, the log name and the title first, tab-separated.
    std::map<std::string, std::string> registered;
    std::istringstream lines(output("forums.out"));
    for (std::string line; std::getline(lines, line);) {
        // Positions of the first and second tab. In a line without tabs, id is npos and id + 1
        // wraps to 0; the second search finds nothing either, and the line is skipped.
        const std::size_t id = line.find('\t'), logName = line.find('\t', id + 1);
        if (logName != std::string::npos)
            registered[line.substr(0, id)] = line.substr(logName + 1, line.find('\t', logName + 1) - logName - 1);
    }
    for (const standin::Forum& forum : standin::ServiceState(serviceDir()).forums())
        EXPECT_EQ(registered[forum.id], forum.title) << forum.id << ": the forum's title";
}

void WorldCheck::registerForums(Capture where, const std::string& faults) const {
    // A member registers the forums before patrolling them. Registration is a
    // connection of its own and brings the new mail and bulletins home too;
    // when the first patrol's fault is to strike in its mail capture, the
    // world's new mail arrives after registration.
    const standin::ServiceState state(serviceDir());
    // Kept in full before anything is saved over it, so that the mail can be put back unchanged
    // below.
    const std::vector<standin::Mail> mail = state.mail();
    if (where == Capture::Mail) {
        std::vector<standin::Mail> earlier;
        for (const standin::Mail& m : mail) {
            // Holds back just what registration would bring home: the member's own unopened mail.
            if (m.to != standin::kDemoMemberId || m.opened) earlier.push_back(m);
        }
        state.saveMail(earlier);
    }
    std::vector<std::string> add{"forums", "add"};
    for (const standin::Forum& forum : state.forums()) add.push_back(forum.id);
    // A line that drops in the mail capture leaves every index whole.
    EXPECT_EQ(quillbay("register", add, faults), 0) << output("register.out") << output("register.err");
    // Must happen before the first patrol. The check above is an EXPECT, so the mail is restored
    // even when registration failed.
    if (where == Capture::Mail) state.saveMail(mail);
}

void WorldCheck::endTerminalsLeftRunning() const {
    const std::filesystem::path terminal =
        std::filesystem::path(terminalDir()) / std::string(platform::kTerminalFileName);
    // With an error code the iterator becomes an end iterator when the directory cannot be opened,
    // and the loop does not run.
    std::error_code none;  // no /proc: nothing to look at
    for (const auto& entry : std::filesystem::directory_iterator("/proc", none)) {
        const std::string pid = entry.path().filename().string();
        // Processes are the entries whose names are all digits.
        if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
        std::error_code error;
        // For a process that has ended or may not be inspected, the call returns an empty path,
        // which does not match.
        if (std::filesystem::read_symlink(entry.path() / "exe", error) != terminal) continue;
        ADD_FAILURE() << "a terminal was left running: " << pid;
        testsupport::KillChild(std::stol(pid));
    }
}

void WorldCheck::check(const WorldSize& size, const std::string& fault, Capture where) {
    const char* notes = std::getenv("QUILLBAY_WORLD_NOTES");
    standin::GenerateState(standin::ServiceState(serviceDir()), {.seed = size.seed,
                                                                 .forums = size.forums,
                                                                 .notes = notes ? std::atoi(notes) : size.notes,
                                                                 .members = 40,
                                                                 .mails = 30,
                                                                 .bulletins = 6,
                                                                 .libraries = 0,
                                                                 .files = 0});
    const standin::ServiceState state(serviceDir());
    // The world holds what real patrols meet.
    const auto forums = state.forums();
    // These checks guard the test itself: a seed or size whose world lacks such cases fails here
    // instead of passing without having tried them.
    ASSERT_TRUE(std::any_of(forums.begin(), forums.end(), [](const standin::Forum& f) {
        return !f.title.empty() && f.title[0] >= '0' && f.title[0] <= '9';
    })) << "a forum title that begins with a digit";
    const auto mail = NewMail(state);
    ASSERT_TRUE(std::any_of(mail.begin(), mail.end(), [](const standin::Mail& m) { return !m.alsoTo.empty(); }))
        << "mail to several members";
    ASSERT_TRUE(std::any_of(mail.begin(), mail.end(), [](const standin::Mail& m) {
        return m.from == standin::kServiceNoticeId;
    })) << "a notice of the service";
    // Taken before any program runs, so that `required` reflects the read marks and opened flags
    // as the member left them.
    const std::string world = worldJson();
    std::vector<std::string> patrol{"patrol", "--timeout", "2"};
    // The forums go in the order of state.forums(), the order in which capturedMessages() counts
    // their lines. registerForums() keeps to it as well.
    for (const standin::Forum& forum : forums) patrol.insert(patrol.end(), {"--forum", forum.id});

    ASSERT_EQ(quillbay("install", {"install", "--from", QUILLBAY_RELEASE_DIR, "--to", programDir()}), 0)
        << output("install.err");
    std::string faults, struck;
    if (!fault.empty()) {
        const StrikePlace place = PlaceOf(fault);
        const std::vector<CapturedMessage> messages = capturedMessages(where);
        ASSERT_FALSE(messages.empty());
        // With 50 messages and 40 percent this is index 20. The loop below moves on to a body of
        // at least two lines, so that a cut after the first line leaves some of it unsent; it
        // stops at the last message in any case.
        std::size_t at = messages.size() * static_cast<std::size_t>(place.percent) / 100;
        while (at + 1 < messages.size() && messages[at].bodyLines < 2) ++at;
        const CapturedMessage& m = messages[at];
        faults = fault + "=" + std::to_string(m.start - 1 + (place.inHeader ? place.headerLines : m.headerLines + 1));
        struck = " (" + m.name + (place.inHeader ? ", in its header)" : ", after its first line)");
    }
    const bool inRegistration = where == Capture::RegistrationMail;
    registerForums(where, inRegistration ? faults : "");
    // The transcript must be that of the connection the fault struck: for registration it is read
    // here, before the first patrol runs, otherwise after that patrol.
    std::string transcript = readFile(JoinPath(terminalDir(), "standin.log"));
    const std::string maildir = JoinPath(root(), "Maildir");
    const int first = quillbay("patrol1", patrol, inRegistration ? "" : faults);
    // A patrol that was struck must report it with status 1. When the fault was spent on
    // registration, this patrol is clean and must return 0.
    EXPECT_EQ(first, fault.empty() || inRegistration ? 0 : 1) << output("patrol1.err");
    if (!inRegistration) transcript = readFile(JoinPath(terminalDir(), "standin.log"));
    if (!fault.empty()) {
        // The fault struck in the capture it was meant for.
        const std::string duty = where == Capture::Forum ? "> read-forums" : "> read-mail";
        EXPECT_NE(transcript.find(duty), std::string::npos) << transcript;
        // The duty after the struck one must not have begun: mail follows the forums, and info
        // follows the mail.
        EXPECT_EQ(transcript.find(where == Capture::Forum ? "> read-mail" : "> read-info"), std::string::npos)
            << transcript;
    }
    // Goes into the same Maildir as the export after the second patrol, so the checker sees the
    // result of exporting in two steps.
    EXPECT_EQ(quillbay("export1", {"export", "maildir", maildir, "--mail"}), 0) << output("export1.err");
    // A terminal that outlived the first patrol fails the test here and is ended before the second
    // patrol starts.
    endTerminalsLeftRunning();
    EXPECT_EQ(quillbay("patrol2", patrol), 0)
        << output("patrol2.err") << readFile(JoinPath(terminalDir(), "standin.log"));

    checkForumTitles();
    const std::string mbox = JoinPath(root(), "store.mbox");
    // The checker reads these exports, so without them the test stops here.
    ASSERT_EQ(quillbay("export", {"export", "mbox", mbox, "--mail"}), 0) << output("export.err");
    ASSERT_EQ(quillbay("export2", {"export", "maildir", maildir, "--mail"}), 0) << output("export2.err");
    EXPECT_EQ(quillbay("search", {"search", kQuery}), 0) << output("search.err");
    // Both patrols' mail, in the month's mail log.
    EXPECT_EQ(quillbay("mail", {"mail", JoinPath(programDir(), "mail/%97-04.log")}), 0) << output("mail.err");

    const std::string worldFile = JoinPath(root(), "world.json");
    writeFile(worldFile, world);
    const std::string command = "python3 " + Quoted(QUILLBAY_WORLD_CHECK) + " " + Quoted(worldFile) + " " +
                                Quoted(mbox) + " " + Quoted(maildir) + " " + Quoted(JoinPath(root(), "search.out")) +
                                " " + Quoted(JoinPath(root(), "mail.out")) + " 2>" +
                                Quoted(JoinPath(root(), "check.txt"));
    // The checker's error output goes to check.txt and is shown if it returns anything but 0.
    EXPECT_EQ(testsupport::RunShell(command), 0)
        << (inRegistration ? "registration with " + faults + struck + ", then two clean patrols:\n"
                           : "first patrol" + (faults.empty() ? "" : " with " + faults + struck) + ", then a clean one:\n")
        << output("check.txt");
}

}  // namespace world
