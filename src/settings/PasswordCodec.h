#pragma once
// The protected form of password= in quillbay.ini: never the password in the
// clear. "*", the password's bytes mixed with a key stream as hex, and a check
// value of the password as 8 hex digits. An empty password is stored empty.
#include <optional>
#include <string>
#include <string_view>

namespace settings {

std::string EncodePassword(std::string_view password);
// nullopt when the value is not one EncodePassword wrote (damaged or edited).
std::optional<std::string> DecodePassword(std::string_view stored);

} // namespace settings
