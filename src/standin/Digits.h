#pragma once
// A number written with digits only, as in the state's number fields and in
// what is typed at the service's prompts; nullopt for anything else.
#include <optional>
#include <string_view>

namespace standin {

inline std::optional<int> Digits(std::string_view text) {
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    int value = 0;
    for (char c : text) value = value * 10 + (c - '0');
    return value;
}

}  // namespace standin
