/*
 * Draws a picture button and reports the mouse to its owner through three callbacks. The mouse
 * handlers do not change the pressed look themselves; the owner does that with setPressed, which
 * asks for a repaint. Painting takes the picture from DrawPicture, directly when enabled and
 * through GreyPicture when disabled.
 */
#include "qt/PictureButtonWidget.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include "qt/Pictures.h"

namespace qtfront {

namespace {
constexpr int kPicture = 32;
constexpr int kBorder = 4;  // frame and gap around the picture
constexpr int kPressShift = 2;
}  // namespace

PictureButtonWidget::PictureButtonWidget(std::string picture, QWidget* parent)
    : QWidget(parent), m_picture(std::move(picture)) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Clicking the button leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
}

void PictureButtonWidget::setPressed(bool on) {
    if (m_pressed == on) return;
    m_pressed = on;
    update();
}

QSize PictureButtonWidget::sizeHint() const { return {kPicture + 2 * kBorder, kPicture + 2 * kBorder}; }

void PictureButtonWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int x = (width() - kPicture) / 2;
    // At the hinted size of 40 x 40 the picture starts at (4, 4), and at (4, 6) while pressed.
    const int y = (height() - kPicture) / 2 + (m_pressed ? kPressShift : 0);
    const QRect box(x, y, kPicture, kPicture);
    if (!isEnabled()) {
        // Flat on the tool bar and grey: nothing to press.
        p.drawImage(box, GreyPicture());
        return;
    }
    p.fillRect(rect(), palette().button());
    const QRect r = rect().adjusted(0, 0, -1, -1);
    const QColor light = Qt::white;
    const QColor shadow(0x80, 0x80, 0x80);
    const QColor darkShadow(0x50, 0x50, 0x50);
    const QColor& topLeft = m_pressed ? shadow : light;
    const QColor& bottomRight = m_pressed ? light : shadow;
    // Two lines each side: the outer pair carries the state, the inner adds depth.
    p.setPen(topLeft);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(m_pressed ? darkShadow : bottomRight);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    const QRect inner = r.adjusted(1, 1, -1, -1);
    p.setPen(m_pressed ? darkShadow : palette().color(QPalette::Midlight));
    p.drawLine(inner.topLeft(), inner.topRight());
    p.drawLine(inner.topLeft(), inner.bottomLeft());
    p.setPen(m_pressed ? palette().color(QPalette::Midlight) : shadow);
    p.drawLine(inner.bottomLeft(), inner.bottomRight());
    p.drawLine(inner.topRight(), inner.bottomRight());
    DrawPicture(p, m_picture, box);
}

QImage PictureButtonWidget::GreyPicture() const {
    const qreal ratio = devicePixelRatioF();
    // The image is sized in device pixels, 64 x 64 at a ratio of 2, while drawing on it still uses
    // the 32 x 32 logical grid, so the grey picture stays sharp.
    QImage image(QSize(kPicture, kPicture) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        // The inner scope ends this painter before the image it paints on is converted and
        // replaced.
        QPainter painter(&image);
        DrawPicture(painter, m_picture, QRect(0, 0, kPicture, kPicture));
    }
    // Premultiplied channels are already scaled by alpha, which would falsify the grey of soft
    // edges, so plain ARGB is needed before pixels are read and written.
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < image.height(); ++row) {
        auto* pixel = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int column = 0; column < image.width(); ++column) {
            // Lighter grey, so the picture recedes as disabled controls do.
            const int grey = 128 + qGray(pixel[column]) / 2;
            pixel[column] = qRgba(grey, grey, grey, qAlpha(pixel[column]));
        }
    }
    return image;
}

void PictureButtonWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    if (onMouseDown) onMouseDown();
}

void PictureButtonWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // Qt sends the release to the widget that got the press, even outside it. Such a release still
    // reports mouse up, so the owner can undo a pressed look, but it is not a click.
    if (onMouseUp) onMouseUp();
    if (rect().contains(event->position().toPoint()) && onClick) onClick();
}

}  // namespace qtfront
