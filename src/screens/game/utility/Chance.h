#pragma once

// The random draws of the driving game and its quiz. Their odds decide scores, and scores win prizes.

#include "platform/core/Numbers.h"
#include "platform/core/Random.h"

#include <span>

namespace velmora {

/// `min` plus a whole number. The draw is rounded, so each end is half as likely as a value between them.
[[nodiscard]] inline double getRandNumber(Random& random, double min, double max)
{
    return min + std::floor(random.next() * (max - min) + 0.5);
}

[[nodiscard]] inline int getRandInt(Random& random, int min, int max)
{
    return toInt(getRandNumber(random, min, max));
}

/// Fisher-Yates from the last entry down, with one draw for every entry.
inline void shuffleVector(Random& random, std::span<int> list)
{
    for (std::size_t count = list.size(); count > 0; --count)
        std::swap(list[count - 1], list[static_cast<std::size_t>(random.next() * double(count))]);
}

} // namespace velmora
