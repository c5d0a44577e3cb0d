#pragma once
// What the store's files share: their names in the program directory.
#include <cstddef>
#include <string>
#include <string_view>

namespace store {

inline constexpr const char* kForumFile = "forum.dat";
inline constexpr const char* kForumChangeFile = "forum.chg";
inline constexpr const char* kReadCheckFile = "nnncheck.dat";
inline constexpr const char* kArrivalFile = "newrept.dat";
inline constexpr const char* kForumListFile = "frmlist.txt";
inline constexpr const char* kBaseNoteMakeOk = "basemakeok";

// The error number shown by the repairs: input past the end of the file.
inline constexpr int kInputPastEndError = 62;

// Creates the folder when it is missing (true then); throws common::FileError when it cannot.
bool EnsureFolder(const std::string& path);

}  // namespace store
