/*
 * Draws small pictures with vector commands on a 32 x 32 grid. DrawPicture looks up a function by
 * key, scales the grid to the wanted box and runs that function. The picture functions are
 * composed from shared helpers such as Page, Envelope, Star and Clock, and all take their colours
 * from one set of constants. Later shapes cover earlier ones, so the order of drawing is part of
 * each picture.
 */
#include "qt/Pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>
#include <functional>
#include <map>

namespace qtfront {

namespace {

// One palette for every picture.
const QColor kInk(0x3a, 0x40, 0x4c);
const QColor kPaper(0xfb, 0xfb, 0xf6);
const QColor kBlue(0x3d, 0x6f, 0xb0);
const QColor kSky(0xa9, 0xc4, 0xe6);
const QColor kYellow(0xe9, 0xb3, 0x3b);
const QColor kAmber(0xd0, 0x95, 0x2a);
const QColor kRed(0xc9, 0x46, 0x3d);
const QColor kGreen(0x4a, 0x94, 0x60);
const QColor kWood(0xa8, 0x74, 0x44);
const QColor kGrey(0xa4, 0xaa, 0xb2);

// Sets the ink pen and the fill together. Both stay on the painter until changed, so callers set
// them again before a shape that needs others.
void Outline(QPainter& p, const QColor& fill, qreal width = 1.2) {
    p.setPen(QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
}

// A sheet with its top right corner folded and a few lines of text.
void Page(QPainter& p, const QRectF& r, int lines) {
    // The fold and the line spacing decide how many text lines fit. In Latest the sheet is 18 wide
    // and 25 high from y = 3, so the fold is 5.4 and the lines fall at 11.4, 14.9, 18.4, 21.9 and
    // 25.4; the sixth, at 28.9, would pass the limit of 26 and is dropped.
    const qreal fold = r.width() * 0.3;
    QPolygonF sheet{{r.left(), r.top()},
                    {r.right() - fold, r.top()},
                    {r.right(), r.top() + fold},
                    {r.right(), r.bottom()},
                    {r.left(), r.bottom()}};
    Outline(p, kPaper);
    p.drawPolygon(sheet);
    Outline(p, kSky, 1.0);
    p.drawPolygon(
        QPolygonF{{r.right() - fold, r.top()}, {r.right() - fold, r.top() + fold}, {r.right(), r.top() + fold}});
    const qreal x0 = r.left() + 3, x1 = r.right() - 3;
    for (int i = 0; i < lines; ++i) {
        const qreal y = r.top() + fold + 3 + i * 3.5;
        if (y > r.bottom() - 2) break;
        p.setPen(QPen(i == 0 ? kBlue : kGrey, 1.4, Qt::SolidLine, Qt::RoundCap));
        // The first line stops short by the width of the fold, and every second line after it ends
        // 3 units early, which gives a ragged right edge like real text.
        p.drawLine(QPointF(x0, y), QPointF(i == 0 ? x1 - fold : x1 - (i % 2) * 3, y));
    }
}

void Envelope(QPainter& p, const QRectF& r) {
    Outline(p, kPaper);
    p.drawRoundedRect(r, 1.5, 1.5);
    p.setBrush(Qt::NoBrush);
    // The flap's point lies at 58% of the height. The two pale creases below run from the bottom
    // corners to 38% and 62% of the width at mid height.
    p.drawPolyline(QPolygonF{r.topLeft() + QPointF(0.8, 0.8), QPointF(r.center().x(), r.top() + r.height() * 0.58),
                             r.topRight() + QPointF(-0.8, 0.8)});
    p.setPen(QPen(kSky, 1.0));
    p.drawLine(r.bottomLeft() + QPointF(1.5, -1.5), QPointF(r.left() + r.width() * 0.38, r.top() + r.height() * 0.5));
    p.drawLine(r.bottomRight() + QPointF(-1.5, -1.5), QPointF(r.left() + r.width() * 0.62, r.top() + r.height() * 0.5));
}

void Star(QPainter& p, const QPointF& c, qreal radius) {
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart alternate between the full radius and 45% of it. Starting at
        // -90 degrees puts the first tip straight up, because y grows downwards.
        const qreal a = qDegreesToRadians(-90.0 + i * 36.0);
        const qreal len = i % 2 ? radius * 0.45 : radius;
        star << QPointF(c.x() + len * qCos(a), c.y() + len * qSin(a));
    }
    Outline(p, kYellow, 1.0);
    p.drawPolygon(star);
}

void Clock(QPainter& p, const QPointF& c, qreal radius) {
    Outline(p, kBlue, 1.0);
    p.drawEllipse(c, radius, radius);
    p.setPen(Qt::NoPen);
    p.setBrush(kPaper);
    // The paper disc is 1.6 smaller in radius than the blue one, which leaves a blue rim: at
    // radius 7.5 the face has a radius of 5.9.
    p.drawEllipse(c, radius - 1.6, radius - 1.6);
    p.setPen(QPen(kInk, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(0, -radius * 0.6));
    p.drawLine(c, c + QPointF(radius * 0.45, radius * 0.2));
}

void Patrol(QPainter& p) {
    // Body with its dial, then the handset lying on top.
    Outline(p, kRed);
    p.drawPolygon(QPolygonF{{10, 14}, {22, 14}, {27, 27}, {5, 27}});
    Outline(p, kPaper, 1.0);
    p.drawEllipse(QPointF(16, 21), 4.3, 4.3);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    for (int i = 0; i < 8; ++i) {
        const qreal a = qDegreesToRadians(i * 45.0);
        // The holes reach 2.8 + 0.55 = 3.35 from the centre, inside the dial's radius of 4.3.
        p.drawEllipse(QPointF(16 + 2.8 * qCos(a), 21 + 2.8 * qSin(a)), 0.55, 0.55);
    }
    Outline(p, kBlue);
    QPainterPath handset;
    handset.addRoundedRect(QRectF(7, 7, 18, 4), 2, 2);
    handset.addRoundedRect(QRectF(3.5, 7.5, 7, 6.5), 2.5, 2.5);
    handset.addRoundedRect(QRectF(21.5, 7.5, 7, 6.5), 2.5, 2.5);
    // The three rounded boxes overlap. Merging them gives one outline without inner seams, and no
    // unfilled gaps where the path's default odd-even rule would count an overlap twice.
    p.drawPath(handset.simplified());
    p.setPen(QPen(kSky, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9, 8.8), QPointF(23, 8.8));
}

void Library(QPainter& p) {
    auto book = [&](const QRectF& r, const QColor& colour) {
        Outline(p, colour);
        p.drawRoundedRect(r, 1, 1);
        p.setPen(QPen(kPaper, 1.2));
        p.drawLine(QPointF(r.left() + 1.5, r.top() + 3), QPointF(r.right() - 1.5, r.top() + 3));
        p.drawLine(QPointF(r.left() + 1.5, r.bottom() - 3), QPointF(r.right() - 1.5, r.bottom() - 3));
    };
    book(QRectF(4, 8, 6, 18.5), kBlue);
    book(QRectF(11, 5, 7, 21.5), kGreen);
    p.save();
    // The origin moves to the third book's bottom right corner, so it leans to the right about
    // that corner. The restore below lets the shelf be drawn on the plain grid again.
    p.translate(26.5, 26.5);
    p.rotate(14);
    book(QRectF(-6, -18, 6, 18), kRed);
    p.restore();
    p.setPen(QPen(kWood, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3, 27.5), QPointF(29, 27.5));
}

void Unread(QPainter& p) {
    Envelope(p, QRectF(3, 11, 22, 15));
    Star(p, QPointF(24, 9.5), 6.5);
}

void Latest(QPainter& p) { Page(p, QRectF(7, 3, 18, 25), 6); }

void Past(QPainter& p) {
    Page(p, QRectF(4, 3, 17, 23), 6);
    Clock(p, QPointF(22.5, 22.5), 7.5);
}

void Mail(QPainter& p) {
    Envelope(p, QRectF(3, 8, 26, 17));
    Outline(p, kRed, 1.0);
    p.drawRect(QRectF(22, 10.5, 4.5, 5));
}

void File(QPainter& p) {
    Outline(p, kAmber);
    p.drawPolygon(QPolygonF{{3, 9}, {11, 9}, {13, 11}, {28, 11}, {28, 27}, {3, 27}});
    // The page goes between the folder's back and front: it reaches from y = 4 to 20, and the
    // front drawn next hides it from 15 down.
    Page(p, QRectF(9, 4, 14, 16), 3);
    Outline(p, kYellow);
    p.drawPolygon(QPolygonF{{3, 15}, {29, 15}, {28, 27}, {3, 27}});
}

void Neutral(QPainter& p) {
    Outline(p, kSky);
    p.drawRoundedRect(QRectF(5, 5, 22, 22), 4, 4);
    Outline(p, kPaper, 1.0);
    p.drawPolygon(QPolygonF{{16, 10}, {22, 16}, {16, 22}, {10, 16}});
}

}  // namespace

void DrawPicture(QPainter& painter, const std::string& key, const QRect& box) {
    // The table is built on the first call and kept. Keys must match exactly, including case.
    static const std::map<std::string, std::function<void(QPainter&)>> pictures{
        {"patrol", Patrol}, {"library", Library}, {"unread", Unread}, {"latest", Latest},
        {"past", Past},     {"mail", Mail},       {"file", File}};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(box.topLeft());
    // A box of 48 x 48 gives a scale of 1.5. Pen widths grow with it, and a box that is not square
    // stretches the picture.
    painter.scale(box.width() / 32.0, box.height() / 32.0);
    auto found = pictures.find(key);
    (found == pictures.end() ? Neutral : found->second)(painter);
    painter.restore();
}

}  // namespace qtfront
