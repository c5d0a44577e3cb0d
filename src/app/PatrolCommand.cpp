#include "app/PatrolCommand.h"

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

struct PatrolArgs {
    std::vector<std::string> forums;
    std::chrono::seconds timeout = std::chrono::minutes(5);
    bool openCheck = false;
};

std::optional<PatrolArgs> ParseArgs(const std::vector<std::string>& args, std::ostream& err) {
    PatrolArgs parsed;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const bool hasValue = i + 1 < args.size();
        if (args[i] == "--forum" && hasValue) {
            parsed.forums.push_back(args[++i]);
        } else if (args[i] == "--open-check") {
            parsed.openCheck = true;
        } else if (args[i] == "--timeout" && hasValue && common::NumericValue(args[i + 1]) > 0) {
            parsed.timeout = std::chrono::seconds(common::NumericValue(args[++i]));
        } else {
            err << "usage: patrol [--forum ID ...] [--open-check] [--timeout SECONDS]\n";
            return std::nullopt;
        }
    }
    return parsed;
}

// What waits in the outbox: each body file with what it is ("base notes", "responses", "mails").
std::map<std::string, const char*> WaitingItems(const settings::App& app) {
    std::map<std::string, const char*> items;
    for (const outbox::OutgoingNoteRecord& note :
         outbox::ListUnsentNotes(app).value_or(std::vector<outbox::OutgoingNoteRecord>{})) {
        items[common::Trim(note.bodyFile)] = note.isBase() ? "base notes" : "responses";
        if (note.isBase() && !common::Trim(note.attachedResponse).empty())
            items[common::Trim(note.attachedResponse)] = "responses";
    }
    for (const outbox::MailRecord& mail : outbox::ListUnsentMails(app).value_or(std::vector<outbox::MailRecord>{}))
        items[common::Trim(mail.bodyFile)] = "mails";
    return items;
}

// "sent: 1 base notes, 1 responses, 1 mails": what waited before the patrol and waits no more.
void PrintSent(const std::map<std::string, const char*>& before, const std::map<std::string, const char*>& after,
               std::ostream& out) {
    std::map<std::string, int> sent{{"base notes", 0}, {"responses", 0}, {"mails", 0}};
    for (const auto& [bodyFile, kind] : before)
        if (after.count(bodyFile) == 0) ++sent[kind];
    if (sent["base notes"] + sent["responses"] + sent["mails"] == 0) return;
    out << "sent: " << sent["base notes"] << " base notes, " << sent["responses"] << " responses, " << sent["mails"]
        << " mails\n";
}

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

int RunPatrol(settings::App& app, const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const std::optional<PatrolArgs> parsed = ParseArgs(args, err);
    if (!parsed) return kUsageError;
    for (const std::string& forumId : parsed->forums) {
        if (!store::CheckRegistered(app, forumId, err)) return 1;
    }
    if (!patrol::TerminalFoldersReady(app)) return 1;
    std::optional<patrol::PatrolChoice> choice =
        parsed->forums.empty() ? patrol::DueChoice(app) : patrol::NamedChoice(app, parsed->forums);
    if (!choice) {
        if (!store::ReadForums(app).empty())
            err << "今日が巡回日のフォーラムはありません。今すぐ巡回するには quillbay patrol --forum ID、巡回の予定は quillbay schedule set ID daily などで決めます。\n";
        return 1;
    }
    choice->openCheck = parsed->openCheck;
    if (!patrol::PreparePatrol(app, *choice)) return 1;

    patrol::PatrolRunOptions options;
    options.progress = [&err](const std::string& step) { err << "patrol: " << step << '\n'; };
    options.stallTimeout = parsed->timeout;
    const std::map<std::string, const char*> waiting = WaitingItems(app);
    const patrol::PatrolResult result = patrol::RunPreparedPatrol(app, options);
    if (result.end == patrol::PatrolEnd::NotStarted) return 1;
    PrintReport(result.report, out);
    PrintSent(waiting, WaitingItems(app), out);
    return result.end == patrol::PatrolEnd::Completed && result.report.unreadable.empty() ? 0 : 1;
}

}  // namespace app
