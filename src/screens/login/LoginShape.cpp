/*
 * Traces the panel as one closed path, anticlockwise from the right edge, and fills it in white.
 */
#include "screens/login/LoginShape.h"

#include "platform/display/Shape.h"
#include "ui/Design.h"

namespace velmora {

namespace {

constexpr int LARGE_RADIUS = 175;

QPainterPath outline(double width, double height)
{
    const double small = 2 * px(Config::CORNER_RADIUS);
    // Both values are arc diameters. The cap lets the two radii fit along one side: at width 150
    // with small 40, large is at most 260, and 130 + 20 = 150.
    const double large = std::min({2.0 * px(LARGE_RADIUS), 2 * width - small, 2 * height - small});
    QPainterPath path(QPointF(width, large / 2));
    path.arcTo(width - large, 0, large, large, 0, 90);
    path.arcTo(0, 0, small, small, 90, 90);
    path.arcTo(0, height - small, small, small, 180, 90);
    path.arcTo(width - small, height - small, small, small, 270, 90);
    path.closeSubpath();
    return path;
}

} // namespace

LoginShape::LoginShape(int width, int height)
    : RenderSprite(std::make_unique<Shape>(outline(width, height), Config::DEFAULT_WHITE))
{}

} // namespace velmora
