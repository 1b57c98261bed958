#include "state/GameController.h"

#include "constants/Config.h"
#include "platform/core/Trace.h"
#include "state/RequestLog.h"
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

/// A play that the device does not keep lives in memory only, and is lost with the app. The trace and the
/// request log say so, with the store's reason, so that a report can tell where the credit went.
template <typename Result>
void save(const StoredRecord<Result>& place, const std::optional<Result>& result)
{
    QString whyNot;
    if (place.save(result, &whyNot))
        return;
    const QString play = result ? QString::number(result->gamePlayID) : QString("null");
    trace() << "Could not " << (result ? "store play " + play : QString("clear the stored play")) << " ("
            << place.key << "): " << whyNot;
    RequestLog::add(QString("cmd:saveCurrentGameResult|page:%1/%2[gamePlayID:%3,error:%4,")
                        .arg(place.store, place.key, play, whyNot));
}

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
    save(LANE_SWITCH_RESULT, result);
}

std::optional<GameResultLaneSwitchVO> GameController::loadCurrentGameResultLaneSwitch() const
{
    return LANE_SWITCH_RESULT.load();
}

void GameController::saveCurrentGameResultSlotMachine(const std::optional<GameResultSlotMachineVO>& result)
{
    save(SLOT_MACHINE_RESULT, result);
}

std::optional<GameResultSlotMachineVO> GameController::loadCurrentGameResultSlotMachine() const
{
    return SLOT_MACHINE_RESULT.load();
}

} // namespace velmora
