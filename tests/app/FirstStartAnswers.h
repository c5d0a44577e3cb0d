#pragma once
// What a new user answers at the first start: go on with the installation
// into the program directory given, create it, register the host, confirm
// the communication settings and give the user ID the terminal lacks.
#include <string>

#include "terminal/CommunicationSettings.h"
#include "ui/ScriptedHost.h"

namespace testsupport {

inline void AnswerFirstStart(ui::ScriptedHost& host, const std::string& programDir, const std::string& userId) {
    host.answer(ui::Answer::OK);  // go on with the installation
    host.input(programDir);
    host.answer(ui::Answer::OK);   // create it
    host.answer(ui::Answer::Yes);  // register the host
    host.onWindow("hidecntrolsetting",
                  [](ui::Window& w) { static_cast<terminal::CommunicationSettingsWindow&>(w).swenvok.click(); });
    host.input(userId);  // the terminal has no variables yet
}

}  // namespace testsupport
