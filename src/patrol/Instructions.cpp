#include "patrol/Instructions.h"

#include <unordered_set>

#include "common/FileJournal.h"
#include "common/Path.h"
#include "common/Record.h"
#include "common/Text.h"
#include "common/TextFile.h"
#include "outbox/BodyFile.h"
#include "outbox/MailQueue.h"
#include "outbox/NoteQueue.h"
#include "patrol/PatrolDates.h"
#include "settings/Settings.h"
#include "store/LogName.h"
#include "store/ReadCheck.h"

namespace patrol {

namespace {

std::string UploadPath(const context::App& app, const std::string& name) {
    return common::JoinPath(app.settings.uploaddir, name);
}

std::string CaptureName(const context::App& app, const std::string& forumId, const char* extension) {
    return store::LogName(app, forumId) + extension;
}

// The date of the base note's read record, as the service's -o option takes it; empty without one.
std::string ReadRecordDate(const context::App& app, const std::string& forumId, long long number) {
    const std::string folder = store::StoreFolderPath(app, store::LogName(app, forumId));
    for (const common::Fields& fields : store::ReadCheckRecords(folder)) {
        if (fields.size() == 3 && common::NumericValue(common::Trim(fields[0])) == number) {
            return common::Right("00" + common::Trim(fields[2]), 8);
        }
    }
    return {};
}

// Writes the lines, or removes the file when there are none.
void WriteOrRemove(const std::string& path, const common::Lines& lines) {
    if (lines.empty()) {
        common::RemoveFile(path);
    } else {
        common::WriteLines(path, lines);
    }
}

// The body files a request names, copied from the comment folder over those of the upload directory.
void CopyBodyFiles(const context::App& app, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (!common::IsPlainFileName(name)) continue;
        const std::string body = outbox::BodyPath(app, name);
        if (common::FileExists(body)) common::CopyFile(body, UploadPath(app, name));
    }
}

// The body files of upload.txt: two for a base note (its own and the attached response), one for a response.
std::vector<std::string> NoteBodyFiles(const common::Lines& requests) {
    std::vector<std::string> names;
    for (const std::string& line : requests) {
        const common::Fields fields = common::SplitRecord(line);
        // Only a "B" line with six or more fields names two bodies, in its fifth and sixth fields;
        // any other line with at least four fields names one, in the fourth.
        if (fields.size() >= 2 && common::SameText(common::Trim(fields[1]), "B") && fields.size() >= 6) {
            names.push_back(common::Trim(fields[4]));
            names.push_back(common::Trim(fields[5]));
        } else if (fields.size() >= 4) {
            names.push_back(common::Trim(fields[3]));
        }
    }
    return names;
}

// The body files of sendmail.txt: the third line of every three.
std::vector<std::string> MailBodyFiles(const common::Lines& requests) {
    std::vector<std::string> names;
    // Six lines give the bodies at indexes 2 and 5; an incomplete group at the end gives none.
    for (std::size_t i = 2; i < requests.size(); i += 3) names.push_back(common::Trim(requests[i]));
    return names;
}

// Adds a request file of the program directory to the one in the upload
// directory and copies the body files it names; the lines it holds.
common::Lines CarryRequests(const context::App& app, const std::string& name) {
    const std::string source = app.dataPath(name);
    if (!common::FileExists(source)) return {};
    common::AppendFileLines(source, UploadPath(app, name));
    return common::ReadLines(source);
}

// The forums of forum.dat that own their base-note lists: of the forums
// whose names share a list, the first in the file.
std::unordered_set<std::string> ListOwners(const context::App& app, const store::LogNameTable& logNames) {
    std::unordered_set<std::string> owners, names;
    for (const store::ForumRecord& forum : store::ReadForums(app)) {
        const std::string name = logNames.logName(forum.id);
        if (names.insert(common::ToLowerAscii(name)).second && common::FileExists(store::BaseNoteListPath(app, name)))
            owners.insert(forum.id);
    }
    return owners;
}

// The forums of the choice without a base-note list of their own take their
// log names in choice order; a forum that owns its list keeps its name.
void GiveOwnLogNames(context::App& app, const PatrolChoice& choice) {
    store::LogNameTable logNames(app);
    const std::unordered_set<std::string> owners = ListOwners(app, logNames);
    std::unordered_set<std::string> named;
    for (const std::vector<PatrolForum>* list : {&choice.oneStep, &choice.twoStep}) {
        for (const PatrolForum& forum : *list) {
            if (named.insert(forum.id).second && owners.count(forum.id) == 0) logNames.makeUnique(app, forum.id);
        }
    }
}

}  // namespace

// The sign is cut off before the conversion: "-7" gives Two, "7" gives One, and both "0" and "-0"
// give None.
PatrolSteps StepsOf(const store::ForumRecord& forum) {
    const std::string value = common::Trim(forum.schedule);
    if (common::StartsWith(value, "-")) {
        return common::NumericValue(value.substr(1)) > 0 ? PatrolSteps::Two : PatrolSteps::None;
    }
    return common::NumericValue(value) > 0 ? PatrolSteps::One : PatrolSteps::None;
}

bool DueByNextDate(const store::ForumRecord& forum, const common::Date& today) {
    // The dates are compared as text, which works only while both have the same format and that
    // format sorts by date. An empty next date sorts before every other and so counts as due.
    return !common::SameText(forum.nextPatrol, "none") && forum.nextPatrol <= common::DateText(today);
}

PatrolChoice DueForums(const context::App& app, const DueRule& due) {
    PatrolChoice choice;
    const common::Date today = app.clock.today();
    for (const store::ForumRecord& forum : store::ReadForums(app)) {
        const PatrolSteps steps = StepsOf(forum);
        if (steps == PatrolSteps::None || !due(forum, today)) continue;
        if (steps == PatrolSteps::Two) {
            choice.twoStep.push_back({forum.id, forum.title, {}});
            continue;
        }
        const std::optional<common::Date> first = FirstPatrolUnreadDate(app, forum);
        choice.oneStep.push_back({forum.id, forum.title, first ? common::ServiceDateText(*first) : std::string()});
    }
    return choice;
}

std::string ForumLine(const context::App& app, const PatrolForum& forum) {
    const std::string target = forum.id + "," + CaptureName(app, forum.id, ".log");
    return forum.unreadDate.empty() ? target : "-o \"" + forum.unreadDate + "\" " + target;
}

std::string BaseNoteLine(const context::App& app, const std::string& forumId, long long number) {
    const std::string n = std::to_string(number);
    const std::string line = " -s " + n + " -e " + n + " -n " + forumId + "," + CaptureName(app, forumId, ".log");
    const std::string date = ReadRecordDate(app, forumId, number);
    return date.empty() ? line : " -o \"" + date + "\" " + line;
}

void WriteInstructionFiles(context::App& app, const PatrolChoice& choice) {
    GiveOwnLogNames(app, choice);
    common::Lines forums;
    for (const PatrolForum& forum : choice.oneStep) forums.push_back(ForumLine(app, forum));
    if (!forums.empty()) forums.push_back("bye");
    WriteOrRemove(UploadPath(app, kForumInstructions), forums);

    common::Lines indexes;
    for (const PatrolForum& forum : choice.twoStep) {
        indexes.push_back(forum.id + "," + CaptureName(app, forum.id, ".ini"));
    }
    WriteOrRemove(UploadPath(app, kIndexInstructions), indexes);

    if (choice.openCheck) common::WriteLines(UploadPath(app, kOpenCheckInstructions), {"メール開封確認"});
}

bool WriteChosenBaseNotes(const context::App& app, const std::vector<ChosenBaseNotes>& chosen) {
    common::Lines lines;
    for (const ChosenBaseNotes& forum : chosen) {
        for (long long number : forum.numbers) lines.push_back(BaseNoteLine(app, forum.forumId, number));
    }
    common::RemoveFile(UploadPath(app, kIndexInstructions));
    common::RemoveFile(UploadPath(app, "tovscrpt.scr"));
    if (!lines.empty()) lines.push_back("bye");
    WriteOrRemove(UploadPath(app, kForumInstructions), lines);
    return !lines.empty();
}

void CarryOutbox(const context::App& app) {
    // The requests move: a patrol prepared again (its terminal did not start)
    // carries none twice, and what is queued after this stays queued for the next.
    common::AsOneTransaction(app.journalPath(), [&] {
        CopyBodyFiles(app, NoteBodyFiles(CarryRequests(app, outbox::kUploadFile)));
        CopyBodyFiles(app, MailBodyFiles(CarryRequests(app, outbox::kSendMailFile)));
        for (const char* name : {outbox::kUploadFile, outbox::kSendMailFile}) common::RemoveFile(app.dataPath(name));
        const std::string profiles = app.dataPath(kProfileRequests);
        if (common::FileExists(profiles)) common::CopyFile(profiles, UploadPath(app, kProfileRequests));
    });
}

}  // namespace patrol
