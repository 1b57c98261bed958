#pragma once

#include "screens/game/BaseGameCompleteNPS.h"

namespace velmora {

/// The end of a slot-machine play.
class GameSlotMachineComplete : public BaseGameCompleteNPS
{
public:
    GameSlotMachineComplete();

private:
    [[nodiscard]] QString completeInfo() const override;
};

} // namespace velmora
