#pragma once

#include "platform/display/Leaf.h"

#include <QBrush>
#include <QPainterPath>

namespace velmora {

/// A filled outline with smooth edges. Its size reaches from its origin to the outline's far corner.
class Shape : public Leaf
{
public:
    Shape(const QPainterPath& outline, QRgb colour);

    void setColour(QRgb colour);
    void setVerticalGradient(QRgb top, QRgb bottom);

    void paint(QPainter& painter) const override;

private:
    [[nodiscard]] QRectF paintedArea() const override { return m_outline.boundingRect(); }

    QPainterPath m_outline;
    QBrush m_fill;
};

class RoundedRectangle : public Shape
{
public:
    RoundedRectangle(double width, double height, double radius, QRgb colour);
};

/// A disc in a square whose top left corner is the origin.
class Circle : public Shape
{
public:
    Circle(double radius, QRgb colour);
};

/// A triangle, or any other figure with straight sides.
class Polygon : public Shape
{
public:
    Polygon(const QPolygonF& corners, QRgb colour);
};

} // namespace velmora
