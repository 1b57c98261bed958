#pragma once

#include "screens/SectionScreen.h"
#include "screens/game/HubPage.h"

namespace velmora {

class GameApiService;

/// Base of the two games' hubs. It loads the game's data on every entry, and is the only place that spends a
/// credit: Play launches a play only when no other waits to be uploaded, and waits while an earlier launch
/// may still be granted, unless the user does something else meanwhile.
class BasePlay : public SectionScreen
{
public:
    enum GameType { RUSH_HOUR = 1, NPS };

protected:
    /// The hub's own navigator events are `eventPrefix` followed by "_play", "_home" and so on.
    BasePlay(GameType gameType, const QString& eventPrefix);

    [[nodiscard]] virtual HubPage::Content preBuild() const = 0;

    virtual void loadData(GameApiService& client) const = 0;
    virtual void storeDownloadedGameData(const QJsonObject& reply) const = 0;

    /// Whether the game could run if it were launched now.
    [[nodiscard]] virtual bool isGameAvailable() const = 0;

    /// Makes the stored result the current one; false if none is stored.
    [[nodiscard]] virtual bool restorePendingResult() const = 0;
    virtual void uploadPostponed() {}

    virtual void executeLaunch(GameApiService& client) const = 0;

    /// These store a play that the server has granted. The hub may have been left by then, and the launch may
    /// have timed out.
    virtual void storeDownloadedGameDataSpin(const QJsonObject& /*reply*/) const {}
    virtual void initGameState(int gamePlayID) const = 0;

private:
    void build() override;
    void addTabs();
    void showData(const ApiEvent& outcome, HubPage& page, bool hasLeaderboard);
    void checkPlayCredits();
    void awaitLaunch(Lifetime& launch);
    void launchEnded();
    void offerUpload();
    void launchGame();
    void openGame();

    GameType m_gameType;
    QString m_eventPrefix;
    bool m_enablePlayBtn = false;
    /// Lives while a launch can still be granted, which may be after its time-out and long after the visit
    /// that sent it.
    std::weak_ptr<Lifetime> m_launch;
    /// Lives while Play waits for that launch to end before it goes on. It ends at once, with nothing done,
    /// when the user does anything else: touches the screen, presses the back key or leaves.
    Lifetime m_waiting;
    HubPage* m_page = nullptr;
};

} // namespace velmora
