#include "screens/game/slotMachine/GameSlotMachineComplete.h"

#include "ui/Design.h"

namespace velmora {

GameSlotMachineComplete::GameSlotMachineComplete()
    : BaseGameComplete("gameslotmachinecompletescreen_complete")
{}

BaseGameComplete::Page GameSlotMachineComplete::getGameData() const
{
    return {
        .title = "Game Over", .intro = "Congratulations.", .body = appConfig().playSlotMachineCompleteInfo};
}

} // namespace velmora
