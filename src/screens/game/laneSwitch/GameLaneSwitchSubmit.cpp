#include "screens/game/laneSwitch/GameLaneSwitchSubmit.h"

#include "services/GameApiService.h"
#include "state/GameController.h"

namespace velmora {

GameLaneSwitchSubmit::GameLaneSwitchSubmit()
    : BaseGameSubmit("gamelaneswitchsubmitscreen")
{}

std::optional<GameResultVO> GameLaneSwitchSubmit::getGameResults() const
{
    return GameController::getInstance().getCurrentGameResultLaneSwitch();
}

void GameLaneSwitchSubmit::submitGameResult(GameApiService& client, const GameResultVO& result) const
{
    client.submitGameResultLaneSwitch(user().token, user().id, result.gamePlayID, result.win, result.score,
                                      result.time);
}

std::optional<GameResultVO> GameLaneSwitchSubmit::storedResult() const
{
    return GameController::getInstance().loadCurrentGameResultLaneSwitch();
}

void GameLaneSwitchSubmit::clearGameResult() const
{
    GameController::getInstance().saveCurrentGameResultLaneSwitch(std::nullopt);
}

} // namespace velmora
