/*
 * Checks the words of the export command, then lets ExportStore pass the stored messages to an
 * mbox or a Maildir writer. The options are parsed and the named forums looked up before a writer
 * exists, because making one already creates files. A usage error or an unknown forum therefore
 * leaves the target as it was.
 */
#include "mailexport/ExportCommand.h"

#include <optional>
#include <ostream>

#include "common/TextFile.h"
#include "mailexport/Mailboxes.h"
#include "mailexport/StoreExport.h"
#include "store/StoreCommands.h"

namespace mailexport {

namespace {

constexpr const char* kUsage =
    "usage: export mbox FILE [--forum ID ...] [--mail]\n"
    "       export maildir DIR [--forum ID ...] [--mail]\n";

// The options after the format and the path; nothing on a usage error.
std::optional<ExportChoice> ParseChoice(const std::vector<std::string>& args) {
    ExportChoice choice;
    bool forums = false;  // the words after --forum are forum IDs
    for (std::size_t i = 3; i < args.size(); ++i) {
        if (args[i] == "--mail") {
            choice.mail = true;
            // Ends the ID list, so in "--forum A --mail B" the B is a usage error.
            forums = false;
        } else if (args[i] == "--forum") {
            forums = true;
            // At least one ID must follow: an empty list would mean every forum.
            if (i + 1 == args.size() || args[i + 1].starts_with("--")) return std::nullopt;
        } else if (forums && !args[i].starts_with("--")) {
            choice.forums.push_back(args[i]);
        } else {
            return std::nullopt;
        }
    }
    return choice;
}

}  // namespace

int RunExport(context::App& app, const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const bool known = args.size() >= 3 && (args[1] == "mbox" || args[1] == "maildir") && !args[2].empty();
    const std::optional<ExportChoice> choice = known ? ParseChoice(args) : std::nullopt;
    if (!choice) {
        err << kUsage;
        return 2;
    }
    for (const std::string& forum : choice->forums) {
        if (!store::CheckRegistered(app, forum, err)) return 1;
    }
    try {
        if (args[1] == "mbox") {
            MboxWriter mbox(args[2]);
            const long count = ExportStore(app, *choice, mbox);
            // Only now does FILE change; an exception before this leaves the old one in place.
            mbox.commit();
            out << count << " messages written to " << args[2] << '\n';
        } else {
            MaildirWriter maildir(args[2]);
            // The count returned includes messages the Maildir holds already, so the numbers
            // printed come from the writer.
            ExportStore(app, *choice, maildir);
            out << maildir.written() << " messages written to " << args[2] << ", " << maildir.present()
                << " there already\n";
        }
    } catch (const common::FileError& e) {
        err << e.what() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace mailexport
