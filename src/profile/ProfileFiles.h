#pragma once
// The profile files of the program directory: the user's own profile
// (proffile.txt, profshow.txt, selfprof.txt), the pending requests for other
// members' profiles (getprof.txt) and the fetched ones (profile/ID.prf).
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/TextFile.h"
#include "context/App.h"

namespace profile {

constexpr int kItems = 13;
constexpr int kHandleItem = 3;  // 1-based, in the order of proffile.txt
constexpr int kSexItem = 4;
constexpr int kBirthDateItem = 5;

// "ok"; "err" when a value is out of its range; "ill" when the day exceeds the month's length.
std::string CheckBirthDate(long long year, long long month, long long day);
// CheckBirthDate of characters 1-4, 5-6 and 7-8 of a YYYYMMDD text.
std::string CheckBirthDateText(const std::string& text);

// The user's own profile: the 13 items and which of them are public.
struct OwnProfile {
    std::array<std::string, kItems> items;
    std::array<bool, kItems> shown{};
};

std::string ProfilePath(const context::App& app);     // proffile.txt
std::string ShownItemsPath(const context::App& app);  // profshow.txt
std::string SelfIntroPath(const context::App& app);   // selfprof.txt
std::string RequestsPath(const context::App& app);    // getprof.txt
std::string FetchedFolder(const context::App& app);   // the profile folder
// The three files the profile sending copies, in the order above.
std::array<std::string, 3> OwnProfileFiles(const context::App& app);

// Nothing when proffile.txt is missing; missing lines read as empty items, a
// missing profshow.txt as nothing public.
std::optional<OwnProfile> ReadOwnProfile(const context::App& app);
void WriteOwnProfile(const context::App& app, const OwnProfile& profile);

// The fetched profile of the user: nothing when none is home (or the ID is no file name).
std::optional<std::string> FetchedProfilePath(const context::App& app, const std::string& userId);
// What is shown of a fetched profile: its lines from the third on, without the prompt lines.
common::Lines ShownProfileLines(const common::Lines& lines);
// The same, each line ending in CR LF.
std::string ShownProfileText(const common::Lines& lines);

bool HasProfileRequest(const context::App& app, const std::string& userId);
void AddProfileRequest(const context::App& app, const std::string& userId);

// After a patrol, for every request of getprof.txt: the old profile file is
// deleted and the one the patrol captured into the log directory moved into the
// profile folder. getprof.txt itself stays; the patrol's clean-up deletes it.
// Returns the names of the profiles that arrived.
std::vector<std::string> TakeOverFetchedProfiles(context::App& app);

}  // namespace profile
