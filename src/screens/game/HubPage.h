#pragma once

#include "screens/game/Dashboard.h"
#include "screens/game/PlayPage.h"

#include <span>

namespace velmora {

class PlayCreditLabelValueItem;
class QuadButton;

/// The scrolling body of a hub: banner, prizes, credit tiles, the three buttons and the leaderboard.
class HubPage : public PlayPage
{
public:
    struct Content {
        QString gameTitle;
        QString info;
        /// In design units.
        int infoHeight = 0;
        /// A frame of the sprite sheet.
        QString bannerSource;
        std::span<const PrizeItem> prizes;
        QString creditsHeading;
        QString playBtnLabel;
        bool hasLeaderboard = false;
    };

    struct Actions {
        Callback play;
        Callback history;
        Callback credits;
    };

    HubPage(const QRectF& area, const Content& hub, const Actions& actions);

    void populateDashboard(const CreditCounts& counts);
    void populateLeaderboard(const std::vector<HighScore>& scores);

    /// Play says that it waits until `wait` ends.
    void showPlayWaiting(Lifetime& wait);

private:
    void addBanner(const QString& frame);
    void addHeading(const QString& text);
    void addCreditTiles();
    void addButtons(const QString& playBtnLabel, const Actions& actions);
    void addLeaderboardHeader();

    QuadButton* m_play = nullptr;
    QString m_playLabel;
    PlayCreditLabelValueItem* m_earned = nullptr;
    PlayCreditLabelValueItem* m_played = nullptr;
    PlayCreditLabelValueItem* m_remaining = nullptr;
};

} // namespace velmora
