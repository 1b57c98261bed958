#pragma once

#include "screens/game/BaseGameComplete.h"

namespace velmora {

/// The result of a drive, worded for a win or a loss.
class GameLaneSwitchComplete : public BaseGameComplete
{
public:
    GameLaneSwitchComplete();

private:
    [[nodiscard]] Page getGameData() const override;
};

} // namespace velmora
