/*
 * Checks the text RunSchedule prints from forum.dat and its exit status, 0 for a listing and 2 for
 * a surplus argument.
 */
#include "patrol/ScheduleCommand.h"

#include <gtest/gtest.h>

#include <sstream>

#include "store/StoreSandbox.h"

namespace patrol {
namespace {

class ScheduleCommandTest : public testsupport::StoreSandbox {
protected:
    std::ostringstream out, err;
};

TEST_F(ScheduleCommandTest, PrintsEachForumsKindReadingAndNextDate) {
    // The sign of the stored value gives the reading: -130 prints as weekly and 2-step, 256 as
    // monthly and 1-step. The damaged record yields no line.
    writeLines(data("forum.dat"),
               {R"("LOG","ログから","always","none","none")", R"("DAY","毎日",1,"1997-04-14","1997-04-15")",
                R"("WK","毎週",-130,"none","1997-04-19")", R"("MTH","毎月",256,"none","1997-05-01")", "damaged"});
    EXPECT_EQ(RunSchedule(app, {"schedule"}, out, err), 0);
    EXPECT_EQ(out.str(),
              "LOG\tnone\t-\tnone\n"
              "DAY\tdaily\t1-step\t1997-04-15\n"
              "WK\tweekly\t2-step\t1997-04-19\n"
              "MTH\tmonthly\t1-step\t1997-05-01\n");
    EXPECT_EQ(RunSchedule(app, {"schedule", "extra"}, out, err), 2);
    EXPECT_EQ(err.str(), "schedule takes no arguments\n");
}

}  // namespace
}  // namespace patrol
