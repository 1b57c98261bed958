#pragma once

#include "screens/game/BaseGameComplete.h"

namespace velmora {

/// Base of the result screens of a game that the server decides: no picture, and the same words whatever was
/// won.
class BaseGameCompleteNPS : public BaseGameComplete
{
protected:
    using BaseGameComplete::BaseGameComplete;

    /// The text under the congratulations.
    [[nodiscard]] virtual QString completeInfo() const = 0;

private:
    [[nodiscard]] Page getGameData() const final
    {
        return {.title = "Game Over", .intro = "Congratulations.", .body = completeInfo()};
    }
};

} // namespace velmora
