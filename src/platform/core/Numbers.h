#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora {

/// Cuts `value` towards zero. Unlike a cast it is defined for every input: NaN gives 0, and a value out of
/// range the nearest limit.
[[nodiscard]] inline int toInt(double value)
{
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

} // namespace velmora
