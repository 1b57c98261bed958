/*
 * Gives the shared completion screen this game's closing event and the info text from the app's
 * configuration.
 */
#include "screens/game/slotMachine/GameSlotMachineComplete.h"

#include "ui/Design.h"

namespace velmora {

GameSlotMachineComplete::GameSlotMachineComplete()
    : BaseGameCompleteNPS("gameslotmachinecompletescreen_complete")
{}

QString GameSlotMachineComplete::completeInfo() const
{
    return appConfig().playSlotMachineCompleteInfo;
}

} // namespace velmora
