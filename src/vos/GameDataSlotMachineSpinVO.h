#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace velmora {

/// One spin, as the server decided it.
struct SpinVO {
    int prize = 0; ///< 0 loses; 1 to 6 are a triple of logo, diamond, horseshoe, bell, cherries or lemon.
    QString description;
};

/// The spins of one slot-machine play, in the order of play.
struct GameDataSlotMachineSpinVO {
    std::optional<std::vector<SpinVO>> spins;
};

} // namespace velmora
