/*
 * Plays the spins of the last launch and then completes the pending result. Building lays out the
 * machine and hands the spins to a scene, which calls back when the last one has been
 * acknowledged. Without a layout or spins the result is completed at once, so both ways end in the
 * same event.
 */
#include "screens/game/slotMachine/GameSlotMachine.h"

#include "platform/core/FrameClock.h"
#include "platform/device/KeepAwake.h"
#include "screens/game/slotMachine/SlotScene.h"
#include "state/GameController.h"
#include "ui/Design.h"

namespace velmora {

namespace {

std::optional<SlotLayout> layOut(QSize stage)
{
    const auto& config = GameController::getInstance().getGameConfig();
    const auto& store = AppController::getInstance().getAppAssetManager();
    if (!config || !store)
        return std::nullopt;
    return SlotLayout::make(*config, SlotPictures::from(*store, *config), stage);
}

std::vector<SpinVO> launchedSpins()
{
    const auto& launch = GameController::getInstance().getGameDataSlotMachineSpin();
    return launch && launch->spins ? *launch->spins : std::vector<SpinVO>();
}

} // namespace

bool GameSlotMachine::canBeLaidOut()
{
    // Runs the same layout as the build does, on the stage's size, and keeps nothing of it.
    return layOut({stageWidth(), stageHeight()}).has_value();
}

void GameSlotMachine::build()
{
    KeepAwake::current().setEnabled(true); // until the result screen's Continue
    Audio::current().preload();

    const std::optional<SlotLayout> layout = layOut(size().toSize());
    std::vector<SpinVO> spins = launchedSpins();
    if (!layout || spins.empty()) {
        storeResults(); // the server has decided the prizes, whether or not they can be shown
        return;
    }
    const GameConfigVO& config = *GameController::getInstance().getGameConfig();
    view().add<SlotScene>(*layout, config, std::move(spins), [this] { storeResults(); }).startGame();
}

void GameSlotMachine::storeResults()
{
    GameController& game = GameController::getInstance();
    // The result is changed in a local copy, so it must be set again as well as saved. The event
    // below goes out even if no result is pending, as the screen has no other way out.
    if (auto result = game.getCurrentGameResultSlotMachine()) {
        result->win = true;
        result->score = 0;
        result->time = 0;
        game.setCurrentGameResultSlotMachine(result);
        game.saveCurrentGameResultSlotMachine(result);
    }
    raise("gameslotmachinescreen_complete");
}

void GameSlotMachine::garbageCollect()
{
    BaseScreen::garbageCollect();
    FrameClock::current().purge();
}

} // namespace velmora
