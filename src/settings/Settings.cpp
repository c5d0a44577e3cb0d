/*
 * Copies the settings record in part or as a whole, for comparing, for taking over edits and for
 * resetting the log keywords.
 */
#include "settings/Settings.h"

namespace settings {

LastSaved TakeLastSaved(const Settings& s) {
    // The values fill LastSaved by position, and as they are all strings, a swapped pair would
    // still compile.
    return {s.tovdir, s.hidetermdir, s.logdir, s.uploaddir, s.userid, s.hndl, s.editor};
}

void StoreEdited(Settings& live, const Settings& edited) {
    const std::optional<long long> top = live.itop, left = live.ileft;
    live = edited;
    live.itop = top;
    live.ileft = left;
}

void ResetLogEnvironmentDefaults(Settings& s) {
    s.lineleftcheck = {" Note", "[ ", "Title:", "Bytes:"};
    s.linecheck = {{{"(", ")", "", ""}, {"]", "", "", ""}, {"", "", "", ""}, {"Author:", "Date :", "(", ")"}}};
    s.logmemorycheck = false;
    s.logcommentonly = false;
    s.logmaxline = 20000;
    s.linecheckon = {true, true, true, true};
    s.windowsbackcount = 0;
    s.fontsize = 13.8;
    s.lowspeedrescount = 512;
    s.highspeedrescount = 4096;
}

}  // namespace settings
