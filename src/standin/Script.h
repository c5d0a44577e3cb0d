#pragma once
// The patrol script language of the stand-in terminal: one duty per line, a
// command word and its arguments separated by blanks; ";" starts a comment.
//   dial                 dial the host's DialNo, then DialNo2
//   network NAME         at a relay network's access point, ask for NAME
//   marker create        create tov.txt in the log folder: connected
//   marker remove        remove it: finished
//   login                log in with ASCIINETID and ASCIINETPW of variable.txt
//   stamp                note the connection in phone.txt
//   environment          env.txt: password.txt and the profile files
//   read-forums          tovforum.txt: read each forum into its capture
//   fetch-indexes        tovinit.txt: fetch each base-note index
//   read-mail FILE       new mail into FILE of the log folder
//   read-info FILE       new information into FILE
//   open-check FILE      rcvchk.txt: the open check into FILE
//   post                 upload.txt: base notes and responses
//   send-mail            sendmail.txt: mail
//   fetch-profiles       getprof.txt: each profile into its file
//   download             downfile.txt of the download folder
//   library              tovscrpt.scr: the library instruction lines
//   logoff               leave the service
#include <string>
#include <vector>

#include "common/TextFile.h"

namespace standin {

enum class Command {
    Dial,
    Network,
    Marker,
    Login,
    Stamp,
    Environment,
    ReadForums,
    FetchIndexes,
    ReadMail,
    ReadInfo,
    OpenCheck,
    Post,
    SendMail,
    FetchProfiles,
    Download,
    Library,
    Logoff
};

struct ScriptLine {
    Command command = Command::Dial;
    std::string word;  // as the script spells it, in lower case
    std::vector<std::string> arguments;
};

struct Script {
    std::vector<ScriptLine> lines;
    std::vector<std::string> errors;  // "line N: ..."; a script with errors is not run
};

Script ParseScript(const common::Lines& text);

}  // namespace standin
