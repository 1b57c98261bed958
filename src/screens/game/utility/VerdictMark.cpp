/*
 * Shows a picture that grows as it fades, driven by one tween that sets scale and opacity from the
 * same share.
 */
#include "screens/game/utility/VerdictMark.h"

#include "platform/core/FrameClock.h"
#include "ui/Design.h"

namespace velmora {

namespace {

constexpr int FULL_WIDTH = 800;
constexpr double START_SCALE = 0.2;
constexpr double FADE_SECONDS = 3;

} // namespace

VerdictMark::VerdictMark(Texture picture)
    : Image(std::move(picture))
{
    scaleToWidth(px(FULL_WIDTH));
    centrePivot();
    setTouchable(false);
    setVisible(false);
}

void VerdictMark::flash()
{
    const auto show = [this](double share) {
        // Halfway through the eased share, the scale is 0.6 and the opacity 0.5.
        setScale(std::lerp(START_SCALE, 1.0, share));
        setOpacity(1 - share);
    };
    lifetime().end(); // all that it owns is the fade under way
    // Set before the mark becomes visible, so that nothing of an earlier flash, such as its final
    // size, shows first.
    show(0);
    setVisible(true);
    FrameClock::current().tween(lifetime(),
                                {.duration = FADE_SECONDS, .easing = Easing::Out, .onUpdate = show});
}

} // namespace velmora
