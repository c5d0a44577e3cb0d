#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "common/TextFile.h"
#include "terminal/AccessPoints.h"

namespace terminal {
namespace {

// The list the release ships: a new host entry's numbers must be on it, so
// that its first registration finds their kind.
TEST(AccessPoints, TheShippedListIsWholeAndHoldsTheCentralNumbers) {
    const std::string path = std::string(QUILLBAY_RELEASE_DIR) + "/tellist.txt";
    const std::vector<AccessPoint> points = ReadAccessPoints(path);
    EXPECT_EQ(points.size(), common::ReadLines(path).size()) << "every line has five fields";
    std::set<std::string> kinds;
    for (const AccessPoint& point : points) {
        kinds.insert(point.kind);
        EXPECT_FALSE(point.area.empty() || point.speed.empty() || point.number.empty()) << point.displayText();
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"0", "1", "2"}));
    for (const char* central : {kCentralDialNo, kCentralDialNo2}) {
        auto found = std::find_if(points.begin(), points.end(),
                                  [&](const AccessPoint& p) { return PlainNumber(p.number) == central; });
        ASSERT_NE(found, points.end()) << central;
        EXPECT_EQ(found->kind, "1") << central;
    }
    EXPECT_EQ(points.front().displayText(), "東京 03-3451-0101 (2400/9600)");
}

}  // namespace
}  // namespace terminal
