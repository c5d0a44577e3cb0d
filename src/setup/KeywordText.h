#pragma once
// "(なし)" stands for an empty keyword or greeting in the settings windows' lists.
#include <string>

namespace setup {

inline constexpr const char* kNoKeyword = "(なし)";

inline std::string ShownKeyword(const std::string& stored) { return stored.empty() ? kNoKeyword : stored; }
inline std::string StoredKeyword(const std::string& shown) { return shown == kNoKeyword ? std::string() : shown; }

}  // namespace setup
