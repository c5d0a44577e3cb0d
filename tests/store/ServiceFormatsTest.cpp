// The examples of docs/service-formats.md, the service's output as the
// stand-in prints it, read by the splitter and the index registration.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "common/TextFile.h"
#include "store/IndexFile.h"
#include "store/LogSplitter.h"
#include "store/StoreSandbox.h"
#include "support/ServiceExamples.h"

namespace store {
namespace {

using Lines = std::vector<std::string>;

// Each test writes one documented example as a capture or a listing in the log directory, runs the
// store code on it and compares the files that arise in the program directory.
class ServiceFormatsTest : public testsupport::StoreSandbox {
protected:
    // Tests fetch an example with at(), which throws on an unknown name, so renaming an example in
    // the document fails the test that uses it.
    const std::map<std::string, Lines> examples = testsupport::DocumentedExamples();
};

TEST_F(ServiceFormatsTest, TheForumCaptureSplits) {
    const Lines& capture = examples.at("forum-capture");
    writeLines(log("FCOMM.log"), capture);
    EXPECT_TRUE(SplitCapturedLog(app, log("FCOMM.log")).value().foundHeader);
    EXPECT_TRUE(host.messages().empty());
    EXPECT_EQ(lines(data("forum.dat")), Lines{R"("FCOMM","通信ソフトとモデムのフォーラム","always","none","none")"});
    EXPECT_EQ(lines(data("FCOMM.dat")),
              (Lines{R"("通信ソフトとモデムのフォーラム","basemakeok")", R"("3","ログの文字化け","none","QLB00005")",
                     R"("4","アクセスポイントの混雑","none","QLB00004")"}));
    EXPECT_EQ(lines(data("userid.dat")), (Lines{R"("QLB00005","ゆうこ","none")", R"("QLB00002","たろう","none")",
                                                R"("QLB00006","まこと","none")", R"("QLB00004","けんじ","none")"}));
    // Base note 3 with its two responses (read today, dated 11 and 12 April), then base note 4.
    const auto note4 =
        std::find_if(capture.begin(), capture.end(), [](const std::string& l) { return l.starts_with(" Note 4"); });
    // The capture's first line belongs to no message and is left out. The range ends at base note
    // 4, so the responses to note 3 stay in it.
    const Lines note3(capture.begin() + 1, note4);
    Lines expected3{""};
    // The store puts an empty line before each message. The first one is already in expected3,
    // hence i > 0; the base note and its two responses give three in all.
    for (std::size_t i = 0; i < note3.size(); ++i) {
        if (i > 0 && note3[i].starts_with(" Note")) expected3.push_back("");
        expected3.push_back(note3[i]);
    }
    // The name is made of the note number in three digits, then year and month: note 3 of April
    // 1997 gives 003 and 9704.
    EXPECT_EQ(lines(data("FCOMM/%0039704.log")), expected3);
    Lines expected4{""};
    expected4.insert(expected4.end(), note4, capture.end() - 1);
    EXPECT_EQ(lines(data("FCOMM/%0049704.log")), expected4) << "the prompt after the reply is not stored";
    // The record holds the base note, its last response and that response's date: note 3, response
    // 2, 12 April. Note 4 has no response and gets no line.
    EXPECT_EQ(lines(data("FCOMM/nnncheck.dat")), Lines{R"(" 3"," 2","04/12/97")"});
}

TEST_F(ServiceFormatsTest, TheChosenBaseNoteCaptureSplits) {
    writeLines(log("FBOOK.log"), examples.at("forum-capture-chosen"));
    EXPECT_TRUE(SplitCapturedLog(app, log("FBOOK.log")).value().foundHeader);
    EXPECT_EQ(lines(data("FBOOK/nnncheck.dat")), Lines{R"(" 1"," 3","04/13/97")"});
    EXPECT_TRUE(common::FileExists(data("FBOOK/%0019704.log")));
}

TEST_F(ServiceFormatsTest, TheIndexListingRegisters) {
    writeLines(log("#1.ini"), examples.at("index-listing"));
    RegisterIndexFile(app, log("#1.ini"));
    // Registration from a listing writes 0 without quotes in the third field, where the splitter
    // writes "always". The note numbers below are unquoted too.
    EXPECT_EQ(lines(data("forum.dat")), Lines{R"("FCOMM","通信ソフトとモデムのフォーラム",0,"none","none")"});
    EXPECT_EQ(
        lines(data("FCOMM.dat")),
        (Lines{R"("通信ソフトとモデムのフォーラム","basemakeok")",
               R"(1,"モデムの初期化コマンドについて","none","QLB00001")", R"(2,"巡回ソフトの使い方","none","QLB00003")",
               R"(3,"ログの文字化け","none","QLB00005")", R"(4,"アクセスポイントの混雑","none","QLB00004")"}));
}

}  // namespace
}  // namespace store
