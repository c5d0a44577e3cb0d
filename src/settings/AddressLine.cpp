/*
 * Picks the words that follow a handle in a greeting by testing its ending against the honorifics
 * whose guards are switched on.
 */
#include "settings/AddressLine.h"

#include "common/Text.h"

namespace settings {

namespace {
bool EndsWith(std::string_view s, std::string_view suffix) {
    // The size test must come first: with a longer suffix the unsigned subtraction would wrap
    // round and substr would throw.
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}
}  // namespace

std::string AddressLine(const Settings& s, std::string_view handle) {
    bool guarded =
        s.tovbuster == 1 && common::CharLength(handle) > 3 &&
        ((EndsWith(handle, "くん") && s.tovbusterkun == 1) || (EndsWith(handle, "さん") && s.tovbustersun == 1) ||
         (EndsWith(handle, "ちゃん") && s.tovbusterchan == 1));
    return std::string(handle) + (guarded ? "、" : "さん、");
}

}  // namespace settings
