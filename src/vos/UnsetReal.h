#pragma once

#include <limits>

namespace velmora {

/// What a real number holds until it is given a value.
inline constexpr double UNSET_REAL = std::numeric_limits<double>::quiet_NaN();

} // namespace velmora
