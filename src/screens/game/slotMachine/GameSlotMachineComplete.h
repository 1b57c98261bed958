#pragma once

#include "screens/game/BaseGameComplete.h"

namespace velmora {

/// The end of a slot-machine play, the same whatever the spins gave.
class GameSlotMachineComplete : public BaseGameComplete
{
public:
    GameSlotMachineComplete();

private:
    [[nodiscard]] Page getGameData() const override;
};

} // namespace velmora
