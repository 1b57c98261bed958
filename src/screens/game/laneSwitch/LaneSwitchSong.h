#pragma once

#include "vos/GameConfigVO.h"

namespace velmora {

/// The music of the driving game.
struct LaneSwitchSong {
    /// What is configured for the brand, and the game's own song and volume for what is not.
    [[nodiscard]] static LaneSwitchSong choose(const GameConfigVO& config, int brandID);

    QString name;
    double volume = 0;
};

} // namespace velmora
