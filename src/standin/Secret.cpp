/*
 * Derives the check value that stands in for a member's password and tests whether a new password
 * is acceptable.
 */
#include "standin/Secret.h"

#include "common/Text.h"

#include <cstdint>

namespace standin {

namespace {

constexpr std::string_view kHex = "0123456789abcdef";

std::uint64_t Fnv1a(std::uint64_t hash, std::string_view text) {
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

}  // namespace

// The ID is hashed in capitals, so its letter case does not matter. Changing the constants or the
// round count would invalidate stored check values.
std::string PasswordCheck(std::string_view memberId, std::string_view password) {
    std::string salt = common::ToUpperAscii(memberId);
    std::uint64_t hash = 14695981039346656037ull;
    for (int round = 0; round < 1000; ++round) hash = Fnv1a(Fnv1a(hash, salt), password);
    std::string out = "#";
    // Shifts from 60 down to 0 put the highest digit first and keep leading zeros.
    for (int shift = 60; shift >= 0; shift -= 4) out += kHex[(hash >> shift) & 0xF];
    return out;
}

bool IsAcceptablePassword(std::string_view memberId, std::string_view password) {
    if (password.size() != 8 || common::SameText(password, memberId)) return false;
    bool letter = false;
    for (unsigned char c : password) {
        if (!std::isalnum(c)) return false;
        letter = letter || std::isalpha(c);
    }
    return letter;
}

}  // namespace standin
