#pragma once
// The service's own list of its access points: each telephone number with its
// access kind. Kind 1 is a direct access point (the service answers at once),
// kinds 2 (a relay network) and 0 (a packet network) first ask for the host
// to connect to, which the script answers with "network ASCIINET".
#include <optional>
#include <string_view>

namespace standin {

inline constexpr int kDirectAccess = 1;
// The host a relay or packet network is asked for.
inline constexpr const char* kNetworkHost = "ASCIINET";

// The kind of the access point dialled as `number` ("-" and blanks are not
// dialled); nullopt when no access point of the service has that number.
std::optional<int> AccessKind(std::string_view number);

}  // namespace standin
