/*
 * Draws a menu row and lights it up under a finger. `drawRow` assembles the background, label,
 * icon, arrow and divider apart from the item, and the constructor hands the result to a
 * `RenderSprite`. A translucent quad above it is the highlight, and the press and the tap follow
 * the same kind of rule.
 */
#include "screens/SubMenuItem.h"

#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/text/TextField.h"
#include "ui/Design.h"
#include "ui/RenderSprite.h"

namespace velmora {

namespace {

constexpr int ICON_MARGIN = 35;
constexpr int PADDING = Config::DEFAULT_PADDING;
constexpr int DIVIDER_WEIGHT = 2;
constexpr double ICON_OPACITY = 0.5;
constexpr double HIGHLIGHT_OPACITY = 0.75;

std::unique_ptr<DisplayObject> drawRow(int width, int height, const QString& text, const QString& iconFrame,
                                       bool hasDivider)
{
    const QRgb colour = appConfig().generalMainColour;
    const int margin = px(ICON_MARGIN);
    auto row = std::make_unique<Quad>(width, height, Config::DEFAULT_WHITE);

    // Starts at margin + padding and ends at width - padding, where the arrow also ends.
    const auto& label =
        row->addAt<TextField>(margin + px(PADDING), 0, width - margin - 2 * px(PADDING), height, text,
                              textFormat(Font::Regular, Config::DEFAULT_FONT_SMALL, colour, ALIGN_LEFT));

    // The margin is kept above and below: a row of 120 pixels with a margin of 35 gives an icon 50
    // high.
    auto& icon = row->add<Image>(spriteFrame(iconFrame), colour).scaleToHeight(height - 2 * margin);
    icon.moveTo((margin + int(icon.width())) / 2, margin);
    icon.setOpacity(ICON_OPACITY);

    auto& arrow = row->add<Image>(spriteFrame("arrow_right0000"), colour).scaleToHeight(height - 2 * margin);
    arrow.moveTo(width - px(PADDING) - arrow.width(), margin);

    if (hasDivider) {
        // On a small stage the scaled weight could come out as 0, which would make the line
        // vanish.
        const int weight = std::max(1, px(DIVIDER_WEIGHT));
        row->addAt<Quad>(label.x(), height - weight, label.width(), weight, Config::DEFAULT_LIGHT_GREY);
    }
    return row;
}

} // namespace

SubMenuItem::SubMenuItem(int width, int height, const QString& label, const QString& iconFrame,
                         Callback callback, bool isLogout)
    : DisplayObject(width, height)
{
    // The log out row gets no divider, as it is the last row of the menu.
    add<RenderSprite>(drawRow(width, height, label, iconFrame, !isLogout));
    // Added after the drawn row so that it lies on top, and hidden until a press.
    m_highlight = &add<Quad>(width, height, Config::DEFAULT_RED);
    m_highlight->setOpacity(HIGHLIGHT_OPACITY);
    m_highlight->setVisible(false);
    onPressedChange(*this, tapRule(*this),
                    [this](bool pressed) { pressed ? select() : m_highlight->setVisible(false); });
    onTap(*this, tapRule(*this), std::move(callback));
}

} // namespace velmora
