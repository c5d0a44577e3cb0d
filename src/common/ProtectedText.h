#pragma once
// The protected form of a password kept in a file: never the password in the
// clear. "*", the password's bytes mixed with a key stream as hex, and a check
// value of the password as 8 hex digits, so an edited value is detected. An
// empty password is stored empty.
#include <optional>
#include <string>
#include <string_view>

namespace common {

std::string ProtectText(std::string_view password);
// nullopt when the value is not one ProtectText wrote (damaged or edited).
std::optional<std::string> RevealText(std::string_view stored);

}  // namespace common
