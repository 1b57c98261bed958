/*
 * Builds the tiles as outlined cards with a title and a faint icon, both in the brand's main
 * colour. The corner tile mirrors its layout according to the corner given, while the wide one
 * centres its title over the full width. Either card is finished before it is moved into a
 * `RenderSprite`, and the tap is then set on the tile as a whole.
 */
#include "screens/home/HomeButton.h"

#include "platform/display/Image.h"
#include "platform/text/TextField.h"
#include "ui/Design.h"
#include "ui/OutlinedCard.h"
#include "ui/RenderSprite.h"

namespace velmora {

namespace {

constexpr double TITLE_SHARE = 0.66;
constexpr int ICON_HEIGHT = 75;
constexpr int ICON_MARGIN = 25;
constexpr int WIDE_ICON_LEFT = Config::DEFAULT_OUTLINE_WEIGHT + 200;
constexpr double ICON_OPACITY = 0.5;

TextFormat titleFormat(Qt::Alignment vertically)
{
    return textFormat(Font::Regular, Config::DEFAULT_FONT_LARGE, appConfig().generalMainColour,
                      Qt::AlignHCenter | vertically);
}

// The icon's width depends on its picture, because just the height is fixed. It is returned after
// scaling, so the caller can place it by its final size.
Image& addIcon(DisplayObject& card, const QString& frame)
{
    auto& icon = card.add<Image>(spriteFrame(frame), appConfig().generalMainColour);
    icon.setOpacity(ICON_OPACITY);
    return icon.scaleToHeight(px(ICON_HEIGHT));
}

} // namespace

HomeButton::HomeButton(int width, int height, const QString& title, const QString& icon, Corner iconPosition,
                       Callback callback)
    : DisplayObject(width, height)
{
    const bool low = isBottom(iconPosition);
    // The title's box takes about two thirds of the height on the icon's side, with the text
    // against its inner edge. At a height of 250 the box is 165: in an upper tile the text ends at
    // 165, in a lower one it starts at 85, so 85 stay free on the side facing the other row.
    const int titleHeight = int(height * TITLE_SHARE);
    auto card = std::make_unique<OutlinedCard>(width, height);
    card->addAt<TextField>(0, low ? height - titleHeight : 0, width, titleHeight, title,
                           titleFormat(low ? Qt::AlignTop : Qt::AlignBottom));

    const int margin = px(ICON_MARGIN);
    Image& picture = addIcon(*card, icon);
    // On the right or at the bottom the icon's own size is subtracted too, so the margin to the
    // edge is the same in all four corners.
    picture.moveTo(isRight(iconPosition) ? width - margin - picture.width() : margin,
                   low ? height - margin - picture.height() : margin);

    add<RenderSprite>(std::move(card));
    onTap(*this, {.area = this}, std::move(callback));
}

HomeWideButton::HomeWideButton(int width, int height, const QString& title, const QString& icon,
                               Callback callback)
    : DisplayObject(width, height)
{
    auto card = std::make_unique<OutlinedCard>(width, height);
    // Centred by height: 175 less 75 leaves 100, so the icon starts 50 down. The title ignores the
    // icon and is centred on the whole tile.
    addIcon(*card, icon).moveTo(px(WIDE_ICON_LEFT), (height - px(ICON_HEIGHT)) / 2);
    card->add<TextField>(width, height / 2, title, titleFormat(Qt::AlignVCenter)).centreIn(boundingRect());
    card->underline(appConfig().generalMainColour, Config::DEFAULT_UNDERLINE_WEIGHT);

    add<RenderSprite>(std::move(card));
    onTap(*this, {.area = this}, std::move(callback));
}

} // namespace velmora
