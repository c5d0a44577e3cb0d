/*
 * Runs a first start from command-line options by answering its input boxes in advance.
 * RunInstall() refuses bad options and an existing settings file before it starts any installation
 * step, then runs the start-up steps on a second App whose host holds the preset answers.
 */
#include "app/InstallCommand.h"

#include <filesystem>
#include <ostream>

#include "app/Commands.h"
#include "app/Installation.h"
#include "app/Startup.h"
#include "common/Path.h"
#include "common/TextFile.h"
#include "outbox/UserIdTable.h"
#include "settings/Settings.h"
#include "ui/PresetInputHost.h"

namespace app {

int RunInstall(context::App& app, const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string from, to, userId;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& option = args[i];
        std::string* value = option == "--from"      ? &from
                             : option == "--to"      ? &to
                             : option == "--user-id" ? &userId
                                                     : nullptr;
        // An option in last place has no value left: "install --to" is refused here, while
        // "install --to q" stores "q" and skips past it.
        if (!value || i + 1 == args.size()) {
            err << "install: " << (value ? option + " needs a value" : "unknown argument " + option) << "\n";
            return kUsageExit;
        }
        *value = args[++i];
    }
    // The ID is written into quillbay.ini as one line: nothing else may come with it.
    if (!userId.empty() && !outbox::IsUserId(userId)) {
        err << "install: " << userId << ": ユーザーIDではありません（英大文字3字と数字5字、例えば QLB12345）。\n";
        return kUsageExit;
    }
    if (common::FileExists(app.iniPath())) {
        err << "install: " << app.iniPath() << " exists: Quillbay is installed already\n";
        return 1;
    }
    ui::PresetInputHost host(app.host);
    host.answeredBy(kProgramDirectoryPrompt, "--to DIR");
    host.answeredBy(kUserIdPrompt, "--user-id ID");
    // The installer refuses a relative program directory, so it is completed here: "q" given in
    // /home/u becomes /home/u/q.
    if (!to.empty())
        host.preset(kProgramDirectoryPrompt, common::PathText(std::filesystem::absolute(common::FsPath(to))));
    if (!userId.empty()) host.preset(kUserIdPrompt, userId);
    // The App takes its host when it is built, hence a second one; the directory reported at the
    // end comes from its settings.
    context::App installing(host, app.systemDir, app.clock);
    if (!from.empty()) installing.installSource = common::PathText(std::filesystem::absolute(common::FsPath(from)));
    ConnectOpeners(installing);
    PrepareSettings(installing);
    CheckEnvironment(installing);
    out << "installed into " << installing.settings.tovdir << "\n";
    return 0;
}

}  // namespace app
