#pragma once
// The demo state the service starts with: six forums with a few dozen notes,
// seven members, mail, bulletins and two libraries. The member at the
// terminal is kDemoMemberId with the password kDemoPassword; the other
// members QLB00001 to QLB00006 have the passwords guest001 to guest006.
#include "standin/ServiceState.h"

namespace standin {

inline constexpr const char* kDemoMemberId = "QLB12345";
inline constexpr const char* kDemoPassword = "quill123";

void SeedDemoState(const ServiceState& state);

// The state file of a forum's notes.
std::string ForumFileName(const std::string& forumId);

}  // namespace standin
