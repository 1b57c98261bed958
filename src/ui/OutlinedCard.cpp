/*
 * Makes the outline from two filled shapes, a grey one and a white one on top that is smaller by
 * the outline's weight on each side.
 */
#include "ui/OutlinedCard.h"

#include "platform/display/Quad.h"
#include "ui/Design.h"

namespace velmora {

OutlinedCard::OutlinedCard(double width, double height)
    : RoundedRectangle(width, height, px(Config::CORNER_RADIUS), Config::DEFAULT_LIGHT_GREY)
{
    const int inset = px(Config::DEFAULT_OUTLINE_WEIGHT);
    addAt<RoundedRectangle>(inset, inset, width - 2 * inset, height - 2 * inset, px(Config::CORNER_RADIUS),
                            Config::DEFAULT_WHITE);
}

void OutlinedCard::underline(QRgb colour, int weight)
{
    // The bar lies within the card, so the card's height stays the same.
    addAt<Quad>(0, height() - px(weight), width(), px(weight), colour);
}

} // namespace velmora
