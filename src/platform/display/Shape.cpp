/*
 * Fills an outline with a colour or gradient; the concrete shapes only build their outlines, and
 * the base class makes the images.
 */
#include "platform/display/Shape.h"

#include "platform/display/Canvas.h"

#include <QPainter>

namespace velmora {

namespace {

QPainterPath roundedOutline(double width, double height, double radius)
{
    QPainterPath outline;
    outline.addRoundedRect(0, 0, width, height, radius, radius);
    return outline;
}

QPainterPath straightOutline(const QPolygonF& corners)
{
    QPainterPath outline;
    // The last corner need not repeat the first, since filling closes the path.
    outline.addPolygon(corners);
    return outline;
}

} // namespace

// The right and bottom edges count, not width and height, as the outline keeps its own
// coordinates: a polygon from (10, 10) to (30, 20) makes an object of 30 by 20.
Shape::Shape(const QPainterPath& outline, QRgb colour)
    : Leaf(outline.boundingRect().right(), outline.boundingRect().bottom())
    , m_outline(outline)
    , m_fill(opaque(colour))
{}

void Shape::setColour(QRgb colour)
{
    m_fill = opaque(colour);
    invalidate();
}

void Shape::setVerticalGradient(QRgb top, QRgb bottom)
{
    QLinearGradient gradient(paintedArea().topLeft(), paintedArea().bottomLeft());
    gradient.setStops({{0, opaque(top)}, {1, opaque(bottom)}});
    m_fill = gradient;
    invalidate();
}

void Shape::paint(QPainter& painter) const
{
    painter.fillPath(m_outline, m_fill);
}

RoundedRectangle::RoundedRectangle(double width, double height, double radius, QRgb colour)
    : Shape(roundedOutline(width, height, radius), colour)
{}

// Radius 8 gives a square of 16 whose corners, of radius 8, meet to form a circle.
Circle::Circle(double radius, QRgb colour)
    : Shape(roundedOutline(2 * radius, 2 * radius, radius), colour)
{}

Polygon::Polygon(const QPolygonF& corners, QRgb colour)
    : Shape(straightOutline(corners), colour)
{}

} // namespace velmora
