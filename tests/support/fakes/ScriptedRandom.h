#pragma once

#include "platform/core/Random.h"

#include <deque>

namespace velmora {

/// Gives the draws that a test has lined up, and then zeros.
class ScriptedRandom : public Random
{
public:
    double next() override
    {
        if (draws.empty())
            return 0;
        const double draw = draws.front();
        draws.pop_front();
        return draw;
    }

    std::deque<double> draws;
};

} // namespace velmora
