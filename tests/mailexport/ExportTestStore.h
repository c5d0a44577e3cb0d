#pragma once
// A small store for the export's tests: two forums split from a capture (a
// base note with responses in Japanese, a damaged byte, a line that begins
// with "From ", handles with quotes and parentheses), and a month's mail log
// of every form of mail.
#include "store/StoreSandbox.h"

namespace mailexport {

class ExportTestStore : public testsupport::StoreSandbox {
protected:
    ExportTestStore();
    // The capture split again: its base note is stored once more.
    void splitAgain();
};

}  // namespace mailexport
