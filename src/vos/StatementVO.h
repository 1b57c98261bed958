#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace velmora {

/// What one spin of a past slot-machine play won.
struct PrizeVO {
    QString description;
    bool highlight = false;
};

/// One row of a play history.
struct StatementVO {
    QString date;
    QString gameDetails;
    QString score;
    QString gameID;
    QString prize; ///< The driving game's only.
    QString info;
    std::optional<std::vector<PrizeVO>> prizes; ///< The slot machine's only.
};

} // namespace velmora
