/*
 * Draws a small card with a warning triangle on the left and a label on the right. The fixed parts
 * are put together first and handed to a `RenderSprite` as one piece; the count is a separate
 * child in front, because its text changes later. The owner sets the number and then fades the box
 * in.
 */
#include "screens/home/HomeAlert.h"

#include "platform/core/FrameClock.h"
#include "platform/text/TextField.h"
#include "ui/Design.h"
#include "ui/OutlinedCard.h"
#include "ui/RenderSprite.h"

namespace velmora {

namespace {

constexpr int BAR_HEIGHT = 10;
constexpr double LABEL_SHARE = 0.6;
constexpr int TRIANGLE_SIDE = 110;
constexpr int TRIANGLE_RIM = 10;
constexpr int INNER_TRIANGLE_DROP = 4;
constexpr double COUNT_SHARE = 0.75;
constexpr double FADE_SECONDS = 0.4;

void addTriangle(DisplayObject& card, const QRectF& box, QRgb colour)
{
    card.add<Polygon>(QPolygonF({{box.center().x(), box.top()}, box.bottomRight(), box.bottomLeft()}),
                      colour);
}

} // namespace

HomeAlert::HomeAlert(int width, int height, Callback callback)
    : DisplayObject(width, height)
{
    // A width of 325 gives the label 195 and leaves 130 for the triangle, which is centred between
    // the outline and the label, and above the bar.
    const int labelWidth = int(width * LABEL_SHARE);
    auto card = std::make_unique<OutlinedCard>(width, height);
    card->underline(Config::DEFAULT_DARK_GREEN, BAR_HEIGHT);
    card->addAt<TextField>(width - labelWidth, 0, labelWidth, height, "New\nAlerts",
                           textFormat(Font::Regular, Config::DEFAULT_FONT_SMALL, 0x000000));

    const int outline = px(Config::DEFAULT_OUTLINE_WEIGHT);
    const int rim = px(TRIANGLE_RIM);
    QRectF outer(0, 0, px(TRIANGLE_SIDE), px(TRIANGLE_SIDE));
    outer.moveCenter({(outline + width - labelWidth) / 2.0, (outline + height - px(BAR_HEIGHT)) / 2.0});
    // Shrinking a box of 110 by 10 per side leaves 90, and the drop of 4 makes the rim 14 at the
    // tip and 6 at the base. That evens it out: the slanted sides come to about 6 as well, where
    // without the drop they would be under 5 against a base of 10.
    const QRectF inner = outer.adjusted(rim, rim, -rim, -rim).translated(0, px(INNER_TRIANGLE_DROP));
    addTriangle(*card, outer, Config::DEFAULT_MEDIUM_GREEN);
    addTriangle(*card, inner, Config::DEFAULT_WHITE);
    add<RenderSprite>(std::move(card));

    // The lower three quarters, as the triangle is too narrow for digits near its tip.
    const QRect countBox = inner.adjusted(0, inner.height() * (1 - COUNT_SHARE), 0, 0).toRect();
    m_count =
        &addAt<TextField>(countBox.x(), countBox.y(), countBox.width(), countBox.height(), "",
                          textFormat(Font::Bold, Config::DEFAULT_FONT_SMALL, Config::DEFAULT_DARK_GREEN));
    onTap(*this, tapRule(*this), std::move(callback));
}

void HomeAlert::setNumAlerts(int value)
{
    m_count->setText(QString::number(value));
}

void HomeAlert::fadeIn()
{
    // Ends a fade still running, so that two tweens do not set the opacity in turn. It is zeroed
    // before the box becomes visible, which avoids a flash at full strength.
    m_fade.end();
    setOpacity(0);
    setVisible(true);
    FrameClock::current().tween(
        m_fade, {.duration = FADE_SECONDS, .onUpdate = [this](double value) { setOpacity(value); }});
}

} // namespace velmora
