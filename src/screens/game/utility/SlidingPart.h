#pragma once

#include "platform/core/Easing.h"
#include "platform/display/DisplayObject.h"

namespace velmora {

/// A container that bounces in from beyond the stage's edge and glides out again. It is hidden while out.
class SlidingPart : public DisplayObject
{
public:
    SlidingPart(QPointF on, QPointF off);

    /// `arrived` never runs if another slide begins first.
    void slideIn(Callback arrived = {});
    void slideOut();

private:
    void slideTo(QPointF target, Easing easing, Callback arrived);

    QPointF m_on;
    QPointF m_off;
};

} // namespace velmora
