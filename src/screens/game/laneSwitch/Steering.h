#pragma once

#include "platform/display/DisplayObject.h"
#include "screens/game/laneSwitch/LaneSwitchPlay.h"

namespace velmora {

/// The driving game's controls: the two halves of the stage and the arrow keys. The latest press steers, and
/// any release straightens up. A finger belongs to the half where it began.
class Steering : public Hotspot
{
public:
    Steering(double width, double height);

    [[nodiscard]] LaneSwitchPlay::TouchState touchState() const { return m_touchState; }
    void straighten() { m_touchState = LaneSwitchPlay::TOUCH_NONE; }

    /// For good.
    void removeListeners() { lifetime().end(); }

private:
    void touched(const Touch& touch);
    void keyDown(int key);

    LaneSwitchPlay::TouchState m_touchState = LaneSwitchPlay::TOUCH_NONE;
};

} // namespace velmora
