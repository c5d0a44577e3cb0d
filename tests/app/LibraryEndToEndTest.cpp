// The library windows against the stand-in terminal and its service: the list,
// information and kinds, a listing under conditions and a download.
#include <gtest/gtest.h>

#include <sstream>

#include "app/LibraryCommandLine.h"
#include "app/StandinAppSandbox.h"
#include "common/Path.h"
#include "common/TextFile.h"
#include "library/ConditionsWindow.h"
#include "library/DownloadWindow.h"
#include "library/LibraryChoiceWindow.h"
#include "library/LibraryEnvironmentWindow.h"
#include "library/LibraryFiles.h"
#include "library/LibraryStore.h"

namespace app {
namespace {

using common::JoinPath;

class LibraryEndToEndTest : public testsupport::StandinAppSandbox {
protected:
    ~LibraryEndToEndTest() override { printTranscriptOnFailure(); }
    // Path of the service's own copy of a file, against which a download is compared.
    std::string serviceFile(const std::string& name) const {
        return JoinPath(root(), "service/library/PCSOFT/files/" + name);
    }
    // Gives the position of the entry whose file name, as EntryFileName takes it from the list
    // line, equals name exactly, or -1 if there is none. A caller must rule out -1 before
    // selecting the entry.
    int entryOf(const library::DownloadWindow& w, const std::string& name) const {
        for (int i = 0; i < w.lstfile.count(); ++i) {
            if (library::EntryFileName(w.lstfile.item(i)) == name) return i;
        }
        return -1;
    }
};

// The order of the windows matters, as each works on what the run before it brought home: first
// the library list, then the information and kinds of PCSOFT, then its listing under conditions,
// and last the download.
TEST_F(LibraryEndToEndTest, ListInformationConditionsListingAndDownload) {
    library::LibraryEnvironmentWindow env(app);
    env.load(host);
    env.optliball.setValue(true);
    env.swlinlistasc.click();
    // The run's connection brought the new mail and bulletins too.
    ASSERT_EQ(host.messages().size(), 2u);
    EXPECT_EQ(host.messages()[0].text, "この接続で届いた電子メール2通とインフォメーション3件を登録しました。");
    EXPECT_EQ(host.messages()[1].title, "TOVからのお願い");
    // Looked up only after the first run, which brings the list of libraries. The place of PCSOFT
    // depends on what the service offers, so it is searched by name.
    const int pcsoft = [&] {
        for (int i = 0; i < env.lstlib.count(); ++i) {
            if (env.lstlib.item(i) == "PCSOFT") return i;
        }
        return -1;
    }();
    ASSERT_GE(pcsoft, 0);

    host.clearMessages();
    env.optlibsel.setValue(true);
    env.lstlib.setSelected(pcsoft, true);
    env.swlinlistasc.click();
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(host.messages()[0].title, "TOVからの報告");
    EXPECT_FALSE(env.isOpen());

    library::LibraryChoiceWindow choice(app);
    choice.load(host);
    ASSERT_GT(choice.cmblib.count(), 0);
    EXPECT_EQ(choice.cmblib.text(), "PCSOFT");
    EXPECT_NE(choice.txtlib.text().find("パソコン"), std::string::npos) << choice.txtlib.text();
    // The information text must not contain the terminal's prompt about the return key.
    EXPECT_EQ(choice.txtlib.text().find("リターンキー"), std::string::npos);

    host.clearMessages();
    library::ConditionsWindow conditions(app, "PCSOFT");
    conditions.load(host);
    EXPECT_GT(conditions.lstfiletype.count(), 0);
    conditions.opttypeset.setValue(true);
    // The refused click leaves the window open, so that the corrected conditions can be sent from
    // the same window. The messages of both clicks are checked together below, the refusal first.
    conditions.swok.click();  // no kind chosen
    conditions.opttypenone.setValue(true);
    conditions.optupper.setValue(true);
    conditions.txtfilesize.setText("1");
    conditions.swok.click();
    ASSERT_EQ(host.messages().size(), 2u);
    EXPECT_EQ(host.messages()[0].text, "ファイル種別を指定してください。");
    EXPECT_EQ(host.messages()[1].title, "TOVからの説明");
    EXPECT_FALSE(conditions.isOpen());

    host.clearMessages();
    library::DownloadWindow download(app);
    download.load(host);
    const int readme = entryOf(download, "README.TXT");
    // Finding README.TXT also shows that the listing under conditions was stored, as this window
    // is filled from it.
    ASSERT_GE(readme, 0);
    download.lstfile.setSelected(readme, true);
    download.swok.click();
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(host.messages()[0].title, "TOVからの説明");
    const std::string fetched = JoinPath(downloadDir(), "README.TXT");
    ASSERT_TRUE(common::FileExists(fetched));
    EXPECT_EQ(readFile(fetched), readFile(serviceFile("README.TXT")));
}

TEST_F(LibraryEndToEndTest, TheCommandLineListsAndDownloads) {
    std::ostringstream out, err;
    EXPECT_EQ(RunLibrary(app, {"library", "list"}, out, err), 0) << err.str();
    EXPECT_NE(out.str().find("PCSOFT\n"), std::string::npos) << out.str();
    out.str("");
    // The name is given in lower case, but the report and the downloaded file have the spelling of
    // the list, HELLO.C.
    EXPECT_EQ(RunLibrary(app, {"library", "get", "PCSOFT", "hello.c"}, out, err), 0) << err.str();
    EXPECT_EQ(out.str(), "HELLO.C\tfetched\n");
    EXPECT_EQ(readFile(JoinPath(downloadDir(), "HELLO.C")), readFile(serviceFile("HELLO.C")));
    out.str("");
    // HELLO.C is there from the call above and is not fetched again, so the unknown name alone
    // causes status 1. The error stream is not emptied between these calls, so the check looks for
    // the message within it.
    EXPECT_EQ(RunLibrary(app, {"library", "get", "PCSOFT", "NOSUCH.TXT", "HELLO.C"}, out, err), 1);
    EXPECT_NE(err.str().find("NOSUCH.TXT: PCSOFTの一覧にないファイルです。"), std::string::npos) << err.str();
    EXPECT_EQ(out.str(), "HELLO.C\talready there\n");
}

}  // namespace
}  // namespace app
