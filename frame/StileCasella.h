#pragma once

#include <QProxyStyle>

// The application's style for the answer boxes, with their frame kept whole
// at a fractional scale factor. The style draws the frame along the box's
// last column and row, which at such a factor can lie mostly past the device
// pixel where Qt's clip of the box ends: the right or bottom edge then
// vanishes, or shows as a faint tint of the background. There the frame is
// drawn one pixel inside on those two sides; at a whole factor it is the
// style's own.
class StileCasella : public QProxyStyle
{
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};
