#pragma once
// The forum notes of the demo state.
#include <vector>

namespace standin {

struct DemoNote {
    const char* forum;
    int base, response;
    const char* author;
    const char* at;     // "yyyy-mm-dd hh:mm"
    const char* title;  // base notes only
    const char* body;   // lines separated by "\n"
};

const std::vector<DemoNote>& DemoNotes();

}  // namespace standin
