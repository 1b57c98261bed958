/*
 * Lays a quad and a label over the given size, appears at once and fades away. show() and hide()
 * share the m_fade lifetime, and each ends a fade still running before it acts.
 */
#include "screens/login/LoadingView.h"

#include "platform/core/FrameClock.h"
#include "platform/display/Quad.h"
#include "platform/text/TextField.h"
#include "ui/Design.h"

namespace velmora {

namespace {

constexpr int LABEL_HEIGHT = 50;
constexpr int LABEL_FONT_SIZE = 30;

} // namespace

LoadingView::LoadingView(int width, int height, QRgb bkgColour, QRgb fontColour, const QString& label,
                         double yOffsetPerc, double fadeSpeed)
    : DisplayObject(width, height)
    , m_fadeSpeed(fadeSpeed)
{
    // Not flattened: a quad needs no picture, and one of this size would slow the app's first frame.
    add<Quad>(width, height, bkgColour);
    // The offset is a fraction of the height: 0.35 of 1000 puts the label's top at 350.
    addAt<TextField>(0, int(height * yOffsetPerc), width, px(LABEL_HEIGHT), label,
                     textFormat(Font::Regular, LABEL_FONT_SIZE, fontColour));
    setTouchable(false);
    setVisible(false);
}

void LoadingView::show()
{
    // A fade left running would go on lowering the opacity and then hide the cover just shown.
    m_fade.end();
    setOpacity(1);
    setVisible(true);
}

void LoadingView::hide()
{
    m_fade.end();
    // Starting from the present opacity avoids a jump when a fade is already halfway.
    FrameClock::current().tween(m_fade, {.from = opacity(),
                                         .to = 0,
                                         .duration = m_fadeSpeed,
                                         .easing = Easing::In,
                                         .onUpdate = [this](double value) { setOpacity(value); },
                                         .onComplete = [this] { setVisible(false); }});
}

} // namespace velmora
