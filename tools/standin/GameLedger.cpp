/*
 * Keeps the credits and finished plays of one game for one account. A launch spends a credit and
 * parks the play's spins under its id; finishing moves them into the history, from which the best
 * score is taken.
 */
#include "standin/GameLedger.h"

#include "standin/DemoContent.h"

#include <algorithm>

namespace velmora::standin {

namespace {

constexpr int CREDIT_LIFE_IN_DAYS = 60;

} // namespace

GameLedger::GameLedger(const QJsonObject& game)
{
    for (const QJsonObject& credit : objectsOf(game["credits"])) {
        m_credits.append({++m_lastCreditId, credit["source"].toString(), credit["daysLeft"].toInt()});
    }
    for (const QJsonObject& play : objectsOf(game["history"])) {
        m_history.append({
            .id = play["id"].toInt(),
            .daysAgo = play["daysAgo"].toInt(),
            .score = play["score"].toInt(),
            .won = play["won"].toBool(),
            .spins = play["spins"].toArray(),
        });
        // Each past play counts as a spent credit: 3 credits and 2 plays in the content give 5
        // earned.
        ++m_creditsUsed;
    }
}

int GameLedger::bestScore() const
{
    return m_history.isEmpty() ? 0 : std::ranges::max(m_history, {}, &Play::score).score;
}

void GameLedger::earnCredit(const QString& source)
{
    m_credits.append({++m_lastCreditId, source, CREDIT_LIFE_IN_DAYS});
}

void GameLedger::setCredits(int count)
{
    while (creditsRemaining() < count) {
        earnCredit("Bonus credit");
    }
    // Cuts from the end, so the oldest credits stay. The used count does not change.
    m_credits.resize(std::max(count, 0));
}

std::optional<int> GameLedger::launch(const QJsonArray& spins)
{
    if (m_credits.isEmpty()) {
        return std::nullopt;
    }
    m_credits.removeFirst();
    ++m_creditsUsed;
    // finish() accepts ids that were never launched here, so the next id may be taken: with 73101
    // in the history, the first launch gives 73102.
    do {
        ++m_lastPlayId;
    } while (isFinished(m_lastPlayId));
    m_spinsOfOpenPlays.insert(m_lastPlayId, spins);
    return m_lastPlayId;
}

void GameLedger::finish(int playId, int score, bool won)
{
    // A repeated result changes nothing. For a play that was not launched here, take() gives empty
    // spins.
    if (!isFinished(playId)) {
        m_history.prepend({.id = playId,
                           .daysAgo = 0,
                           .score = score,
                           .won = won,
                           .spins = m_spinsOfOpenPlays.take(playId)});
    }
}

bool GameLedger::isFinished(int playId) const
{
    return std::ranges::find(m_history, playId, &Play::id) != m_history.end();
}

} // namespace velmora::standin
