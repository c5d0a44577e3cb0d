// Whole patrols of two generated worlds, clean and with each fault of the
// line in a forum capture and in a mail capture, each followed by a clean
// patrol (WorldCheck.h).
#include "world/WorldCheck.h"

namespace world {
namespace {

const WorldSize kEleven{.seed = 1, .forums = 11, .notes = 3000};
const WorldSize kTwelve{.seed = 2, .forums = 12, .notes = 3000};
// FGEN0017's title begins with a digit and its base notes have one: " Note 1 9人の...".
const WorldSize kSeventeen{.seed = 3, .forums = 17, .notes = 3000};

TEST_F(WorldCheck, DISABLED_ElevenForumsClean) { check(kEleven, ""); }
TEST_F(WorldCheck, DISABLED_ElevenForumsDropInAForumCapture) { check(kEleven, "drop", Capture::Forum); }
TEST_F(WorldCheck, DISABLED_ElevenForumsDropInAMailCapture) { check(kEleven, "drop", Capture::Mail); }
TEST_F(WorldCheck, DISABLED_ElevenForumsDropInLineInAForumCapture) { check(kEleven, "drop-in-line", Capture::Forum); }
TEST_F(WorldCheck, DISABLED_ElevenForumsDropInLineInAMailCapture) { check(kEleven, "drop-in-line", Capture::Mail); }
TEST_F(WorldCheck, DISABLED_ElevenForumsDropInCharInAForumCapture) { check(kEleven, "drop-in-char", Capture::Forum); }
TEST_F(WorldCheck, DISABLED_ElevenForumsDropInCharInAMailCapture) { check(kEleven, "drop-in-char", Capture::Mail); }
TEST_F(WorldCheck, DISABLED_ElevenForumsHangInAForumCapture) { check(kEleven, "hang", Capture::Forum); }
TEST_F(WorldCheck, DISABLED_ElevenForumsHangInAMailCapture) { check(kEleven, "hang", Capture::Mail); }
TEST_F(WorldCheck, DISABLED_ElevenForumsCrashInAForumCapture) { check(kEleven, "crash", Capture::Forum); }
TEST_F(WorldCheck, DISABLED_ElevenForumsCrashInAMailCapture) { check(kEleven, "crash", Capture::Mail); }
TEST_F(WorldCheck, DISABLED_ElevenForumsFullInAForumCapture) { check(kEleven, "full", Capture::Forum); }
TEST_F(WorldCheck, DISABLED_ElevenForumsFullInAMailCapture) { check(kEleven, "full", Capture::Mail); }
TEST_F(WorldCheck, DISABLED_TwelveForumsClean) { check(kTwelve, ""); }
TEST_F(WorldCheck, DISABLED_TwelveForumsDropInAForumCapture) { check(kTwelve, "drop", Capture::Forum); }
TEST_F(WorldCheck, DISABLED_TwelveForumsDropInAMailCapture) { check(kTwelve, "drop", Capture::Mail); }
TEST_F(WorldCheck, DISABLED_TwelveForumsDropInLineInAForumCapture) { check(kTwelve, "drop-in-line", Capture::Forum); }
TEST_F(WorldCheck, DISABLED_TwelveForumsDropInLineInAMailCapture) { check(kTwelve, "drop-in-line", Capture::Mail); }
TEST_F(WorldCheck, DISABLED_TwelveForumsDropInCharInAForumCapture) { check(kTwelve, "drop-in-char", Capture::Forum); }
TEST_F(WorldCheck, DISABLED_TwelveForumsDropInCharInAMailCapture) { check(kTwelve, "drop-in-char", Capture::Mail); }
TEST_F(WorldCheck, DISABLED_TwelveForumsHangInAForumCapture) { check(kTwelve, "hang", Capture::Forum); }
TEST_F(WorldCheck, DISABLED_TwelveForumsHangInAMailCapture) { check(kTwelve, "hang", Capture::Mail); }
TEST_F(WorldCheck, DISABLED_TwelveForumsCrashInAForumCapture) { check(kTwelve, "crash", Capture::Forum); }
TEST_F(WorldCheck, DISABLED_TwelveForumsCrashInAMailCapture) { check(kTwelve, "crash", Capture::Mail); }
TEST_F(WorldCheck, DISABLED_TwelveForumsFullInAForumCapture) { check(kTwelve, "full", Capture::Forum); }
TEST_F(WorldCheck, DISABLED_TwelveForumsFullInAMailCapture) { check(kTwelve, "full", Capture::Mail); }
TEST_F(WorldCheck, DISABLED_SeventeenForumsClean) { check(kSeventeen, ""); }

}  // namespace
}  // namespace world
