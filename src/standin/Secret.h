#pragma once
// Passwords of the simulated world, never kept in the clear.
// - The terminal keeps the password it logs in with in variable.txt, and the
//   service its sign-up sheet in service.txt, in the protected form of
//   common/ProtectedText.
// - The service keeps only a check value of each member's password: "#" and
//   a salted, repeated 64-bit FNV-1a hash as 16 hex digits.
#include <optional>
#include <string>
#include <string_view>

namespace standin {

std::string PasswordCheck(std::string_view memberId, std::string_view password);

// The service's rule for a new password: 8 half-width letters or digits, at
// least one letter, not the member ID itself.
bool IsAcceptablePassword(std::string_view memberId, std::string_view password);

}  // namespace standin
