/*
 * Shows a labelled button that stays hidden until `fadeIn` is called, then raises its opacity over
 * half a second.
 */
#include "screens/learning/ProceedButton.h"

#include "platform/core/FrameClock.h"
#include "platform/text/TextField.h"
#include "ui/Design.h"

namespace velmora {

namespace {

constexpr int WIDTH = 250;
constexpr int HEIGHT = 100;
constexpr double FADE_SECONDS = 0.5;

} // namespace

ProceedButton::ProceedButton(Callback triggered)
    : Quad(px(WIDTH), px(HEIGHT), appConfig().learnButtonColour)
    , m_label(&add<TextField>(
          width(), height(), "",
          textFormat(Font::Regular, Config::DEFAULT_FONT_SMALL, appConfig().learnButtonFontColour)))
{
    setVisible(false);
    onTap(*this, TapRule(), std::move(triggered));
}

void ProceedButton::fadeIn(const QString& label)
{
    // A repeated call neither restarts the fade nor changes the label.
    if (isVisible())
        return;
    m_label->setText(label);
    // Transparent before it becomes visible, so that it does not flash up at full strength ahead
    // of the fade.
    setOpacity(0);
    setVisible(true);
    FrameClock::current().tween(lifetime(), {.duration = FADE_SECONDS,
                                             .easing = Easing::In,
                                             .onUpdate = [this](double opacity) { setOpacity(opacity); }});
}

} // namespace velmora
