#pragma once

#include "vos/CreditVO.h"
#include "vos/StatementVO.h"

#include <array>

namespace velmora {

/// The question, its correct answer and two wrong ones.
using RescueQuestion = std::array<QString, 4>;

/// The dashboard of the driving game: the rules of the next play, the credits and the history.
struct GameDataLaneSwitchVO {
    QString prizeDescription;
    int time = 0; ///< Seconds.
    int pointsForWin = 0;
    int continues = 0; ///< Lives.
    std::optional<std::vector<RescueQuestion>> questions;
    QString hubCreditsTitle;
    int hubCreditsRemaining = 0;
    int hubCreditsEarned = 0;
    int hubCreditsUsed = 0;
    QString tacticalCreditsTitle;
    int tacticalCreditsEarned = 0;
    int tacticalCreditsUsed = 0;
    int tacticalCreditsRemaining = 0;
    QString statementTitle;
    std::optional<std::vector<StatementVO>> statements;
    std::optional<std::vector<CreditVO>> creditStatement;
};

} // namespace velmora
