#pragma once

// What every layout needs: lengths in design units, the stage, the brand's theme and its pictures.

#include "constants/Config.h"
#include "platform/display/Tap.h"
#include "platform/display/Texture.h"
#include "platform/text/TextFormat.h"
#include "vos/AppConfigVO.h"

namespace velmora {

inline constexpr Qt::Alignment ALIGN_LEFT = Qt::AlignLeft | Qt::AlignVCenter;
inline constexpr Qt::Alignment ALIGN_RIGHT = Qt::AlignRight | Qt::AlignVCenter;
inline constexpr Qt::Alignment ALIGN_TOP_LEFT = Qt::AlignLeft | Qt::AlignTop;

/// A length of the 1080-wide design in stage pixels, its fraction cut off.
[[nodiscard]] int px(double designUnits);

[[nodiscard]] int stageWidth();
[[nodiscard]] int stageHeight();

/// How far the display's cut-out pushes content down, in stage pixels.
[[nodiscard]] int notchOffset();

/// A text format whose size is given in design units.
[[nodiscard]] TextFormat textFormat(Font font, double designSize, QRgb colour,
                                    Qt::Alignment align = Qt::AlignCenter);

/// The app's tap: it ends inside `area`, within `tolerance` design units of where it began.
[[nodiscard]] TapRule tapRule(const QQuickItem& area, double tolerance = 50);

/// The configuration for the selected brand; a blank one until it has been fetched.
[[nodiscard]] const AppConfigVO& appConfig();

/// A frame of the embedded sprite sheet, or a picture of the brand. Null if it is missing.
[[nodiscard]] Texture spriteFrame(const QString& name);
[[nodiscard]] Texture brandPicture(const QString& filename);

} // namespace velmora
