/*
 * Runs the profile command with its output and error text captured in string streams. One test
 * follows a user ID through its stages: the first call queues a request, the second says it is
 * already queued, and after the fetched file is taken over the same call prints the profile. The
 * other checks that a wrong number of arguments returns 2, an ID of the wrong form returns 1, and
 * neither queues a request.
 */
#include "profile/ProfileCommands.h"

#include <gtest/gtest.h>

#include <sstream>

#include "ProfileSandbox.h"
#include "common/Path.h"
#include "profile/ProfileFiles.h"

namespace profile {
namespace {

class ProfileCommandsTest : public profiletest::ProfileSandbox {
protected:
    int run(const std::vector<std::string>& args) {
        // Emptied so that a check sees the text of the latest run alone.
        out.str({});
        err.str({});
        return RunProfile(app, args, out, err);
    }
    std::ostringstream out, err;
};

TEST_F(ProfileCommandsTest, RequestsOnceThenShowsWhatCameHome) {
    common::WriteLines(data("userid.dat"), {R"("QLB00002","花子","none")"});
    EXPECT_EQ(run({"profile", "QLB00002"}), 0);
    EXPECT_EQ(out.str(), "QLB00002(花子)のプロフィールを次回ASCII netに接続した時に取得します。\n");
    EXPECT_EQ(run({"profile", "QLB00002"}), 0);
    EXPECT_EQ(out.str(), "QLB00002: プロフィールの取得はもう頼んであります。次の巡回(quillbay patrol)で取得します。\n");
    // Still one line after two calls, so the second added no duplicate.
    EXPECT_EQ(common::ReadLines(RequestsPath(app)), common::Lines{"QLB00002,QLB00002.prf"});

    // Plays the part of a finished download; the profile is shown from here only once
    // TakeOverFetchedProfiles has run.
    common::WriteLines(common::JoinPath(logDir(), "QLB00002.prf"),
                       {"PROF", "", "ハンドル: 花子", "<リターンキーを押してください>"});
    TakeOverFetchedProfiles(app);
    EXPECT_EQ(run({"profile", "QLB00002"}), 0);
    // Searched for, not compared whole, because the time in front of it varies.
    EXPECT_NE(out.str().find("に取得\nハンドル: 花子\n"), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("リターン"), std::string::npos);
}

TEST_F(ProfileCommandsTest, RefusesAMissingOrUnusableId) {
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"profile"}, {"profile", "QLB00001", "QLB00002"}}) {
        EXPECT_EQ(run(args), 2) << args.size();
        EXPECT_EQ(err.str(), "profile takes one user ID\n");
    }
    // An ID becomes a file name and a field of a comma-separated line, as in
    // "QLB00002,QLB00002.prf", so path parts and commas must be refused. "QLB0001" is one digit
    // short and "QLB000012" one too long.
    for (const char* id :
         {"../../evil", "QLB0001", "qlb00002", "QLB000012", "QLB0000A", "Q1B00001", "QLB0,001", "", "ＱＬＢ00001"}) {
        EXPECT_EQ(run({"profile", id}), 1) << id;
        EXPECT_EQ(err.str(),
                  std::string(id) + ": ユーザーIDではありません（英大文字3字と数字5字、例えば QLB12345）。\n");
    }
    EXPECT_FALSE(common::FileExists(RequestsPath(app)));
}

}  // namespace
}  // namespace profile
