#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>

#include <optional>

namespace velmora::standin {

/// One account's credits and plays in one game.
class GameLedger
{
public:
    struct Credit {
        int id = 0;
        QString source;
        int daysLeft = 0;
    };

    struct Play {
        int id = 0;
        int daysAgo = 0;
        int score = 0;
        bool won = false;
        QJsonArray spins;
    };

    /// Starts from the `credits` and `history` of a game's demo content.
    explicit GameLedger(const QJsonObject& game);

    [[nodiscard]] const QList<Credit>& credits() const { return m_credits; }
    [[nodiscard]] int creditsRemaining() const { return static_cast<int>(m_credits.size()); }
    [[nodiscard]] int creditsUsed() const { return m_creditsUsed; }
    [[nodiscard]] int creditsEarned() const { return creditsRemaining() + m_creditsUsed; }

    /// The plays whose result has arrived, newest first.
    [[nodiscard]] const QList<Play>& history() const { return m_history; }
    [[nodiscard]] int bestScore() const;

    void earnCredit(const QString& source);
    void setCredits(int count);

    /// Spends the oldest credit and gives the new play's id; none without a credit.
    [[nodiscard]] std::optional<int> launch(const QJsonArray& spins = {});

    /// Enters a result in the history, unless it is there already. The play need not have been
    /// launched here: a device keeps its result across sign-ins and restarts of this server.
    void finish(int playId, int score, bool won);

private:
    [[nodiscard]] bool isFinished(int playId) const;

    QList<Credit> m_credits;
    QList<Play> m_history;
    QMap<int, QJsonArray> m_spinsOfOpenPlays;
    int m_creditsUsed = 0;
    int m_lastCreditId = 4'810'260;
    int m_lastPlayId = 73'100;
};

} // namespace velmora::standin
