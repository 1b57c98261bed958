#include "screens/game/laneSwitch/GameLaneSwitchComplete.h"

#include "state/GameController.h"
#include "ui/Design.h"

namespace velmora {

GameLaneSwitchComplete::GameLaneSwitchComplete()
    : BaseGameComplete("gamelaneswitchcompletescreen_complete")
{}

BaseGameComplete::Page GameLaneSwitchComplete::getGameData() const
{
    const GameController& game = GameController::getInstance();
    const auto config = game.getGameConfig().value_or(GameConfigVO());
    const auto result = game.getCurrentGameResultLaneSwitch().value_or(GameResultLaneSwitchVO());
    if (result.win) {
        const QString feat = QString("You managed %1m in %2 seconds!").arg(result.score).arg(result.time);
        return {.title = "Winner",
                .pictureFilename = config.ls_gameCompleted.filename,
                .intro = "Congratulations!",
                .body = feat + '\n' + appConfig().playLaneSwitchCompleteInfo,
                .win = true};
    }
    const int target = game.getGameDataLaneSwitch().value_or(GameDataLaneSwitchVO()).pointsForWin;
    return {.title = "Game Over",
            .pictureFilename = config.ls_gameEnd.filename,
            .intro = "Better luck next time!",
            .body = QString("The target was %1m.\nYou managed %2m.").arg(target).arg(result.score)};
}

} // namespace velmora
