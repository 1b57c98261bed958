/*
 * Turns the touch phases that a control receives into taps, touch starts and pressed states, by
 * adding listeners with onTouch.
 */
#include "platform/display/Tap.h"

namespace velmora {

bool TapRule::accepts(const Touch& touch) const
{
    const QPointF moved = touch.position - touch.start;
    // Each axis counts by itself and the limit is included: with a tolerance of 10, a move of (10,
    // -10) passes and one of (11, 0) does not.
    if (tolerance && std::max(qAbs(moved.x()), qAbs(moved.y())) > *tolerance)
        return false;
    return !area || area->contains(area->mapFromScene(touch.position));
}

void onTap(DisplayObject& control, TapRule rule, Callback callback)
{
    control.onTouch([rule, callback = std::move(callback)](const Touch& touch) {
        if (touch.phase == Touch::Phase::Ended && rule.accepts(touch))
            runIfSet(callback);
    });
}

void onTouchBegin(DisplayObject& control, Callback callback)
{
    control.onTouch([callback = std::move(callback)](const Touch& touch) {
        if (touch.phase == Touch::Phase::Began)
            runIfSet(callback);
    });
}

void onPressedChange(DisplayObject& control, TapRule rule, std::function<void(bool)> listener)
{
    control.onTouch([rule, listener = std::move(listener)](const Touch& touch) {
        // A touch that strays and comes back does not report true again, and false may be reported
        // several times for one touch.
        if (touch.phase == Touch::Phase::Began)
            listener(true);
        else if (touch.phase != Touch::Phase::Moved || !rule.accepts(touch))
            listener(false);
    });
}

} // namespace velmora
