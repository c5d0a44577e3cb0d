// Whole patrols of generated worlds, clean and with each fault of the line in
// a forum capture and in a mail capture, each followed by a clean patrol, and
// with the line failing in the mail capture of the forums' registration
// (WorldCheck.h).
#include "world/WorldCheck.h"

namespace world {
namespace {

const WorldSize kEleven{.seed = 1, .forums = 11, .notes = 3000};
const WorldSize kTwelve{.seed = 2, .forums = 12, .notes = 3000};
// FGEN0017's title begins with a digit and its base notes have one: " Note 1 9人の...".
const WorldSize kSeventeen{.seed = 3, .forums = 17, .notes = 3000};

TEST_F(WorldCheck, ElevenForumsClean) { check(kEleven, ""); }
TEST_F(WorldCheck, ElevenForumsDropInAForumCapture) { check(kEleven, "drop", Capture::Forum); }
TEST_F(WorldCheck, ElevenForumsDropInAMailCapture) { check(kEleven, "drop", Capture::Mail); }
TEST_F(WorldCheck, ElevenForumsDropInLineInAForumCapture) { check(kEleven, "drop-in-line", Capture::Forum); }
TEST_F(WorldCheck, ElevenForumsDropInLineInAMailCapture) { check(kEleven, "drop-in-line", Capture::Mail); }
TEST_F(WorldCheck, ElevenForumsDropInCharInAForumCapture) { check(kEleven, "drop-in-char", Capture::Forum); }
TEST_F(WorldCheck, ElevenForumsDropInCharInAMailCapture) { check(kEleven, "drop-in-char", Capture::Mail); }
TEST_F(WorldCheck, ElevenForumsHangInAForumCapture) { check(kEleven, "hang", Capture::Forum); }
TEST_F(WorldCheck, ElevenForumsHangInAMailCapture) { check(kEleven, "hang", Capture::Mail); }
TEST_F(WorldCheck, ElevenForumsCrashInAForumCapture) { check(kEleven, "crash", Capture::Forum); }
TEST_F(WorldCheck, ElevenForumsCrashInAMailCapture) { check(kEleven, "crash", Capture::Mail); }
TEST_F(WorldCheck, ElevenForumsFullInAForumCapture) { check(kEleven, "full", Capture::Forum); }
TEST_F(WorldCheck, ElevenForumsFullInAMailCapture) { check(kEleven, "full", Capture::Mail); }
// The registration's connection brings the mail home too; a line that drops there.
TEST_F(WorldCheck, ElevenForumsDropInTheRegistrationsMailCapture) { check(kEleven, "drop", Capture::RegistrationMail); }
TEST_F(WorldCheck, ElevenForumsDropInLineInTheRegistrationsMailCapture) {
    check(kEleven, "drop-in-line", Capture::RegistrationMail);
}
TEST_F(WorldCheck, ElevenForumsDropInCharInTheRegistrationsMailCapture) {
    check(kEleven, "drop-in-char", Capture::RegistrationMail);
}
TEST_F(WorldCheck, ElevenForumsCrashInTheRegistrationsMailCapture) { check(kEleven, "crash", Capture::RegistrationMail); }
TEST_F(WorldCheck, ElevenForumsFullInTheRegistrationsMailCapture) { check(kEleven, "full", Capture::RegistrationMail); }
TEST_F(WorldCheck, TwelveForumsClean) { check(kTwelve, ""); }
// The world's new mail arrives after registration: the clean patrol's own capture holds it all.
TEST_F(WorldCheck, TwelveForumsCleanWithTheMailArrivingAfterRegistration) { check(kTwelve, "", Capture::Mail); }
TEST_F(WorldCheck, TwelveForumsDropInAForumCapture) { check(kTwelve, "drop", Capture::Forum); }
TEST_F(WorldCheck, TwelveForumsDropInAMailCapture) { check(kTwelve, "drop", Capture::Mail); }
TEST_F(WorldCheck, TwelveForumsDropInLineInAForumCapture) { check(kTwelve, "drop-in-line", Capture::Forum); }
TEST_F(WorldCheck, TwelveForumsDropInLineInAMailCapture) { check(kTwelve, "drop-in-line", Capture::Mail); }
TEST_F(WorldCheck, TwelveForumsDropInCharInAForumCapture) { check(kTwelve, "drop-in-char", Capture::Forum); }
TEST_F(WorldCheck, TwelveForumsDropInCharInAMailCapture) { check(kTwelve, "drop-in-char", Capture::Mail); }
TEST_F(WorldCheck, TwelveForumsHangInAForumCapture) { check(kTwelve, "hang", Capture::Forum); }
TEST_F(WorldCheck, TwelveForumsHangInAMailCapture) { check(kTwelve, "hang", Capture::Mail); }
TEST_F(WorldCheck, TwelveForumsCrashInAForumCapture) { check(kTwelve, "crash", Capture::Forum); }
TEST_F(WorldCheck, TwelveForumsCrashInAMailCapture) { check(kTwelve, "crash", Capture::Mail); }
TEST_F(WorldCheck, TwelveForumsFullInAForumCapture) { check(kTwelve, "full", Capture::Forum); }
TEST_F(WorldCheck, TwelveForumsFullInAMailCapture) { check(kTwelve, "full", Capture::Mail); }
TEST_F(WorldCheck, SeventeenForumsClean) { check(kSeventeen, ""); }

}  // namespace
}  // namespace world
