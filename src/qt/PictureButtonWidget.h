#pragma once
// A picture in a raised frame, as the tool bar's image buttons are drawn:
// white light lines on the top and left, dark grey shadows on the bottom and
// right. Pressed, the frame is sunk and the picture sits 2 pixels lower.
// Disabled, it is flat and the picture grey.
#include <QImage>
#include <QWidget>
#include <functional>
#include <string>

namespace qtfront {

class PictureButtonWidget : public QWidget {
public:
    explicit PictureButtonWidget(std::string picture, QWidget* parent = nullptr);

    void setPressed(bool on);
    bool pressed() const { return m_pressed; }

    std::function<void()> onMouseDown;
    std::function<void()> onMouseUp;
    std::function<void()> onClick;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage GreyPicture() const;

    std::string m_picture;
    bool m_pressed = false;
};

}  // namespace qtfront
