/*
 * Draws the gradient band and its title into a single picture and places it below a plain strip
 * that fills the notch.
 */
#include "ui/HeaderSimple.h"

#include "platform/display/Quad.h"
#include "platform/text/TextField.h"
#include "ui/Design.h"
#include "ui/RenderSprite.h"

namespace velmora {

namespace {

constexpr int BAND_HEIGHT = 105;
constexpr int TITLE_LEFT = 30;

} // namespace

HeaderSimple::HeaderSimple(const QString& title, QRgb topColour, QRgb bottomColour, QRgb titleColour)
    : DisplayObject(stageWidth(), notchOffset() + px(BAND_HEIGHT))
{
    auto band = std::make_unique<Quad>(width(), px(BAND_HEIGHT), topColour, bottomColour);
    band->addAt<TextField>(px(TITLE_LEFT), 0, width() - px(TITLE_LEFT), band->height(), title,
                           textFormat(Font::Bold, Config::DEFAULT_FONT_SMALL, titleColour, ALIGN_LEFT));
    // Uses the gradient's upper colour, so no edge shows where the band begins. Without a notch
    // this strip has no height.
    add<Quad>(width(), notchOffset(), topColour);
    // The band is laid out from 0 and moved down as a whole; `band` is empty after this.
    addAt<RenderSprite>(0, notchOffset(), std::move(band));
}

} // namespace velmora
