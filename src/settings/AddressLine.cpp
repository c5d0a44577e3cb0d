/*
 * Builds the start of a greeting from a handle, without doubling an honorific the handle already
 * carries.
 */
#include "settings/AddressLine.h"

#include "common/Text.h"

namespace settings {

namespace {
bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}
}  // namespace

std::string AddressLine(const Settings& s, std::string_view handle) {
    // たろくん has four characters and gets only "、", while さくん has three and becomes "さくんさん、".
    bool guarded = s.tovbuster && common::CharLength(handle) > 3 &&
                   ((EndsWith(handle, "くん") && s.tovbusterkun) || (EndsWith(handle, "さん") && s.tovbustersun) ||
                    (EndsWith(handle, "ちゃん") && s.tovbusterchan));
    return std::string(handle) + (guarded ? "、" : "さん、");
}

}  // namespace settings
