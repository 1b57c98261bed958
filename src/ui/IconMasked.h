#pragma once

#include "platform/display/DisplayObject.h"

namespace velmora {

/// A section's icon as a faint watermark in the brand's colour, with its top and right edges cut off.
class IconMasked : public Mask
{
public:
    /// All lengths are in pixels; `desiredWidth` is that of the icon before it is cut.
    IconMasked(const QString& frame, int offsetX, int offsetY, int desiredWidth);
};

} // namespace velmora
