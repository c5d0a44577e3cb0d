#include "profile/ProfileFiles.h"

#include <algorithm>

#include "common/Clock.h"
#include "common/Path.h"
#include "common/Record.h"
#include "common/Text.h"
#include "settings/Settings.h"

namespace profile {

namespace {

// A line that contains this text anywhere is left out whole.
constexpr const char* kPrompt = "<リターンキーを押してください>";
constexpr std::size_t kHeaderLines = 2;

// Relies on a month from 1 to 12: whatever is not listed counts as 31 days, so the range has to be
// checked before.
int MonthLength(long long year, long long month) {
    switch (month) {
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        case 2:
            return common::IsLeapYear(static_cast<int>(year)) ? 29 : 28;
        default:
            return 31;
    }
}

std::string FetchedFileName(const std::string& userId) { return userId + ".prf"; }

}  // namespace

std::string CheckBirthDate(long long year, long long month, long long day) {
    // This test comes first so that MonthLength gets a real month. The years 1900 and 2000 are
    // both still accepted.
    if (day < 1 || day > 31 || month < 1 || month > 12 || year < 1900 || year > 2000) return "err";
    return day > MonthLength(year, month) ? "ill" : "ok";
}

// Mid counts from 1 here. "19840230" gives 1984, 2 and 30, and the result is "ill", because
// February 1984 has 29 days.
std::string CheckBirthDateText(const std::string& text) {
    return CheckBirthDate(common::NumericValue(common::Mid(text, 1, 4)), common::NumericValue(common::Mid(text, 5, 2)),
                          common::NumericValue(common::Mid(text, 7, 2)));
}

std::string ProfilePath(const context::App& app) { return app.dataPath("proffile.txt"); }
std::string ShownItemsPath(const context::App& app) { return app.dataPath("profshow.txt"); }
std::string SelfIntroPath(const context::App& app) { return app.dataPath("selfprof.txt"); }
std::string RequestsPath(const context::App& app) { return app.dataPath("getprof.txt"); }
std::string FetchedFolder(const context::App& app) { return app.dataPath("profile"); }

std::array<std::string, 3> OwnProfileFiles(const context::App& app) {
    return {ProfilePath(app), ShownItemsPath(app), SelfIntroPath(app)};
}

std::optional<OwnProfile> ReadOwnProfile(const context::App& app) {
    if (!common::FileExists(ProfilePath(app))) return std::nullopt;
    OwnProfile profile;
    const common::Lines items = common::ReadLines(ProfilePath(app));
    for (std::size_t i = 0; i < items.size() && i < profile.items.size(); ++i) profile.items[i] = items[i];
    if (common::FileExists(ShownItemsPath(app))) {
        const common::Lines shown = common::ReadLines(ShownItemsPath(app));
        for (std::size_t i = 0; i < shown.size() && i < profile.shown.size(); ++i) {
            const common::Fields fields = common::SplitRecord(shown[i]);
            profile.shown[i] = fields.size() > 1 && common::SameText(fields[1], "y");
        }
    }
    return profile;
}

void WriteOwnProfile(const context::App& app, const OwnProfile& profile) {
    common::Lines items(profile.items.begin(), profile.items.end());
    common::Lines shown;
    for (int i = 0; i < kItems; ++i) shown.push_back(std::to_string(i + 1) + (profile.shown[i] ? ",y" : ",n"));
    common::RewriteLines(ProfilePath(app), items);
    common::RewriteLines(ShownItemsPath(app), shown);
}

std::optional<std::string> FetchedProfilePath(const context::App& app, const std::string& userId) {
    if (!common::IsPlainFileName(FetchedFileName(userId))) return std::nullopt;
    std::string path = common::JoinPath(FetchedFolder(app), FetchedFileName(userId));
    if (!common::FileExists(path)) return std::nullopt;
    return path;
}

common::Lines ShownProfileLines(const common::Lines& lines) {
    common::Lines shown;
    // A file of two lines or fewer gives an empty result.
    for (std::size_t i = kHeaderLines; i < lines.size(); ++i) {
        if (lines[i].find(kPrompt) == std::string::npos) shown.push_back(lines[i]);
    }
    return shown;
}

std::string ShownProfileText(const common::Lines& lines) {
    std::string text;
    for (const std::string& line : ShownProfileLines(lines)) text += line + "\r\n";
    return text;
}

bool HasProfileRequest(const context::App& app, const std::string& userId) {
    if (!common::FileExists(RequestsPath(app))) return false;
    for (const std::string& line : common::ReadLines(RequestsPath(app))) {
        const common::Fields fields = common::SplitRecord(line);
        if (!fields.empty() && fields[0] == userId) return true;
    }
    return false;
}

void AddProfileRequest(const context::App& app, const std::string& userId) {
    common::AppendLines(RequestsPath(app), {userId + "," + FetchedFileName(userId)});
}

std::vector<std::string> TakeOverFetchedProfiles(context::App& app) {
    std::vector<std::string> arrived;
    if (!common::FileExists(RequestsPath(app))) return arrived;
    common::CreateFolder(FetchedFolder(app));
    long count = 0;
    for (const std::string& line : common::ReadLines(RequestsPath(app))) {
        app.yield(++count);
        const common::Fields fields = common::SplitRecord(line);
        if (fields.size() != 2) continue;
        const std::string name = common::Trim(fields[1]);
        // The name becomes a path in two folders: a damaged line must not reach outside them.
        if (!common::IsPlainFileName(name)) continue;
        // A request listed twice must not delete the profile its first line took over.
        if (std::find(arrived.begin(), arrived.end(), name) != arrived.end()) continue;
        const std::string kept = common::JoinPath(FetchedFolder(app), name);
        const std::string captured = common::JoinPath(app.settings.logdir, name);
        common::RemoveFile(kept);
        if (!common::FileExists(captured)) continue;
        common::CopyFile(captured, kept);
        common::RemoveFile(captured);
        arrived.push_back(name);
    }
    return arrived;
}

}  // namespace profile
