/*
 * Connects the shared submit screen to the slot machine's result: the controller supplies the
 * current and the stored one, and the API client sends it with the user's token and id.
 */
#include "screens/game/slotMachine/GameSlotMachineSubmit.h"

#include "services/GameApiService.h"
#include "state/GameController.h"

namespace velmora {

GameSlotMachineSubmit::GameSlotMachineSubmit()
    : BaseGameSubmit("gameslotmachinesubmitscreen")
{}

std::optional<GameResultVO> GameSlotMachineSubmit::getGameResults() const
{
    return GameController::getInstance().getCurrentGameResultSlotMachine();
}

void GameSlotMachineSubmit::submitGameResult(GameApiService& client, const GameResultVO& result) const
{
    client.submitGameResultSlotMachine(user().token, user().id, result.gamePlayID, result.win, result.score,
                                       result.time);
}

std::optional<GameResultVO> GameSlotMachineSubmit::storedResult() const
{
    return GameController::getInstance().loadCurrentGameResultSlotMachine();
}

void GameSlotMachineSubmit::clearGameResult() const
{
    // Clearing is a save of no result, through the same call that stored it when the play ended.
    GameController::getInstance().saveCurrentGameResultSlotMachine(std::nullopt);
}

} // namespace velmora
