#include "state/GameController.h"

#include "constants/Config.h"
#include "state/StoredRecord.h"

#include <memory>

namespace velmora {

namespace {

using namespace Qt::StringLiterals;

constexpr StoredRecord<GameResultLaneSwitchVO> LANE_SWITCH_RESULT{
    Config::SHARED_OBJECT_USER, "currentGameResultLaneSwitch"_L1, "GameResultLaneSwitchVO"_L1};
constexpr StoredRecord<GameResultSlotMachineVO> SLOT_MACHINE_RESULT{
    Config::SHARED_OBJECT_USER, "currentGameResultSlotMachine"_L1, "GameResultSlotMachineVO"_L1};

std::unique_ptr<GameController> instance;

} // namespace

GameController& GameController::getInstance()
{
    if (!instance)
        instance.reset(new GameController);
    return *instance;
}

void GameController::destroyInstance()
{
    instance.reset();
}

void GameController::saveCurrentGameResultLaneSwitch(const std::optional<GameResultLaneSwitchVO>& result)
{
    LANE_SWITCH_RESULT.save(result);
}

std::optional<GameResultLaneSwitchVO> GameController::loadCurrentGameResultLaneSwitch() const
{
    return LANE_SWITCH_RESULT.load();
}

void GameController::saveCurrentGameResultSlotMachine(const std::optional<GameResultSlotMachineVO>& result)
{
    SLOT_MACHINE_RESULT.save(result);
}

std::optional<GameResultSlotMachineVO> GameController::loadCurrentGameResultSlotMachine() const
{
    return SLOT_MACHINE_RESULT.load();
}

} // namespace velmora
