#pragma once

#include "platform/display/DisplayObject.h"

#include <optional>

namespace velmora {

/// When the end of a touch that began on a control counts as a tap. Moves in between do not matter.
struct TapRule {
    /// How many pixels it may end from its start, along each axis. None sets no limit.
    std::optional<int> tolerance;
    /// The object inside whose rectangle it must end. None lets it end anywhere.
    const QQuickItem* area = nullptr;

    [[nodiscard]] bool accepts(const Touch& touch) const;
};

/// Runs `callback`, if set, when a touch that began on `control` ends as `rule` asks.
void onTap(DisplayObject& control, TapRule rule, Callback callback);

/// Runs `callback`, if set, as soon as a touch begins on `control`.
void onTouchBegin(DisplayObject& control, Callback callback);

/// Reports true when a touch begins on `control`, and false once it ends or strays from `rule`.
void onPressedChange(DisplayObject& control, TapRule rule, std::function<void(bool)> listener);

} // namespace velmora
