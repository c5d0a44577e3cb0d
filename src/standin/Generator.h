#pragma once
// Generated service states: a realistic world, the same for the same seed
// number and sizes on every machine. It holds what real patrols meet:
//   forums whose titles hold parentheses, end in "(12)" or begin with a
//   digit; forums whose base notes are numbered above 999 and above 3,600;
//   handles with "(", ",", '"', half-width katakana, and very long ones;
//   mail in each header form of the mail listing (one recipient, several
//   recipients, the service's notices of refused posts), some opened;
//   bulletins, member profiles, read marks of the member at the terminal;
//   libraries with several kinds of files, their bytes stored for download.
#include "standin/ServiceState.h"

namespace standin {

struct GeneratorSizes {
    int seed = 1;
    int forums = 10;
    int notes = 1000;  // messages in all forums together: base notes and responses
    int members = 50;  // besides the member at the terminal
    int mails = 20;    // mails to the member at the terminal
    int bulletins = 10;
    int libraries = 3;  // at most 100
    int files = 20;     // per library, at most 600
};

// Writes the state into an empty folder; the member at the terminal is the
// demo member (DemoState.h). Other members' passwords are "guest" and the
// last three digits of their number.
void GenerateState(const ServiceState& state, const GeneratorSizes& sizes);

}  // namespace standin
