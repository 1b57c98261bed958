/*
 * Lays the card out from top to bottom: the heading, a line, the copy and an empty cap. The card's
 * height follows from the copy, which is measured first and then cut to the room left on the
 * stage.
 */
#include "screens/OverlayCard.h"

#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Shape.h"
#include "platform/kit/ScrollContainer.h"
#include "platform/text/TextField.h"
#include "ui/Design.h"

namespace velmora {

namespace {

constexpr int SIDE_MARGIN = 80;
constexpr int END_MARGIN = 40;
constexpr int PADDING = 60;
constexpr int TITLE_HEIGHT = 150;
constexpr int LINE_WEIGHT = 5;
constexpr int CROSS_HEIGHT = 50;
constexpr int CAP_HEIGHT = 100;

} // namespace

OverlayCard::OverlayCard(const QString& title, const QString& copy, Callback closeTapped)
    : DisplayObject(stageWidth() - 2 * px(SIDE_MARGIN), 0)
{
    // Placed before anything is added, because `addCopy` works out its room from `y()`.
    moveTo(px(SIDE_MARGIN), notchOffset() + px(END_MARGIN));
    addHeading(title, std::move(closeTapped));
    // In design units the copy starts at 150 + 5 + 60 = 215, so copy 300 high gives a card of 215
    // + 300 + 100 = 615.
    setHeight(addCopy(copy, px(TITLE_HEIGHT) + px(LINE_WEIGHT) + px(PADDING)) + px(CAP_HEIGHT));
    // Needs the final height, so it is added last and then sent behind the texts.
    add<RoundedRectangle>(width(), height(), px(Config::CORNER_RADIUS), Config::DEFAULT_WHITE).sendToBack();
}

void OverlayCard::addHeading(const QString& title, Callback closeTapped)
{
    const QRgb colour = appConfig().generalMessagePopupMainColour;
    const int side = px(TITLE_HEIGHT);
    addAt<TextField>(px(PADDING), 0, width() - px(PADDING) - side, side, "",
                     textFormat(Font::Bold, Config::DEFAULT_FONT_SMALL, colour, ALIGN_LEFT))
        .setHtml(title);
    addAt<Quad>(0, side, width(), px(LINE_WEIGHT), colour);

    // The touch area is a square as high as the heading, 150 units, although the cross in it is
    // only 50 high.
    auto& close = addAt<Hotspot>(width() - side, 0, side, side);
    close.setObjectName("closeOverlay");
    close.add<Image>(spriteFrame("cross0000"), colour)
        .scaleToHeight(px(CROSS_HEIGHT))
        .centreIn(close.boundingRect());
    onTap(close, {.tolerance = tapRule(close).tolerance}, std::move(closeTapped));
}

/// Gives the bottom of the copy area.
double OverlayCard::addCopy(const QString& copy, double top)
{
    auto text = std::make_unique<TextField>(
        width() - 2 * px(PADDING), 0, "",
        textFormat(Font::Regular, Config::DEFAULT_FONT_SMALL, 0x000000, ALIGN_TOP_LEFT));
    text->setX(px(PADDING));
    text->setHtml(copy);
    // The text starts with no height; this gives it the full height of the copy, which is compared
    // with the room below.
    text->fitHeightToText();

    // With the area at this limit, the card ends exactly END_MARGIN above the bottom of the stage.
    const double room = stageHeight() - y() - top - px(CAP_HEIGHT) - px(END_MARGIN);
    auto& area = addAt<ScrollContainer>(0, top, width(), std::min(text->height(), room),
                                        ScrollContainer::ScrollBar::Always);
    area.content().addChild(std::move(text));
    return area.bottomEdge();
}

} // namespace velmora
