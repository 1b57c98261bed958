/*
 * Draws the card, its tinted icon and its underline as one display object and hands it to
 * RenderSprite, so the whole backdrop is built before the base class is constructed.
 */
#include "screens/login/InputFieldItem.h"

#include "platform/display/Image.h"
#include "ui/Design.h"
#include "ui/OutlinedCard.h"

namespace velmora {

namespace {

constexpr int ICON_MARGIN = 35;

std::unique_ptr<DisplayObject> drawField(int width, int height, const QString& iconFilename,
                                         int iconAreaWidth, QRgb iconColour)
{
    auto card = std::make_unique<OutlinedCard>(width, height);
    // The icon keeps a margin above and below: if px(35) gives 35, a field 150 high gets an icon
    // 80 high.
    card->add<Image>(spriteFrame(iconFilename), iconColour)
        .scaleToHeight(height - 2 * px(ICON_MARGIN))
        .centreIn(QRectF(0, 0, iconAreaWidth, height));
    card->underline(Config::QEL_BLUE, Config::DEFAULT_UNDERLINE_WEIGHT);
    return card;
}

} // namespace

InputFieldItem::InputFieldItem(int width, int height, const QString& iconFilename, int iconAreaWidth,
                               QRgb iconColour)
    : RenderSprite(drawField(width, height, iconFilename, iconAreaWidth, iconColour))
{}

} // namespace velmora
