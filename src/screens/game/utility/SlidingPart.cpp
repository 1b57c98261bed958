/*
 * Moves a container between two fixed positions, with both directions sharing `slideTo()`, where a
 * new slide replaces the one under way.
 */
#include "screens/game/utility/SlidingPart.h"

#include "platform/core/FrameClock.h"

namespace velmora {

namespace {
constexpr double SLIDE_SECONDS = 0.5;
} // namespace

SlidingPart::SlidingPart(QPointF on, QPointF off)
    : m_on(on)
    , m_off(off)
{
    setPosition(off);
    setVisible(false);
}

void SlidingPart::slideIn(Callback arrived)
{
    setVisible(true);
    slideTo(m_on, Easing::OutBounce, std::move(arrived));
}

void SlidingPart::slideOut()
{
    // Hidden on arrival, not before, so the glide can be seen. A slide-in that interrupts it also
    // cancels the hiding.
    slideTo(m_off, Easing::Out, [this] { setVisible(false); });
}

void SlidingPart::slideTo(QPointF target, Easing easing, Callback arrived)
{
    // Starts from the present position, so a part that is turned back halfway does not jump.
    const auto move = [this, start = position(), target](double share) {
        setPosition(start + (target - start) * share);
    };
    lifetime().end(); // all that it owns is the slide under way
    FrameClock::current().tween(
        lifetime(),
        {.duration = SLIDE_SECONDS, .easing = easing, .onUpdate = move, .onComplete = std::move(arrived)});
}

} // namespace velmora
