#pragma once

#include "vos/GameConfigVO.h"

#include <QSizeF>

#include <optional>

namespace velmora {

/// The measures of the driving game in stage pixels, which its rules and its drawing share. A picture's
/// scaled height keeps its fraction, as the collisions do.
struct LaneSwitchLayout {
    static constexpr int LANES = 4;

    /// Of the configured pictures on this stage. None if the game cannot be played with `config`.
    [[nodiscard]] static std::optional<LaneSwitchLayout> measure(const GameConfigVO& config);

    /// Lane 0 is the leftmost.
    [[nodiscard]] int laneCentre(int lane) const;

    /// The box that holds the player's car in each of its poses.
    [[nodiscard]] QSizeF playerSize() const;

    /// The rows of tyres in a tyre set, enough to cover the stage.
    [[nodiscard]] int tyreRows() const;
    [[nodiscard]] int tyreRowHeight(int set) const;
    [[nodiscard]] int tyreSetHeight(int set) const { return tyreRows() * tyreRowHeight(set); }

    QSize stage;
    int borderWidth = 0;
    int playerOffsetY = 0;             ///< From the top of the stage to the centre of the player's car.
    double playerSpeed = 0;            ///< Sideways, for each step.
    std::array<QSizeF, 3> playerPoses; ///< Straight on, steering left, steering right.
    std::array<QSizeF, 4> enemyTypes;
    QSizeF tyreLeft;
    QSizeF tyreRight;
};

} // namespace velmora
