#include "screens/game/PlayVudoVori.h"

#include "constants/Screen.h"
#include "parsers/GameDataParser.h"
#include "platform/core/Trace.h"
#include "screens/game/laneSwitch/GameLaneSwitch.h"
#include "services/GameApiService.h"
#include "state/GameController.h"

namespace velmora {

PlayVudoVori::PlayVudoVori()
    : BasePlay(RUSH_HOUR, "playvudovoriscreen")
{}

HubPage::Content PlayVudoVori::preBuild() const
{
    return {.gameTitle = "VUDO VORI",
            .info = appConfig().playLaneSwitchGameInfo,
            .infoHeight = 220,
            .bannerSource = "vudoVoriBanner0000",
            .creditsHeading = "HUB CREDITS",
            .playBtnLabel = "PLAY VUDO VORI!",
            .hasLeaderboard = true};
}

void PlayVudoVori::loadData(GameApiService& client) const
{
    client.getGameDashboardLaneSwitch(user().token, user().id, app().getSelectedBrandID());
}

void PlayVudoVori::storeDownloadedGameData(const QJsonObject& reply) const
{
    const GameDataLaneSwitchVO data = GameDataParser::parseGameDataLaneSwitch(reply);
    GameController& game = GameController::getInstance();
    game.setGameDataLaneSwitch(data);
    game.setGameStatements(data.statements);
    game.setGameCreditStatement(data.creditStatement);
}

bool PlayVudoVori::isGameAvailable() const
{
    return app().getScreenNavigator()->hasScreen(Screen::GAME_LANE_SWITCH) && GameLaneSwitch::canBeLaidOut();
}

bool PlayVudoVori::restorePendingResult() const
{
    GameController& game = GameController::getInstance();
    const std::optional<GameResultLaneSwitchVO> pending = game.loadCurrentGameResultLaneSwitch();
    if (!pending)
        return false;
    trace() << "Pending play " << pending->gamePlayID << ", credit type " << pending->creditType << ", brand "
            << pending->brandID;
    game.setCurrentGameResultLaneSwitch(pending);
    return true;
}

void PlayVudoVori::executeLaunch(GameApiService& client) const
{
    client.submitGameLaunchLaneSwitch(user().token, user().id, app().getSelectedBrandID());
}

void PlayVudoVori::initGameState(int gamePlayID) const
{
    const GameResultLaneSwitchVO result{{.gamePlayID = gamePlayID}};
    GameController::getInstance().saveCurrentGameResultLaneSwitch(result);
    GameController::getInstance().setCurrentGameResultLaneSwitch(result);
}

} // namespace velmora
