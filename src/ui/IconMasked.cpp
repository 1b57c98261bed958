/*
 * Shifts a tinted, translucent icon up inside a smaller mask, so that the mask's bounds do the
 * cutting.
 */
#include "ui/IconMasked.h"

#include "platform/display/Image.h"
#include "ui/Design.h"

namespace velmora {

IconMasked::IconMasked(const QString& frame, int offsetX, int offsetY, int desiredWidth)
    : Mask(0, 0)
{
    constexpr double OPACITY = 0.25;
    setObjectName("watermark");
    auto& icon = addAt<Image>(0, -offsetY, spriteFrame(frame), appConfig().generalMainColour)
                     .scaleToWidth(desiredWidth);
    icon.setOpacity(OPACITY);
    // An icon of 200 by 180 with offsets 40 and 30 leaves 160 by 150. Offsets larger than the icon
    // give an empty mask, not a negative size.
    setSize(QSizeF(icon.width() - offsetX, icon.height() - offsetY).expandedTo({0, 0}));
}

} // namespace velmora
