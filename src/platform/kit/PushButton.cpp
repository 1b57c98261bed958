/*
 * Puts a label over a rounded fill and leaves the touch handling to the tap helpers. Both helpers
 * get the same rule, so the dimming and the press agree on the area that counts.
 */
#include "platform/kit/PushButton.h"

#include "platform/display/Shape.h"
#include "platform/display/Tap.h"
#include "platform/kit/Points.h"
#include "platform/text/TextField.h"
#include "platform/text/Theme.h"

namespace velmora {

namespace {

constexpr double RADIUS = 10;
constexpr double FONT_SIZE = 15;
constexpr double PRESSED_OPACITY = 0.7;

} // namespace

PushButton::PushButton(double width, double height, const QString& label, Callback pressed)
    : DisplayObject(width, height)
    , m_fill(&add<RoundedRectangle>(width, height, points(RADIUS), Theme::ACCENT))
    , m_label(&add<TextField>(width, height, label, TextFormat(), TextField::Overflow::Shrink))
{
    // Gives the label its real format, since it was made with a default one.
    setProminent(true);
    const TapRule rule{.area = this};
    // Only the fill dims; the label keeps its full opacity.
    onPressedChange(*this, rule, [this](bool down) { m_fill->setOpacity(down ? PRESSED_OPACITY : 1); });
    onTap(*this, rule, std::move(pressed));
}

void PushButton::setProminent(bool prominent)
{
    // Fill and label change together, so that the accent colour is never on both.
    m_fill->setColour(prominent ? Theme::ACCENT : Theme::SHADED_SURFACE);
    m_label->setFormat({Font::Bold, points(FONT_SIZE), prominent ? Theme::SURFACE : Theme::ACCENT});
}

} // namespace velmora
