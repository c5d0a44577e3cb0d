#pragma once
// A small store for the export's tests: two forums split from a capture (a
// base note with responses in Japanese, a damaged byte, a line that begins
// with "From ", handles with quotes and parentheses, a line longer than 8bit
// mail allows and one with a CR in it), and a month's mail log of every form
// of mail.
#include <string>

#include "store/StoreSandbox.h"

namespace mailexport {

// The lines of base note 1204 of FBOOK.
std::string LongLine();
inline constexpr const char* kCrLine = "a CR\rinside";

class ExportTestStore : public testsupport::StoreSandbox {
protected:
    ExportTestStore();
    // The capture split again: its base note is stored once more.
    void splitAgain();
};

}  // namespace mailexport
