#pragma once

#include "platform/display/DisplayObject.h"

namespace velmora {

/// A section's tile, with its icon in one corner. It fires whenever a touch that began on it ends on it.
class HomeButton : public DisplayObject
{
public:
    enum Corner { TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT };

    HomeButton(int width, int height, const QString& title, const QString& icon, Corner iconPosition,
               Callback callback);

    [[nodiscard]] static bool isRight(Corner corner) { return corner == TOP_RIGHT || corner == BOTTOM_RIGHT; }
    [[nodiscard]] static bool isBottom(Corner corner)
    {
        return corner == BOTTOM_LEFT || corner == BOTTOM_RIGHT;
    }
};

/// The low, underlined tile that spans both columns. It fires as `HomeButton` does.
class HomeWideButton : public DisplayObject
{
public:
    HomeWideButton(int width, int height, const QString& title, const QString& icon, Callback callback);
};

} // namespace velmora
