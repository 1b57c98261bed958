/*
 * Reduces touches and keys to one state, which the owner reads with `touchState`. The key
 * listeners are tied to `lifetime()`, so `removeListeners` ends them.
 */
#include "screens/game/laneSwitch/Steering.h"

#include "platform/display/Stage.h"

namespace velmora {

Steering::Steering(double width, double height)
    : Hotspot(width, height)
{
    onTouch([this](const Touch& touch) { touched(touch); });
    Stage::current().keyPressed.connect(lifetime(), [this](const KeyPress& press) { keyDown(press.key); });
    Stage::current().keyReleased.connect(lifetime(), [this](int) { straighten(); });
}

void Steering::touched(const Touch& touch)
{
    // On a hotspot 1000 wide, a touch at 499 steers left and one at 500 right. Moves are ignored,
    // so sliding over the middle changes nothing.
    if (touch.phase == Touch::Phase::Began)
        m_touchState = mapFromScene(touch.start).x() < width() / 2 ? LaneSwitchPlay::LEFT_TOUCH_DOWN
                                                                   : LaneSwitchPlay::RIGHT_TOUCH_DOWN;
    else if (touch.phase != Touch::Phase::Moved)
        straighten();
}

void Steering::keyDown(int key)
{
    // Other keys leave the steering as it is.
    if (key == Qt::Key_Left)
        m_touchState = LaneSwitchPlay::LEFT_TOUCH_DOWN;
    else if (key == Qt::Key_Right)
        m_touchState = LaneSwitchPlay::RIGHT_TOUCH_DOWN;
}

} // namespace velmora
