#pragma once

#include "screens/game/BasePlay.h"

namespace velmora {

/// The hub of the slot machine, behind the tab strip that users with NPS see.
class PlayRuriZuVad : public BasePlay
{
public:
    PlayRuriZuVad();

private:
    [[nodiscard]] HubPage::Content preBuild() const override;
    void loadData(GameApiService& client) const override;
    void storeDownloadedGameData(const QJsonObject& reply) const override;
    [[nodiscard]] bool isGameAvailable() const override;
    [[nodiscard]] bool restorePendingResult() const override;
    void uploadPostponed() override { homeBtnTriggered(); }
    void executeLaunch(GameApiService& client) const override;
    void storeDownloadedGameDataSpin(const QJsonObject& reply) const override;
    void initGameState(int gamePlayID) const override;
};

} // namespace velmora
