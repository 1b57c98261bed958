/*
 * Composes the row once in `drawRow`, hands it to a `RenderSprite`, and lays a translucent
 * highlight over it. Pressing and releasing just toggle that highlight, while a tap runs the
 * callback.
 */
#include "screens/login/BrandMenuItem.h"

#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "ui/Design.h"
#include "ui/OutlinedCard.h"
#include "ui/RenderSprite.h"

namespace velmora {

namespace {

constexpr int BADGE_AREA_WIDTH = 300;
constexpr int STRAPLINE_GAP = 50;
constexpr int DIVIDER_PIXELS = Config::DEFAULT_THIN_LINE; // not design units: as wide on every stage
constexpr double HIGHLIGHT_OPACITY = 0.5;

std::unique_ptr<DisplayObject> drawRow(int width, int height, const BrandLook& brand)
{
    const QRectF badgeArea(0, 0, px(BADGE_AREA_WIDTH), height);
    auto row = std::make_unique<OutlinedCard>(width, height);

    auto& badge = row->add<Image>(spriteFrame(brand.badge));
    // The padding counts on both sides of the fitted dimension. At one pixel per design unit, a
    // padding of 20 in a row 200 high gives a badge 160 high, or 260 wide when fitted to the
    // width.
    if (brand.fitTo == BrandLook::FIT_HEIGHT)
        badge.scaleToHeight(badgeArea.height() - 2 * px(brand.iconPadding));
    else
        badge.scaleToWidth(badgeArea.width() - 2 * px(brand.iconPadding));
    // Centring needs the final size, so it follows the scaling.
    badge.centreIn(badgeArea);

    row->addAt<Image>(badgeArea.right() + px(STRAPLINE_GAP), 0, spriteFrame(brand.strapLine))
        .scaleToHeight(height);
    row->addAt<Quad>(badgeArea.right(), height / 4, DIVIDER_PIXELS, height / 2, Config::DEFAULT_LIGHT_GREY);
    row->underline(brand.hLineColour, Config::DEFAULT_UNDERLINE_WEIGHT);
    return row;
}

} // namespace

BrandMenuItem::BrandMenuItem(int width, int height, const BrandLook& brand, Callback callback)
    : DisplayObject(width, height)
{
    setObjectName(QString("brand%1").arg(brand.id));
    add<RenderSprite>(drawRow(width, height, brand));
    // Added last, to lie over the drawn row.
    m_highlight = &add<Quad>(width, height, Config::QEL_BLUE);
    m_highlight->setOpacity(HIGHLIGHT_OPACITY);
    // Hides the highlight until the first press.
    deselect();
    onPressedChange(*this, tapRule(*this), [this](bool pressed) { pressed ? select() : deselect(); });
    onTap(*this, tapRule(*this), std::move(callback));
}

} // namespace velmora
