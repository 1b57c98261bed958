/*
 * Draws the outline as a grey rounded rectangle with a smaller white one on top, and the underline
 * as a shape cut to the same corners.
 */
#include "screens/learning/OutlinedBox.h"

#include "ui/Design.h"

namespace velmora {

namespace {

QPainterPath bottomBand(int width, int height)
{
    const int radius = px(Config::CORNER_RADIUS);
    // At least one pixel, so that the line survives a small stage.
    const int weight = std::max(1, px(Config::DEFAULT_UNDERLINE_WEIGHT));
    QPainterPath box;
    box.addRoundedRect(0, 0, width, height, radius, radius);
    QPainterPath band;
    band.addRect(0, height - weight, width, weight);
    return box.intersected(band);
}

} // namespace

OutlinedBox::OutlinedBox(int width, int height)
    : RoundedRectangle(width, height, px(Config::CORNER_RADIUS), Config::DEFAULT_LIGHT_GREY)
{
    const int inset = std::max(1, px(Config::DEFAULT_OUTLINE_WEIGHT));
    // A radius smaller by the inset keeps both corners concentric and the outline evenly thick.
    addAt<RoundedRectangle>(inset, inset, width - 2 * inset, height - 2 * inset,
                            std::max(0, px(Config::CORNER_RADIUS) - inset), Config::DEFAULT_WHITE);
}

BoxUnderline::BoxUnderline(int boxWidth, int boxHeight, QRgb colour)
    : Shape(bottomBand(boxWidth, boxHeight), colour)
{}

} // namespace velmora
