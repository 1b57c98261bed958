#pragma once

#include "vos/CreditVO.h"
#include "vos/StatementVO.h"

namespace velmora {

/// The credits and the history of the slot machine.
struct GameDataSlotMachineCreditStatementVO {
    int creditsRemaining = 0;
    int creditsEarned = 0;
    int creditsUsed = 0;
    std::optional<std::vector<StatementVO>> statements;
    std::optional<std::vector<CreditVO>> creditStatement;
};

} // namespace velmora
