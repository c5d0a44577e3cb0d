/*
 * Fills a store with registered and unregistered folders and with files of several kinds, then
 * compares the whole list that StoredMessageFiles returns, order included. Forums come first, in
 * the order of forum.dat, followed by mail and the bulletins.
 */
#include "store/StoredMessageFiles.h"

#include <gtest/gtest.h>

#include "common/Path.h"
#include "store/StoreSandbox.h"

namespace store {
namespace {

class StoredMessageFilesTest : public testsupport::StoreSandbox {};

TEST_F(StoredMessageFilesTest, ListsEveryFileHoldingMessages) {
    // FPC is registered twice, yet its files are listed once. GONE has no folder and adds nothing,
    // while the UNREG folder below has no registration and is passed over.
    writeLines(data("forum.dat"), {R"("FPC","パソコン","always","none","none")", R"("FPC.MAC","Mac","0","none","none")",
                                   R"("FPC","again","0","none","none")", R"("GONE","消えた","0","none","none")"});
    // Gives FPC.MAC the folder FPCMAC~1, so the file in FPCMAC is not listed, however well that
    // name would fit.
    writeLines(data("forum.chg"), {R"("FPC.MAC","FPCMAC~1")"});
    for (const char* name :
         {"FPC/%0059704.log", "FPC/%0019705.log", "FPC/#97-03.log", "FPC/FPC.log", "FPC/nnncheck.dat", "FPC/notes.txt",
          "FPCMAC~1/%A009612.log", "FPCMAC/%0019612.log", "mail/%97-04.log", "mail/ascmail.log", "mail/list.txt",
          "sysinfo/%97-05.log", "sysinfo/ascinfo.log", "UNREG/%0019704.log"})
        writeLines(data(name), {"x"});
    const auto at = [&](const char* name) { return data(name); };
    // Within FPC the % files come first, sorted by name and not by month: %0019705 stands before
    // %0059704. The # file follows, though bytewise it would lead, and the file flagged true
    // closes each folder's list.
    EXPECT_EQ(StoredMessageFiles(app), (std::vector<StoredFile>{
                                           {StoredKind::Forum, "FPC", at("FPC/%0019705.log"), false},
                                           {StoredKind::Forum, "FPC", at("FPC/%0059704.log"), false},
                                           {StoredKind::Forum, "FPC", at("FPC/#97-03.log"), false},
                                           {StoredKind::Forum, "FPC", at("FPC/FPC.log"), true},
                                           {StoredKind::Forum, "FPC.MAC", at("FPCMAC~1/%A009612.log"), false},
                                           {StoredKind::Mail, "mail", at("mail/%97-04.log"), false},
                                           {StoredKind::Mail, "mail", at("mail/ascmail.log"), true},
                                           {StoredKind::Bulletins, "sysinfo", at("sysinfo/%97-05.log"), false},
                                           {StoredKind::Bulletins, "sysinfo", at("sysinfo/ascinfo.log"), true},
                                       }));
}

TEST_F(StoredMessageFilesTest, EmptyStoreListsNothing) { EXPECT_TRUE(StoredMessageFiles(app).empty()); }

}  // namespace
}  // namespace store
