#pragma once

#include "screens/game/laneSwitch/Enemy.h"
#include "screens/game/laneSwitch/LaneSwitchLayout.h"

#include <vector>

namespace velmora {

class Random;

/// The cars that come down the road.
class Traffic
{
public:
    /// No more rows come while this many cars are on the road, as when settings make them stand still.
    static constexpr std::size_t MOST_CARS = 200;

    explicit Traffic(const LaneSwitchLayout& layout);

    /// Oldest first.
    [[nodiscard]] const std::vector<Enemy>& enemies() const { return m_enemies; }

    void resetEnemies() { m_enemies.clear(); }

    /// Adds a row just above the stage, with at least one lane free.
    void addEnemy(const LaneSwitchLevel& level, Random& random);

    /// Moves every car on and drops those that have left the stage. True if one that reaches below
    /// `playerTop` overlaps `hitBox`; edges may touch.
    [[nodiscard]] bool advance(int playerTop, const QRectF& hitBox);

    /// Cars that overlap go on together, at the whole part of the slower speed.
    void matchSpeeds();

private:
    LaneSwitchLayout m_layout;
    std::vector<Enemy> m_enemies;
};

} // namespace velmora
