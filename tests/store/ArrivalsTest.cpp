/*
 * Tests the list of arrivals in newrept.dat together with the stored copies it points to.
 * StoreArrival moves a capture out of the log folder and enters its key and path, and
 * RemoveArrival takes the entries of a key out again. Whether the key is still listed decides if
 * the next capture replaces the copy or is appended to it.
 */
#include "store/Arrivals.h"

#include <gtest/gtest.h>

#include "common/TextFile.h"
#include "store/StoreSandbox.h"

namespace store {
namespace {

class ArrivalsTest : public testsupport::StoreSandbox {};

// Duplicates of the key go together, but the match is exact in letter case, so the fpc record
// stays.
TEST_F(ArrivalsTest, RemovesTheRecordsOfTheKey) {
    writeLines(data("newrept.dat"), {R"("FPC","/tov/FPC/FPC.log")", R"("mail","/tov/mail/ascmail.log")",
                                     R"("FPC","/tov/FPC/FPC.log")", R"("fpc","/tov/fpc/fpc.log")"});
    RemoveArrival(app, "FPC");
    EXPECT_EQ(lines(data("newrept.dat")),
              (std::vector<std::string>{R"("mail","/tov/mail/ascmail.log")", R"("fpc","/tov/fpc/fpc.log")"}));
    RemoveArrival(app, "none");
    EXPECT_EQ(lines(data("newrept.dat")).size(), 2u);
}

TEST_F(ArrivalsTest, AMissingListStaysMissing) {
    RemoveArrival(app, "FPC");
    EXPECT_FALSE(common::FileExists(data("newrept.dat")));
}

TEST_F(ArrivalsTest, AStoredCaptureReplacesTheCopyUntilListedThenAppends) {
    const std::string copy = data("mail/ascmail.log");
    writeLines(copy, {"前の回"});
    writeLines(log("ascmail.log"), {"一回目"});
    StoreArrival(app, "mail", log("ascmail.log"), copy);
    EXPECT_EQ(lines(copy), std::vector<std::string>{"一回目"}) << "not listed yet: the old copy is replaced";
    EXPECT_EQ(lines(data("newrept.dat")), std::vector<std::string>{"\"mail\",\"" + copy + "\""});
    EXPECT_FALSE(common::FileExists(log("ascmail.log")));

    writeLines(log("ascmail.log"), {"二回目"});
    // The key is listed by now, so the second capture joins the first and no second record is
    // made.
    StoreArrival(app, "mail", log("ascmail.log"), copy);
    EXPECT_EQ(lines(copy), (std::vector<std::string>{"一回目", "二回目"}));
    EXPECT_EQ(lines(data("newrept.dat")).size(), 1u);
}

}  // namespace
}  // namespace store
