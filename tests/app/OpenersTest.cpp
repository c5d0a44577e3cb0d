/*
 * Fails when a member of the table returned by ProgramOpeners is left empty. The table is unpacked
 * into one name for each member, each name is turned into a bool and paired with its text, and a
 * loop reports the empty ones by that text. Nothing is called, so the test tells that an opener is
 * set, not that it is the right one.
 */
#include <gtest/gtest.h>

#include <utility>

#include "app/Startup.h"

namespace app {
namespace {

TEST(ProgramOpeners, EveryOneIsConnected) {
    // The bindings below refer into this object, so it has to live as long as they are used.
    const context::Openers openers = ProgramOpeners();
    // One name for each member: a member added to the table without one here does not compile.
    const auto& [install, copyInstallationFiles, repairOldData, registerHost, terminalDirectory,
                 terminalDownloadDirectory, communicationSettings, directorySettings, patrolSettings, chooseFiles,
                 chooseDirectory, logFile, continuousLog, logView, response, reply, mail, forumHistory, chooseUserIds,
                 chooseDate, profile, connect, fileEarlierConnection, nextPatrolDate, registerInformation,
                 chooseBaseNotes, newArrivals, runPatrol] = openers;
    // The compiler checks the number of names bound above, but not this list. A new member needs
    // an entry here as well, or it is bound and never tested. Names are bound by position, so they
    // must follow the order in which the members are declared, or a failure is reported under the
    // wrong name.
    const std::pair<const char*, bool> connected[] = {
        {"install", static_cast<bool>(install)},
        {"copyInstallationFiles", static_cast<bool>(copyInstallationFiles)},
        {"repairOldData", static_cast<bool>(repairOldData)},
        {"registerHost", static_cast<bool>(registerHost)},
        {"terminalDirectory", static_cast<bool>(terminalDirectory)},
        {"terminalDownloadDirectory", static_cast<bool>(terminalDownloadDirectory)},
        {"communicationSettings", static_cast<bool>(communicationSettings)},
        {"directorySettings", static_cast<bool>(directorySettings)},
        {"patrolSettings", static_cast<bool>(patrolSettings)},
        {"chooseFiles", static_cast<bool>(chooseFiles)},
        {"chooseDirectory", static_cast<bool>(chooseDirectory)},
        {"logFile", static_cast<bool>(logFile)},
        {"continuousLog", static_cast<bool>(continuousLog)},
        {"logView", static_cast<bool>(logView)},
        {"response", static_cast<bool>(response)},
        {"reply", static_cast<bool>(reply)},
        {"mail", static_cast<bool>(mail)},
        {"forumHistory", static_cast<bool>(forumHistory)},
        {"chooseUserIds", static_cast<bool>(chooseUserIds)},
        {"chooseDate", static_cast<bool>(chooseDate)},
        {"profile", static_cast<bool>(profile)},
        {"connect", static_cast<bool>(connect)},
        {"fileEarlierConnection", static_cast<bool>(fileEarlierConnection)},
        {"nextPatrolDate", static_cast<bool>(nextPatrolDate)},
        {"registerInformation", static_cast<bool>(registerInformation)},
        {"chooseBaseNotes", static_cast<bool>(chooseBaseNotes)},
        {"newArrivals", static_cast<bool>(newArrivals)},
        {"runPatrol", static_cast<bool>(runPatrol)},
    };
    // EXPECT lets the loop go on after a failure, so one run names all the empty members.
    for (const auto& [name, isConnected] : connected) EXPECT_TRUE(isConnected) << name;
}

}  // namespace
}  // namespace app
