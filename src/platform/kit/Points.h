#pragma once

#include "platform/display/Stage.h"

#include <cmath>

namespace velmora {

/// The kit's own controls are measured in points, of which a phone is 375 wide. Gives whole stage pixels.
[[nodiscard]] inline double points(double length)
{
    constexpr double STAGE_WIDTH = 375;
    return std::max(1.0, std::round(length * Stage::current().stageSize().width() / STAGE_WIDTH));
}

} // namespace velmora
