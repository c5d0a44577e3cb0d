/*
 * Draws small pictures out of GDI shapes, picked by a text key. DrawPicture sets up a Canvas on
 * the target box, finds the drawing function for the key and runs it. The drawing functions choose
 * pen and brush with outline, pen or fill, then place shapes in grid coordinates that the Canvas
 * scales and rounds to pixels. Shapes cover one another in the order of the calls, so what lies in
 * front is drawn last. For a grey picture only the Canvas behaves differently, by changing the
 * colours.
 */
#include "win32/Win32Pictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

namespace win32front {

namespace {

const COLORREF kInk = RGB(0x3a, 0x40, 0x4c);
const COLORREF kPaper = RGB(0xfb, 0xfb, 0xf6);
const COLORREF kBlue = RGB(0x3d, 0x6f, 0xb0);
const COLORREF kSky = RGB(0xa9, 0xc4, 0xe6);
const COLORREF kYellow = RGB(0xe9, 0xb3, 0x3b);
const COLORREF kAmber = RGB(0xd0, 0x95, 0x2a);
const COLORREF kRed = RGB(0xc9, 0x46, 0x3d);
const COLORREF kGreen = RGB(0x4a, 0x94, 0x60);
const COLORREF kWood = RGB(0xa8, 0x74, 0x44);
const COLORREF kGrey = RGB(0xa4, 0xaa, 0xb2);
// Not a value RGB can produce, so it can mark a hollow shape without clashing with a colour.
const COLORREF kNoFill = CLR_INVALID;

constexpr double kPi = 3.14159265358979323846;

struct Point {
    double x, y;
};

// Pens and brushes on the 32 x 32 grid, scaled into the box.
class Canvas {
public:
    // The scale comes from the width alone and serves both directions, so a square box is
    // expected. A 48 pixel box gives 1.5.
    Canvas(HDC dc, const RECT& box, bool grey)
        : m_dc(dc), m_left(box.left), m_top(box.top), m_scale((box.right - box.left) / 32.0), m_grey(grey) {}
    // Puts the DC's own pen and brush back, so the caller can go on using it.
    ~Canvas() { release(); }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // This, pen and fill each replace both pen and brush, and the choice lasts until the next of
    // them is called.
    void outline(COLORREF fill, double width = 1.2) { use(kInk, width, fill); }
    void pen(COLORREF colour, double width) { use(colour, width, kNoFill); }
    // Width 0 selects a null pen, so the shape has no edge.
    void fill(COLORREF colour) { use(colour, 0, colour); }

    void polygon(const std::vector<Point>& points) {
        const std::vector<POINT> at = mapped(points);
        Polygon(m_dc, at.data(), static_cast<int>(at.size()));
    }
    void polyline(const std::vector<Point>& points) {
        const std::vector<POINT> at = mapped(points);
        Polyline(m_dc, at.data(), static_cast<int>(at.size()));
    }
    void segment(Point a, Point b) { polyline({a, b}); }
    void rect(double x, double y, double w, double h, double round = 0) {
        const POINT a = map({x, y}), b = map({x + w, y + h});
        // RoundRect wants the full width of the corner ellipse, hence twice the radius: 1.5 at
        // scale 1 becomes 3.
        const int r = static_cast<int>(round * 2 * m_scale);
        RoundRect(m_dc, a.x, a.y, b.x, b.y, r, r);
    }
    void ellipse(Point c, double rx, double ry) {
        const POINT a = map({c.x - rx, c.y - ry}), b = map({c.x + rx, c.y + ry});
        // GDI leaves out the right and bottom edge of the box; the extra pixel evens that out. At
        // scale 1, centre 16 and radius 4.3 give 12 to 20, equally far from 16 on both sides.
        Ellipse(m_dc, a.x, a.y, b.x + 1, b.y + 1);
    }

private:
    COLORREF tone(COLORREF c) const {
        if (!m_grey) return c;
        // Weighs red, green and blue 3 : 6 : 1, then lifts the result into 128 to 255 so that it
        // looks faded. kRed (201, 70, 61) gives 108 and so 182.
        const int v = (GetRValue(c) * 3 + GetGValue(c) * 6 + GetBValue(c)) / 10;
        const int light = 128 + v / 2;
        return RGB(light, light, light);
    }
    void use(COLORREF colour, double width, COLORREF fillColour) {
        // The former pen must leave the DC first, or m_oldPen would hold this canvas's own pen
        // instead of the DC's.
        release();
        // A drawn line is at least one pixel: 1.2 at scale 0.25 rounds to 0 and is raised to 1.
        m_pen = width > 0 ? CreatePen(PS_SOLID, std::max(1, static_cast<int>(std::lround(width * m_scale))), tone(colour))
                          : CreatePen(PS_NULL, 0, 0);
        // The stock brush is not the canvas's to delete; release goes by this flag.
        m_ownBrush = fillColour != kNoFill;
        m_brush = m_ownBrush ? CreateSolidBrush(tone(fillColour)) : static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
        m_oldPen = SelectObject(m_dc, m_pen);
        m_oldBrush = SelectObject(m_dc, m_brush);
    }
    void release() {
        // A null m_pen means that nothing of the canvas is selected: before the first use and
        // after a release.
        if (!m_pen) return;
        SelectObject(m_dc, m_oldPen);
        SelectObject(m_dc, m_oldBrush);
        DeleteObject(m_pen);
        if (m_ownBrush) DeleteObject(m_brush);
        m_pen = nullptr;
    }
    // A grid point lands on the same pixel whichever shape uses it, so shapes with common corners
    // meet.
    POINT map(Point p) const {
        return {m_left + static_cast<LONG>(std::lround(p.x * m_scale)),
                m_top + static_cast<LONG>(std::lround(p.y * m_scale))};
    }
    std::vector<POINT> mapped(const std::vector<Point>& points) const {
        std::vector<POINT> at;
        for (const Point& p : points) at.push_back(map(p));
        return at;
    }

    HDC m_dc;
    LONG m_left, m_top;
    double m_scale;
    bool m_grey;
    HPEN m_pen = nullptr;
    HBRUSH m_brush = nullptr;
    bool m_ownBrush = false;
    HGDIOBJ m_oldPen = nullptr, m_oldBrush = nullptr;
};

// A sheet with its top right corner folded and a few lines of text.
void Page(Canvas& c, double x, double y, double w, double h, int lines) {
    const double fold = w * 0.3, right = x + w, bottom = y + h;
    c.outline(kPaper);
    c.polygon({{x, y}, {right - fold, y}, {right, y + fold}, {right, bottom}, {x, bottom}});
    c.outline(kSky, 1.0);
    c.polygon({{right - fold, y}, {right - fold, y + fold}, {right, y + fold}});
    for (int i = 0; i < lines; ++i) {
        const double ly = y + fold + 3 + i * 3.5;
        // Lines that would run off the sheet are dropped. Latest asks for 6 on a sheet ending at
        // 28: they start at 11.4, the fifth is at 25.4, and the sixth at 28.9 is past the limit of
        // 26.
        if (ly > bottom - 2) break;
        c.pen(i == 0 ? kBlue : kGrey, 1.4);
        // The first line stops short by the fold's width; after it, odd lines are 3 units shorter
        // than even ones.
        c.segment({x + 3, ly}, {i == 0 ? right - 3 - fold : right - 3 - (i % 2) * 3, ly});
    }
}

void Envelope(Canvas& c, double x, double y, double w, double h) {
    c.outline(kPaper);
    c.rect(x, y, w, h, 1.5);
    c.polyline({{x + 0.8, y + 0.8}, {x + w / 2, y + h * 0.58}, {x + w - 0.8, y + 0.8}});
    c.pen(kSky, 1.0);
    // The side folds end at half the height, just below the flap's edge.
    c.segment({x + 1.5, y + h - 1.5}, {x + w * 0.38, y + h * 0.5});
    c.segment({x + w - 1.5, y + h - 1.5}, {x + w * 0.62, y + h * 0.5});
}

void Star(Canvas& c, Point centre, double radius) {
    std::vector<Point> star;
    for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart, beginning straight up because y grows downwards. Even ones
        // are tips, odd ones the notches at 45 % of the radius.
        const double a = (-90.0 + i * 36.0) * kPi / 180;
        const double len = i % 2 ? radius * 0.45 : radius;
        star.push_back({centre.x + len * std::cos(a), centre.y + len * std::sin(a)});
    }
    c.outline(kYellow, 1.0);
    c.polygon(star);
}

void Clock(Canvas& c, Point centre, double radius) {
    c.outline(kBlue, 1.0);
    c.ellipse(centre, radius, radius);
    // The smaller disc covers the middle of the blue one and leaves a ring 1.6 units wide.
    c.fill(kPaper);
    c.ellipse(centre, radius - 1.6, radius - 1.6);
    c.pen(kInk, 1.5);
    c.segment(centre, {centre.x, centre.y - radius * 0.6});
    c.segment(centre, {centre.x + radius * 0.45, centre.y + radius * 0.2});
}

void Patrol(Canvas& c) {
    // Body with its dial, then the handset lying on top.
    c.outline(kRed);
    c.polygon({{10, 14}, {22, 14}, {27, 27}, {5, 27}});
    c.outline(kPaper, 1.0);
    c.ellipse({16, 21}, 4.3, 4.3);
    c.fill(kInk);
    for (int i = 0; i < 8; ++i) {
        const double a = i * 45.0 * kPi / 180;
        // Eight finger holes, 45 degrees apart, on a circle of 2.8 inside the dial's 4.3.
        c.ellipse({16 + 2.8 * std::cos(a), 21 + 2.8 * std::sin(a)}, 0.55, 0.55);
    }
    c.outline(kBlue);
    c.rect(3.5, 7.5, 7, 6.5, 2.5);
    c.rect(21.5, 7.5, 7, 6.5, 2.5);
    // Drawn after the two ends so that it covers their tops and joins them.
    c.rect(7, 7, 18, 4, 2);
    c.pen(kSky, 1.2);
    c.segment({9, 8.8}, {23, 8.8});
}

void Book(Canvas& c, double x, double y, double w, double h, COLORREF colour) {
    c.outline(colour);
    c.rect(x, y, w, h, 1);
    c.pen(kPaper, 1.2);
    c.segment({x + 1.5, y + 3}, {x + w - 1.5, y + 3});
    c.segment({x + 1.5, y + h - 3}, {x + w - 1.5, y + h - 3});
}

void Library(Canvas& c) {
    // Both upright books end at 26.5, where the shelf's thick line, centred on 27.5, begins.
    Book(c, 4, 8, 6, 18.5, kBlue);
    Book(c, 11, 5, 7, 21.5, kGreen);
    // The third leans on the others.
    c.outline(kRed);
    c.polygon({{20.7, 9.4}, {26.5, 7.9}, {31.0, 25.3}, {25.2, 26.8}});
    c.pen(kWood, 2.4);
    c.segment({3, 27.5}, {29, 27.5});
}

void Unread(Canvas& c) {
    Envelope(c, 3, 11, 22, 15);
    // After the envelope, as the star overlaps its top right corner.
    Star(c, {24, 9.5}, 6.5);
}

void Latest(Canvas& c) { Page(c, 7, 3, 18, 25, 6); }

void Past(Canvas& c) {
    Page(c, 4, 3, 17, 23, 6);
    Clock(c, {22.5, 22.5}, 7.5);
}

void Mail(Canvas& c) {
    Envelope(c, 3, 8, 26, 17);
    c.outline(kRed, 1.0);
    c.rect(22, 10.5, 4.5, 5);
}

void File(Canvas& c) {
    c.outline(kAmber);
    c.polygon({{3, 9}, {11, 9}, {13, 11}, {28, 11}, {28, 27}, {3, 27}});
    Page(c, 9, 4, 14, 16, 3);
    c.outline(kYellow);
    // The folder's front starts at 15 and the page reaches down to 20, so the page seems to stick
    // out of it.
    c.polygon({{3, 15}, {29, 15}, {28, 27}, {3, 27}});
}

void Neutral(Canvas& c) {
    c.outline(kSky);
    c.rect(5, 5, 22, 22, 4);
    c.outline(kPaper, 1.0);
    c.polygon({{16, 10}, {22, 16}, {16, 22}, {10, 16}});
}

}  // namespace

void DrawPicture(HDC dc, const std::string& key, const RECT& box, bool grey) {
    // Built at the first call and kept for the later ones.
    static const std::map<std::string, std::function<void(Canvas&)>> pictures{
        {"patrol", Patrol}, {"library", Library}, {"unread", Unread}, {"latest", Latest},
        {"past", Past},     {"mail", Mail},       {"file", File}};
    Canvas canvas(dc, box, grey);
    auto found = pictures.find(key);
    (found == pictures.end() ? Neutral : found->second)(canvas);
}

}  // namespace win32front
