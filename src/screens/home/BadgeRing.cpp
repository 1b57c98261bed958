/*
 * Paints a thin ring by laying a smaller disc over a larger one, and gives the smaller a gradient
 * sampled from the backdrop so that it seems see-through. Four quads, coloured the same way, then
 * hide the ring where the gaps between the tiles run into it, and the badge goes on last. Later
 * children cover earlier ones, so the order of adding matters.
 */
#include "screens/home/BadgeRing.h"

#include "constants/Brands.h"
#include "platform/display/Canvas.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Shape.h"
#include "ui/Design.h"

namespace velmora {

namespace {

constexpr int RADIUS = 140;
constexpr int COVER_DEPTH = 30;
constexpr int BADGE_MARGIN = 30;

// The disc reaches over the inner corners of the tiles, so it is kept from taking touches.
Circle& addDisc(DisplayObject& ring, const QRectF& crossing, int radius, QRgb colour)
{
    auto& disc = ring.add<Circle>(radius, colour);
    disc.centreIn(crossing);
    disc.setTouchable(false);
    return disc;
}

/// The colours that `backdrop` shows at the top and at the bottom of the middle of `area`.
std::pair<QRgb, QRgb> coloursBehind(const DisplayObject& backdrop, const QRect& area)
{
    return {colourAt(backdrop, QPoint(area.center().x(), area.top())),
            colourAt(backdrop, QPoint(area.center().x(), area.bottom()))};
}

} // namespace

BadgeRing::BadgeRing(const DisplayObject& backdrop, const QRectF& crossing, int brandID)
{
    const int radius = px(RADIUS);
    addDisc(*this, crossing, radius + px(Config::DEFAULT_OUTLINE_WEIGHT), appConfig().generalMainColour);
    Circle& inside = addDisc(*this, crossing, radius, Config::DEFAULT_WHITE);
    const auto [insideTop, insideBottom] = coloursBehind(backdrop, inside.geometry().toRect());
    inside.setVerticalGradient(insideTop, insideBottom);

    for (const QPoint offset :
         {QPoint(0, -radius), QPoint(0, radius), QPoint(-radius, 0), QPoint(radius, 0)}) {
        // Each cover starts as the crossing itself and changes along one axis, so it stays exactly
        // as wide as its gap. In design units the upper one is 30 high with its centre 140 above
        // the crossing's, which spans the ring's edge from 125 to 155.
        QRectF area = crossing;
        offset.x() == 0 ? area.setHeight(px(COVER_DEPTH)) : area.setWidth(px(COVER_DEPTH));
        area.moveCenter(crossing.center() + offset);
        const QRect cover = area.toRect();
        const auto [top, bottom] = coloursBehind(backdrop, cover);
        addAt<Quad>(cover.x(), cover.y(), cover.width(), cover.height(), top, bottom);
    }

    if (const auto brand = std::ranges::find(BRANDS, brandID, &BrandLook::id); brand != BRANDS.end())
        add<Image>(spriteFrame(brand->badge))
            .scaleToWidth(2 * (radius - px(BADGE_MARGIN)))
            .centreIn(crossing);
}

} // namespace velmora
