#pragma once

#include "screens/game/BaseGameSubmit.h"

namespace velmora {

/// Uploads the result of the driving game.
class GameLaneSwitchSubmit : public BaseGameSubmit
{
public:
    GameLaneSwitchSubmit();

private:
    [[nodiscard]] std::optional<GameResultVO> getGameResults() const override;
    void submitGameResult(GameApiService& client, const GameResultVO& result) const override;
    [[nodiscard]] std::optional<GameResultVO> storedResult() const override;
    void clearGameResult() const override;
};

} // namespace velmora
