#include "screens/game/PlayRuriZuVad.h"

#include "constants/Screen.h"
#include "parsers/GameDataParser.h"
#include "platform/core/Trace.h"
#include "screens/game/slotMachine/GameSlotMachine.h"
#include "services/GameApiService.h"
#include "state/GameController.h"

namespace velmora {

PlayRuriZuVad::PlayRuriZuVad()
    : BasePlay(NPS, "playrurizuvadscreen")
{}

HubPage::Content PlayRuriZuVad::preBuild() const
{
    const AppConfigVO& config = appConfig();
    const std::span prizes(config.playPrizesItem);
    return {.gameTitle = "NPS - RURI ZU VAD",
            .info = config.playSlotMachineGameInfo,
            .infoHeight = 125,
            .bannerSource = "npsBanner0000",
            .prizes = prizes.first(std::clamp(config.playPrizesNumItemDisplay, 0, int(prizes.size()))),
            .creditsHeading = "Ruri zu Vad Credits",
            .playBtnLabel = "PLAY RURI ZU VAD!"};
}

void PlayRuriZuVad::loadData(GameApiService& client) const
{
    client.getGameDataSlotMachine(user().token, user().id, app().getSelectedBrandID());
}

void PlayRuriZuVad::storeDownloadedGameData(const QJsonObject& reply) const
{
    const auto data = GameDataParser::parseGameDataSlotMachineCreditStatement(reply);
    GameController& game = GameController::getInstance();
    game.setGameDataSlotMachineCreditStatement(data);
    game.setGameStatements(data.statements);
    game.setGameCreditStatement(data.creditStatement);
}

bool PlayRuriZuVad::isGameAvailable() const
{
    return app().getScreenNavigator()->hasScreen(Screen::GAME_SLOT_MACHINE)
           && GameSlotMachine::canBeLaidOut();
}

bool PlayRuriZuVad::restorePendingResult() const
{
    GameController& game = GameController::getInstance();
    const std::optional<GameResultSlotMachineVO> pending = game.loadCurrentGameResultSlotMachine();
    if (!pending)
        return false;
    trace() << "Pending play " << pending->gamePlayID << ", brand " << pending->brandID;
    game.setCurrentGameResultSlotMachine(pending);
    return true;
}

void PlayRuriZuVad::executeLaunch(GameApiService& client) const
{
    client.submitGameLaunchSlotMachine(user().token, user().id, app().getSelectedBrandID());
}

void PlayRuriZuVad::storeDownloadedGameDataSpin(const QJsonObject& reply) const
{
    GameController::getInstance().setGameDataSlotMachineSpin(
        GameDataParser::parseGameDataSlotMachineSpin(reply));
}

void PlayRuriZuVad::initGameState(int gamePlayID) const
{
    const GameResultSlotMachineVO result{{.gamePlayID = gamePlayID}};
    GameController::getInstance().saveCurrentGameResultSlotMachine(result);
    GameController::getInstance().setCurrentGameResultSlotMachine(result);
}

} // namespace velmora
