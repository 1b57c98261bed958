/*
 * Builds the campaign screens' title bar, tab pair and back arrow. The two bars draw their look in
 * a separate tree, lay touch areas over it and then add the look as a `RenderSprite` behind them.
 * The arrow is a single image that shrinks while it is pressed.
 */
#include "screens/campaign/CampaignBars.h"

#include "platform/display/Quad.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"
#include "ui/Design.h"
#include "ui/RenderSprite.h"

namespace velmora {

TopBarLegacy::TopBarLegacy(int barHeight, const Texture& logo, Callback drawerCallback)
    : DisplayObject(stageWidth(), notchOffset() + barHeight)
{
    constexpr int MARGIN = 45;
    constexpr int LOGO_INSET = 25;
    constexpr int LINE_WIDTH = 100;
    constexpr int LINE_HEIGHT = 8;
    constexpr int LINE_SPREAD = 15;

    auto look = std::make_unique<Quad>(width(), height(), Config::DEFAULT_WHITE);
    // Keeps the inset above and below: a bar of 150 pixels with insets of 25 gives a logo 100
    // high.
    look->addAt<Image>(px(MARGIN), notchOffset() + px(LOGO_INSET), logo)
        .scaleToHeight(barHeight - 2 * px(LOGO_INSET));

    // A margin on both sides of the lines makes the touch area wider than the drawing: 100 + 2 *
    // 45 = 190 design units.
    const int buttonWidth = px(LINE_WIDTH) + 2 * px(MARGIN);
    auto& button = addAt<Hotspot>(width() - buttonWidth, notchOffset(), buttonWidth, barHeight);
    button.setObjectName("drawerButton");
    onTap(button, tapRule(*this), std::move(drawerCallback));
    // Two lines, 15 above and 15 below the button's middle. At 8 thick, they leave 30 - 8 = 22
    // clear between them.
    for (const int shift : {-px(LINE_SPREAD), px(LINE_SPREAD)}) {
        look->add<Quad>(px(LINE_WIDTH), px(LINE_HEIGHT), Config::QEL_BLUE)
            .centreIn(button.geometry().translated(0, shift));
    }
    // Added last, since the lines needed the button's geometry, and then sent behind the button.
    add<RenderSprite>(std::move(look)).sendToBack();
}

HeaderButtons::HeaderButtons(const Tab& left, const Tab& right)
{
    // The icons stand half above the band.
    constexpr int HEIGHT = 200;
    constexpr int BAND_HEIGHT = 150;
    constexpr int ICON_SIZE = 100;
    constexpr double ICON_OPACITY = 0.25;

    setSize(QSizeF(stageWidth(), px(HEIGHT)));
    auto look = std::make_unique<DisplayObject>(width(), height());
    // With a height of 200 and a band of 150, the band starts at 50. The icon covers 0 to 100, so
    // half of it stands above.
    QRectF band(0, height() - px(BAND_HEIGHT), stageWidth() / 2, px(BAND_HEIGHT));
    for (const Tab& tab : {left, right}) {
        look->addAt<Quad>(band.x(), band.y(), band.width(), band.height(), tab.background);

        auto& icon = look->add<RoundedRectangle>(px(ICON_SIZE), px(ICON_SIZE), px(2 * Config::CORNER_RADIUS),
                                                 tab.labelColour);
        icon.centreIn({band.x(), 0, band.width(), icon.height()});
        icon.setOpacity(ICON_OPACITY);

        look->addAt<TextField>(band.x(), icon.bottomEdge(), band.width(), height() - icon.bottomEdge(),
                               tab.label,
                               textFormat(Font::Regular, Config::DEFAULT_FONT_SMALL, tab.labelColour));
        onTouchBegin(addAt<Hotspot>(band.x(), band.y(), band.width(), band.height()), tab.callback);
        // Moves the band without resizing it: on a stage of 1080, the first covers 0 to 540 and
        // the second 540 to 1080.
        band.moveLeft(band.right());
    }
    add<RenderSprite>(std::move(look)).sendToBack();
}

Back::Back(QRgb colour, Callback callback)
{
    constexpr int HEIGHT = 100;
    constexpr double PRESS_SCALE = 0.9;

    auto& arrow = add<Image>(spriteFrame("backBtn0000"), colour).scaleToHeight(px(HEIGHT));
    setSize(arrow.size());
    setObjectName("backButton");
    // With the pivot in the middle, the arrow shrinks towards its centre instead of a corner, and
    // must be positioned by that centre.
    arrow.centrePivot();
    arrow.setPosition(boundingRect().center());
    // The scale changes on the arrow alone, so the control keeps its size and the touch area does
    // not shrink under the finger.
    onPressedChange(*this, {.area = this}, [&arrow](bool down) { arrow.setScale(down ? PRESS_SCALE : 1); });
    onTouchBegin(*this, std::move(callback));
}

} // namespace velmora
