#pragma once

#include "vos/GameConfigVO.h"
#include "vos/GameDataLaneSwitchVO.h"
#include "vos/GameDataSlotMachineCreditStatementVO.h"
#include "vos/GameDataSlotMachineSpinVO.h"

#include <QJsonObject>

namespace velmora {

/// Turns the remote configuration and the whole replies of the games' web services into records. A list that
/// a reply lacks is none.
class GameDataParser
{
public:
    /// The settings for the selected brand, or none if a game that the document has lacks a required group.
    [[nodiscard]] static std::optional<GameConfigVO> parseGameConfig(const QJsonObject& document);

    [[nodiscard]] static GameDataLaneSwitchVO parseGameDataLaneSwitch(const QJsonObject& reply);
    [[nodiscard]] static GameDataSlotMachineCreditStatementVO
    parseGameDataSlotMachineCreditStatement(const QJsonObject& reply);
    [[nodiscard]] static GameDataSlotMachineSpinVO parseGameDataSlotMachineSpin(const QJsonObject& reply);
};

} // namespace velmora
