/*
 * Composes the bar's look off the display, flattens it into one picture and lays invisible touch
 * areas over the drawn buttons. The look starts at the bar's own origin, so a rectangle worked out
 * for drawing serves unchanged as a touch area. The notch offset is added to the height and to the
 * top of the content, while the white background begins at 0.
 */
#include "ui/TopBar.h"

#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/text/TextField.h"
#include "ui/Design.h"
#include "ui/RenderSprite.h"

namespace velmora {

namespace {

constexpr int LOGO_LEFT = 45;
constexpr int LOGO_TOP = 50;
constexpr int LOGO_HEIGHT = 100;
constexpr int BUTTON_SPACING = 40;
constexpr int DRAWER_BUTTON_WIDTH = 100;
constexpr int LINE_HEIGHT = 8;
constexpr int LINE_PITCH = 30;

// Draws two lines, the second one pitch below the first. The group's height is the pitch plus one
// line, so centring it centres what is visible.
void drawMenuLines(DisplayObject& look, const QRectF& box, QRgb colour)
{
    auto& lines = look.add<DisplayObject>(box.width(), px(LINE_PITCH) + px(LINE_HEIGHT));
    lines.add<Quad>(box.width(), px(LINE_HEIGHT), colour);
    lines.addAt<Quad>(0, px(LINE_PITCH), box.width(), px(LINE_HEIGHT), colour);
    lines.centreIn(box);
}

} // namespace

TopBar::TopBar(const QString& title, const QString& logoFilename, QRgb colour, bool showDrawerButton,
               bool showInfoButton, Callback drawerCallback, Callback infoCallback)
    : DisplayObject(stageWidth(), notchOffset() + px(HEIGHT))
{
    const QRectF bar(0, notchOffset(), width(), px(HEIGHT));
    const double logoTop = bar.top() + px(LOGO_TOP);
    // On a stage of 1080 pixels this box runs from 940 to 1040, leaving the spacing at the right
    // edge.
    const QRectF drawerBox(width() - px(BUTTON_SPACING) - px(DRAWER_BUTTON_WIDTH), bar.top(),
                           px(DRAWER_BUTTON_WIDTH), bar.height());

    auto look = std::make_unique<Quad>(width(), height(), Config::DEFAULT_WHITE);
    look->add<TextField>(width(), px(HEIGHT / 2), title,
                         textFormat(Font::Regular, Config::DEFAULT_FONT_SMALL, colour))
        .centreIn(bar);
    look->addAt<Image>(px(LOGO_LEFT), logoTop, brandPicture(logoFilename)).scaleToHeight(px(LOGO_HEIGHT));
    if (showDrawerButton) {
        drawMenuLines(*look, drawerBox, colour);
        addButton("drawerButton", drawerBox, std::move(drawerCallback));
    }
    if (showInfoButton) {
        auto& icon = look->add<Image>(spriteFrame("question0000"), colour).scaleToHeight(px(LOGO_HEIGHT));
        // Placed from the drawer's box even when no drawer button is shown, so the icon stays in
        // the same spot. It must be scaled first, because its width enters the position.
        icon.moveTo(drawerBox.left() - px(BUTTON_SPACING) - icon.width(), logoTop);
        addButton("infoButton", icon.geometry(), std::move(infoCallback));
    }
    // The touch areas were added before the picture, so it has to go behind them.
    add<RenderSprite>(std::move(look)).sendToBack();
}

void TopBar::addButton(const QString& name, const QRectF& area, Callback callback)
{
    auto& button = addAt<Hotspot>(area.x(), area.y(), area.width(), area.height());
    button.setObjectName(name);
    // The rule's area is the whole bar, so a finger that slips off the small button still counts
    // while it stays within the tolerance.
    onTap(button, tapRule(*this), std::move(callback));
}

} // namespace velmora
