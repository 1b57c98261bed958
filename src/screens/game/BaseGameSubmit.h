#pragma once

#include "screens/BaseScreen.h"
#include "vos/GameResultVO.h"

namespace velmora {

class GameApiService;

/// Base of the upload screens. Each entry sends the game's current result once. The stored result is cleared
/// here and nowhere else, and only when the server has accepted it.
class BaseGameSubmit : public BaseScreen
{
protected:
    /// The screen's navigator events are `eventPrefix` followed by "_tryagain", "_home" and "_logout".
    explicit BaseGameSubmit(const QString& eventPrefix);

    [[nodiscard]] virtual std::optional<GameResultVO> getGameResults() const = 0;
    virtual void submitGameResult(GameApiService& client, const GameResultVO& result) const = 0;

    [[nodiscard]] virtual std::optional<GameResultVO> storedResult() const = 0;
    virtual void clearGameResult() const = 0;

private:
    void build() override;
    void afterFailure() override { raise(m_eventPrefix + "_home"); }
    void tryAgain() { raise(m_eventPrefix + "_tryagain"); }
    void accepted(int gamePlayID) const;

    QString m_eventPrefix;
};

} // namespace velmora
