#include "store/Arrivals.h"

#include <gtest/gtest.h>

#include "common/TextFile.h"
#include "store/StoreSandbox.h"

namespace store {
namespace {

class ArrivalsTest : public testsupport::StoreSandbox {};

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

}  // namespace
}  // namespace store
