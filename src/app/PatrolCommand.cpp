/*
 * Runs one patrol from the command line and turns its outcome into an exit status. RunPatrol
 * parses the arguments, checks the named forums, builds a choice of what to visit, prepares it and
 * runs it, leaving at the first step that fails. To tell what the run sent, it takes the waiting
 * outbox items before the run and compares them with the sent ones afterwards. Progress goes to
 * the error stream, results to the output stream.
 */
#include "app/PatrolCommand.h"

#include <algorithm>
#include <map>
#include <ostream>

#include "common/Text.h"
#include "outbox/MailQueue.h"
#include "outbox/NoteQueue.h"
#include "patrol/PatrolRun.h"
#include "patrol/PatrolStart.h"
#include "store/ForumRegistry.h"
#include "store/StoreCommands.h"

namespace app {

namespace {

constexpr int kUsageError = 2;

// An empty forum list stands for the forums due today. The timeout is the run's stall limit, five
// minutes unless given.
struct PatrolArgs {
    std::vector<std::string> forums;
    std::chrono::seconds timeout = std::chrono::minutes(5);
    bool openCheck = false;
};

// Parsing starts at index 1 because args[0] is the command itself. An option that lacks its value
// fails its own condition and ends in the usage branch, as a closing "--forum" does.
std::optional<PatrolArgs> ParseArgs(const std::vector<std::string>& args, std::ostream& err) {
    PatrolArgs parsed;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const bool hasValue = i + 1 < args.size();
        if (args[i] == "--forum" && hasValue) {
            parsed.forums.push_back(args[++i]);
        } else if (args[i] == "--open-check") {
            parsed.openCheck = true;
        } else if (args[i] == "--timeout" && hasValue && common::NumericValue(args[i + 1]) > 0) {
            // The value was tested through args[i + 1] before the index moves, so a number of zero
            // or less prints the usage. "--timeout 90" gives 90 seconds and steps over both
            // arguments.
            parsed.timeout = std::chrono::seconds(common::NumericValue(args[++i]));
        } else {
            err << "usage: patrol [--forum ID ...] [--open-check] [--timeout SECONDS]\n";
            return std::nullopt;
        }
    }
    return parsed;
}

// The outbox's items, each body file with what it is ("base notes", "responses", "mails"):
// those waiting or, with `sent`, those recorded as sent.
std::map<std::string, const char*> OutboxItems(const context::App& app, bool sent) {
    // The key is the trimmed body file name, which lets PrintSent match an item between two maps
    // taken at different times.
    std::map<std::string, const char*> items;
    // A list that yields no value counts as an empty one, here and in the three reads below.
    const std::vector<outbox::OutgoingNoteRecord> all =
        outbox::ReadNotes(app).value_or(std::vector<outbox::OutgoingNoteRecord>{});
    const std::vector<outbox::OutgoingNoteRecord> waiting =
        outbox::ListUnsentNotes(app).value_or(std::vector<outbox::OutgoingNoteRecord>{});
    for (const outbox::OutgoingNoteRecord& note : sent ? all : waiting) {
        // Sent notes are found by subtraction: whatever is in the full list and has no equal
        // record among the waiting ones.
        if (sent && std::find(waiting.begin(), waiting.end(), note) != waiting.end()) continue;
        items[common::Trim(note.bodyFile)] = note.isBase() ? "base notes" : "responses";
        // A base note can carry a response in a second body file, which is an item of its own. One
        // such note therefore adds one to the base notes and one to the responses.
        if (note.isBase() && !common::Trim(note.attachedResponse).empty())
            items[common::Trim(note.attachedResponse)] = "responses";
    }
    const std::vector<outbox::MailRecord> mails = outbox::ReadMails(app).value_or(std::vector<outbox::MailRecord>{});
    const std::vector<outbox::MailRecord> unsent =
        outbox::ListUnsentMails(app).value_or(std::vector<outbox::MailRecord>{});
    for (const outbox::MailRecord& mail : sent ? mails : unsent) {
        if (sent && std::find(unsent.begin(), unsent.end(), mail) != unsent.end()) continue;
        items[common::Trim(mail.bodyFile)] = "mails";
    }
    return items;
}

// "sent: 1 base notes, 1 responses, 1 mails": what waited before the patrol and
// is recorded as sent now (an item deleted meanwhile is none of it).
void PrintSent(const std::map<std::string, const char*>& waited, const std::map<std::string, const char*>& sent,
               std::ostream& out) {
    // The keys are strings, so the kinds are matched by their text and not by the address of the
    // literal. All three start at zero.
    std::map<std::string, int> count{{"base notes", 0}, {"responses", 0}, {"mails", 0}};
    // With a.txt and b.txt waiting before, and only a.txt among the sent ones now, the count is
    // one. Items sent in earlier patrols are not in the waited map and so add nothing.
    for (const auto& [bodyFile, kind] : waited)
        if (sent.count(bodyFile) > 0) ++count[kind];
    if (count["base notes"] + count["responses"] + count["mails"] == 0) return;
    out << "sent: " << count["base notes"] << " base notes, " << count["responses"] << " responses, " << count["mails"]
        << " mails\n";
}

// The mail and bulletin lines appear even at zero; the other lines appear only for entries the
// report holds.
void PrintReport(const patrol::PatrolReport& report, std::ostream& out) {
    for (const store::ForumSplitCount& forum : report.forums) {
        out << forum.forumId << ": " << forum.baseNotes << " new base notes, " << forum.responses << " new responses\n";
    }
    out << "mail: " << report.mails << "\n";
    out << "bulletins: " << report.bulletins << "\n";
    for (const std::string& name : report.profiles) out << "profile: " << name << "\n";
    for (const std::string& id : report.indexes) out << "base-note index: " << id << "\n";
    for (const std::string& name : report.unfiled) out << "left in the log folder: " << name << "\n";
}

}  // namespace

int RunPatrol(context::App& app, const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const std::optional<PatrolArgs> parsed = ParseArgs(args, err);
    if (!parsed) return kUsageError;
    // Every named forum is checked before anything starts, so one unknown ID stops the whole
    // patrol, not just its own part.
    for (const std::string& forumId : parsed->forums) {
        if (!store::CheckRegistered(app, forumId, err)) return 1;
    }
    if (!patrol::TerminalFoldersReady(app)) return 1;
    std::optional<patrol::PatrolChoice> choice =
        parsed->forums.empty() ? patrol::DueChoice(app) : patrol::NamedChoice(app, parsed->forums);
    if (!choice) {
        // The hint explains how to patrol or schedule a forum, so it is left out when none is
        // registered.
        if (!store::ReadForums(app).empty())
            err << "今日が巡回日のフォーラムはありません。今すぐ巡回するには quillbay patrol --forum ID、巡回の予定は quillbay schedule set ID daily などで決めます。\n";
        return 1;
    }
    choice->openCheck = parsed->openCheck;
    if (!patrol::PreparePatrol(app, *choice)) return 1;

    patrol::PatrolRunOptions options;
    // The callback holds the error stream by reference, so the options must not be used after this
    // call.
    options.progress = [&err](const std::string& step) { err << "patrol: " << step << '\n'; };
    options.stallTimeout = parsed->timeout;
    // This must be read before the run: an item sent during it is no longer listed as waiting, and
    // PrintSent would miss it.
    const std::map<std::string, const char*> waiting = OutboxItems(app, false);
    const patrol::PatrolResult result = patrol::RunPreparedPatrol(app, options);
    if (result.end == patrol::PatrolEnd::NotStarted) return 1;
    PrintReport(result.report, out);
    PrintSent(waiting, OutboxItems(app, true), out);
    // The report is already printed by now, so a patrol that broke off still shows what arrived.
    // Captures that could not be read make the status 1 even after a completed run.
    return result.end == patrol::PatrolEnd::Completed && result.report.unreadable.empty() ? 0 : 1;
}

}  // namespace app
