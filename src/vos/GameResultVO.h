#pragma once

namespace velmora {

/// A play from its launch until the server has accepted its result.
struct GameResultVO {
    int gamePlayID = 0;
    bool win = false;
    int score = 0;
    int time = 0; ///< Seconds played.
    int brandID = 0;

    bool operator==(const GameResultVO&) const = default;
};

struct GameResultLaneSwitchVO : GameResultVO {
    int creditType = 0;

    bool operator==(const GameResultLaneSwitchVO&) const = default;
};

struct GameResultSlotMachineVO : GameResultVO {
};

} // namespace velmora
