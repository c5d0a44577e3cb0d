// The layout checks find the faults they are for, and every picture key draws
// its own picture.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <vector>

#include "qt/Binding.h"
#include "qt/WindowCheck.h"
#include "qt/Pictures.h"

namespace qttest {
namespace {

using testing::HasSubstr;

// Sets up small windows with known faults and compares what LayoutProblems reports, then draws
// pictures by key and compares their pixels. Control makes a plain label stand in for any control
// by giving it a name, a fixed place and kControlProperty; Picture draws one key into an image of
// its own.
QWidget* Control(QWidget* parent, const char* name, QRect geometry) {
    auto* w = new QLabel(parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setProperty(qtfront::kControlProperty, true);
    w->setGeometry(geometry);
    return w;
}

TEST(LayoutProblems, ReportsOverlapsControlsOutsideTheirWindowOrFrameAndCutText) {
    QWidget window;
    window.resize(300, 200);
    // Each fault follows from the numbers: lblone reaches to x 70 and lbltwo starts at 50; lblfar
    // ends at 280 + 60 = 340 in a window 300 wide; lblstick ends at 150 in a frame 120 wide.
    Control(&window, "lblone", {10, 10, 60, 20});
    Control(&window, "lbltwo", {50, 20, 60, 20});
    Control(&window, "lblfar", {280, 150, 60, 20});
    auto* frame = new QGroupBox(&window);
    frame->setObjectName("frmbox");
    frame->setProperty(qtfront::kControlProperty, true);
    frame->setGeometry(10, 60, 120, 80);
    Control(frame, "lblinside", {10, 20, 60, 20});  // a frame holds its controls: no overlap
    Control(frame, "lblstick", {90, 20, 60, 20});
    auto* cut = static_cast<QLabel*>(Control(&window, "lblcut", {150, 10, 20, 20}));
    cut->setText(QStringLiteral("とても長い説明の文字列"));
    window.show();

    const auto problems = qtfront::LayoutProblems(&window);
    EXPECT_THAT(problems, testing::Contains(HasSubstr("lblone overlaps lbltwo")));
    EXPECT_THAT(problems, testing::Contains(HasSubstr("lblfar lies outside the window")));
    EXPECT_THAT(problems, testing::Contains(HasSubstr("lblstick lies outside its frame frmbox")));
    EXPECT_THAT(problems, testing::Contains(HasSubstr("lblcut is cut off")));
    // The exact count makes false reports fail too, such as one for lblinside.
    EXPECT_EQ(problems.size(), 4u) << testing::PrintToString(problems);
}

TEST(LayoutProblems, HiddenControlsDoNotCount) {
    QWidget window;
    window.resize(100, 100);
    Control(&window, "lblone", {10, 10, 40, 20});
    // Has the same place as lblone, so it would be reported as an overlap if it counted.
    Control(&window, "lblgone", {10, 10, 40, 20})->hide();
    window.show();
    EXPECT_THAT(qtfront::LayoutProblems(&window), testing::IsEmpty());
}

QImage Picture(const std::string& key) {
    QImage image(32, 32, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels; without the fill neither the comparison nor the count
    // of painted pixels would be reliable.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    qtfront::DrawPicture(painter, key, QRect(0, 0, 32, 32));
    return image;
}

TEST(Pictures, EveryKeyDrawsItsOwnPictureAndOthersANeutralOne) {
    EXPECT_EQ(Picture("no-such-picture"), Picture("")) << "unknown keys share the neutral tile";
    std::vector<QImage> drawn;
    for (const char* key : {"patrol", "library", "unread", "latest", "past", "mail", "file", "no-such-picture"}) {
        const QImage image = Picture(key);
        int painted = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) painted += qAlpha(image.pixel(x, y)) > 0;
        // More than 150 of the 32 * 32 = 1024 pixels, so an empty or nearly empty picture fails.
        EXPECT_GT(painted, 150) << key;
        for (const QImage& other : drawn) EXPECT_NE(image, other) << key;
        drawn.push_back(image);
    }
}

}  // namespace
}  // namespace qttest
