#pragma once

#include "screens/game/BasePlay.h"

namespace velmora {

/// The hub of the driving game, on which the PLAY section opens.
class PlayVudoVori : public BasePlay
{
public:
    PlayVudoVori();

private:
    [[nodiscard]] HubPage::Content preBuild() const override;
    void loadData(GameApiService& client) const override;
    void storeDownloadedGameData(const QJsonObject& reply) const override;
    [[nodiscard]] bool isGameAvailable() const override;
    [[nodiscard]] bool restorePendingResult() const override;
    void executeLaunch(GameApiService& client) const override;
    void initGameState(int gamePlayID) const override;
};

} // namespace velmora
