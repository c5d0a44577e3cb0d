#pragma once
// A member's day with the desktop program's windows, the stand-in terminal and
// the simulated service; its steps are in MemberDay.cpp and MemberDayTest.cpp.
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/MainWindow.h"
#include "common/Path.h"
#include "common/Record.h"
#include "common/TextFile.h"
#include "context/App.h"
#include "support/Sandbox.h"
#include "ui/ScriptedHost.h"

namespace app {

using Lines = std::vector<std::string>;

inline constexpr const char* kResponseText = "初めまして、ひろしです。モデムは快調です。";
inline constexpr const char* kMailText = "オフ会には参加します。当日はよろしくお願いします。";
inline constexpr const char* kFooter = "              Presented by Quillbay ver1.00";
// What every patrol of the day shows: no new mail or information after the first, and the end.
inline const Lines kPatrolMessages{": 電子メールが０件です。", ": インフォメーションが０件です。",
                                   "TOVからの報告: フォーラム登録情報の作成が完了しました。"};

class MemberDayTest : public testsupport::Sandbox {
protected:
    MemberDayTest();
    ~MemberDayTest() override;

    std::string tov() const { return common::JoinPath(root(), "quillbay"); }
    std::string data(const std::string& name) const { return common::JoinPath(tov(), name); }
    std::string service() const { return common::JoinPath(root(), "service"); }
    Lines lines(const std::string& path) const { return common::ReadLines(path); }
    std::string text(const std::string& path) const;
    // The fields of the file's records, each record one row.
    std::vector<common::Fields> records(const std::string& name) const;
    // Whether some file under the folder holds the text.
    bool folderHolds(const std::string& folder, const std::string& what) const;
    // Every file under the folder, relative to it, sorted.
    static Lines FilesUnder(const std::string& folder);
    // newrept.dat listing the arrivals of the keys (forum IDs, "mail", "sysinfo"), in order.
    Lines arrivals(const Lines& keys) const;
    std::vector<std::string> messageTexts() const;
    void setToday(const std::string& day);

    void firstStart();
    void registerForums();
    // The reading of the new arrivals: the arrivals named in `toRead`, then the window cancelled.
    void followTheReading();
    // A patrol by the patrol button, reading the arrivals named.
    void patrol(std::deque<std::string> arrivalsToRead);
    void readAndAnswer();
    void sendTheAnswers();
    void openCheck();
    // The new arrivals of the menu: the response the member posted, as the service shows it to all.
    void readOwnResponse();
    void libraryDownload();
    // The search of the menu finds the response, and shows it.
    void searchTheStore();
    // The store and the mail exported as one mbox by the export command (there is no window for it).
    void exportTheStore();
    void monthlyArchive();
    void endOfTheDay();

    ui::ScriptedHost host;
    context::App app;
    EnvOverride serviceFolder{"QUILLBAY_SERVICE_DIR", service()};
    std::optional<EnvOverride> today;
    std::unique_ptr<MainWindow> main;
    std::deque<std::string> toRead;
};

}  // namespace app
