#pragma once

#include "platform/display/DisplayObject.h"

namespace velmora {

/// The brand's badge in a ring, where the four tiles meet. The ring is painted over in the colours of what
/// lies behind it wherever it crosses a gap between the tiles. A brand without a badge leaves it empty.
class BadgeRing : public DisplayObject
{
public:
    /// `crossing` is the square in which the two gaps cross, in the coordinates of `backdrop`.
    BadgeRing(const DisplayObject& backdrop, const QRectF& crossing, int brandID);
};

} // namespace velmora
